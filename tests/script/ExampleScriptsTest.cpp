// The example scripts run against a small document on the command line's host and show what
// their comments promise.
#include "CommandLineHost.h"
#include "Quillet2.h"
#include "QuilletRun.h"
#include "ScriptText.h"
#include "StateMemoryStream.h"

#include <gtest/gtest.h>
#include <sstream>

namespace octaro::script {
namespace {

const std::string Examples = OCTARO_EXAMPLE_SCRIPTS;

struct TExample {
    const char* File;
    const char* Shown;    // what the script shows on standard output
    const char* DumpLine; // a line of the dump after the run, empty for none
};

// The document: 0, 1, 2, 0 and 255, so its sum is 258 and it holds two zero bytes.
TEST(ExampleScripts, RunOnADocument) {
    const TExample rows[] = {
        {"checksum.q", "0x0102\n", ""},
        {"countbytes.q", "zero bytes: 2\n", ""},
        {"statistics.q", "255\n", ""},
        {"sortpairs.q", "", "SCRIPT.TABLE\tINIT UINT8 ARRAY\t1\n"},
    };
    for (const TExample& row : rows) {
        TStateMemoryStream document;
        const uint8_t bytes[] = {0, 1, 2, 0, 255};
        document.Write(bytes, sizeof bytes);
        std::ostringstream out, err;
        quillet::TRunOptions options;
        options.ExtDir = Examples + "/Externals";
        options.Dump = true;
        quillet::TCommandLineHost host(nullptr, out, err, {"", options.ExtDir, ""}, &document);
        TQuillet engine(&host);
        const int code = quillet::RunScript(engine, host, LoadScriptFile(Examples + "/" + row.File),
                                            options, out);
        EXPECT_EQ(code, 0) << row.File << ": " << err.str() << out.str();
        EXPECT_TRUE(out.str().starts_with(row.Shown)) << row.File << ": " << out.str();
        EXPECT_NE(out.str().find(row.DumpLine), std::string::npos) << row.File << ": " << out.str();
    }
}

// A text without a main object compiles to nothing: the host has no items to write into.
TEST(ExampleScripts, ATextWithoutAMainObjectRunsNothing) {
    TStateMemoryStream document;
    std::ostringstream out, err;
    quillet::TCommandLineHost host(nullptr, out, err, {}, &document);
    TQuillet engine(&host);
    EXPECT_EQ(quillet::RunScript(engine, host, "just words\r\n", {}, out), 0) << err.str();
}

} // namespace
} // namespace octaro::script

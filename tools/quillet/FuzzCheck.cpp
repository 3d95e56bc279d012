// libFuzzer entry: any bytes as a script file's text through `quillet check`, every log
// category on, external objects taken from the example scripts. A text that checks cleanly then
// runs against a small document, its file families confined to a scratch folder and its loops,
// jumps and calls to a step limit, with nobody to answer its dialogs.
#include "CommandLineHost.h"
#include "Quillet2.h"
#include "QuilletCheck.h"
#include "QuilletRun.h"
#include "StateMemoryStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

namespace {

using namespace octaro;

// One folder for the whole fuzzing process, under the temporary folder.
const std::string& ScratchFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillet-fuzz-XXXXXX");
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    return folder;
}

void RunChecked(const std::string& text) {
    TStateMemoryStream document;
    const uint8_t bytes[] = {0, 1, 2, 0x7F, 0x80, 0xFF, 0, 42};
    document.Write(bytes, sizeof bytes);
    std::ostream nowhere(nullptr);
    quillet::TRunOptions options;
    options.ExtDir = OCTARO_FUZZ_EXTERNALS;
    options.FilesRoot = ScratchFolder();
    quillet::TCommandLineHost host(nullptr, nowhere, nowhere,
                                   {"", options.ExtDir, options.FilesRoot}, &document);
    script::TQuillet engine(&host);
    if (!engine.Compile(text)) return;
    host.WriteDocumentVariables(engine);
    engine.Runtime().StepsLeft = 100000;
    engine.RunMain();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const quillet::TCheckOptions options = [] {
        quillet::TCheckOptions o;
        o.LogLevel = {script::lcTokens, script::lcNewData, script::lcErrors, script::lcNewArg,
                      script::lcNewFunction};
        o.ExtDir = OCTARO_FUZZ_EXTERNALS;
        return o;
    }();
    std::ostream nowhere(nullptr);
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (quillet::CheckText(text, options, nowhere) == 0) RunChecked(text);
    return 0;
}

/*
 * Times a script that reads a whole 64 MiB memory document and writes it back journalled through
 * the host dispatcher, against the same read and overwrite called directly on the stream. Both
 * sides work on one shared document. After each run the undo list is checked and then cleared, so
 * every run starts with an empty history. The script runs first in each round, and the printed
 * ratio is the script's median over the direct median.
 */
#include "DocumentBench.h"

#include "CommandLineHost.h"
#include "Quillet2.h"
#include "StateMemoryStream.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

using namespace octaro;
using namespace octaro::script;

namespace {

// Odd, so the median of the seven runs is the single middle time, at index 3.
constexpr int Repetitions = 7;
// 64 << 20 is 67,108,864 bytes, which fits in int32_t, the size type that Write and Overwrite
// take.
constexpr int32_t DocumentBytes = int32_t(64) << 20;

// The block is handed back, as a script must.
const char* const ReadAndOverwrite = "SCRIPT/\r\nDECLARATION\r\nPOINTER UINT8 BLOCK;\r\n"
                                     "IMPLEMENTATION\r\n"
                                     "Mov(0, SCRIPT.POSITION)\r\n"
                                     "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_SEEK)\r\n"
                                     "Mov(SCRIPT.SIZE, SCRIPT.DATASIZE)\r\n"
                                     "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_READ)\r\n"
                                     "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_SEEK)\r\n"
                                     "Mov(1, SCRIPT.CREATEUNDO)\r\n"
                                     "CallHostProc(SCRIPT.OP_DISPATCHER, SCRIPT.OP_OVERWRITE)\r\n"
                                     "SetPtAddr(SCRIPT.DATAADDRESS, BLOCK)\r\n"
                                     "FreeMem(0, BLOCK)\r\n"
                                     "SCRIPT\\\r\n";

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "bench_quillet: %s\n", what);
    std::exit(1);
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Takes the vector by value, so sorting leaves the caller's times in run order.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Fill(TStateMemoryStream& document) {
    std::vector<uint8_t> bytes(static_cast<size_t>(DocumentBytes));
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 131 + (i >> 16));
    document.Write(bytes.data(), DocumentBytes);
}

// One journalled row, besides the cursor row a first journalled edit starts with.
void CheckJournalled(TStateMemoryStream& document) {
    const TChangeList& undo = document.UndoList();
    if (undo.Count() == 0 || undo[0].Kind != ckOverwrite || undo[0].Count != DocumentBytes)
        Fail("the overwrite was not journalled whole");
    document.ClearHistory();
}

// Compiling and loading the run variables stay outside the timing; only RunMain is timed. Both
// output streams go to a string that is never read.
double ScriptRun(TStateMemoryStream& document) {
    std::ostringstream quiet;
    quillet::TCommandLineHost host(nullptr, quiet, quiet, {}, &document);
    TQuillet engine(&host);
    if (!engine.Compile(ReadAndOverwrite)) Fail("the overwrite script does not compile");
    host.WriteRunVariables(engine);
    const auto start = std::chrono::steady_clock::now();
    if (!engine.RunMain()) Fail("the overwrite script faulted");
    const double seconds = Seconds(start);
    CheckJournalled(document);
    return seconds;
}

double DirectRun(TStateMemoryStream& document) {
    // Timing starts before the allocation, so the direct side also pays for getting and freeing
    // the 64 MiB block, as the script does.
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<uint8_t[]> block(new uint8_t[size_t(DocumentBytes)]);
    if (document.ReadAt(0, block.get(), DocumentBytes) != DocumentBytes) Fail("short read");
    document.SetPos(0);
    document.Overwrite(block.get(), DocumentBytes, true);
    block.reset();
    const double seconds = Seconds(start);
    CheckJournalled(document);
    return seconds;
}

} // namespace

void ScriptOverwriteWorkload() {
    TStateMemoryStream document;
    Fill(document);
    // One untimed run of each side, then the timed rounds.
    ScriptRun(document);
    DirectRun(document);
    std::vector<double> script, direct;
    for (int i = 0; i < Repetitions; ++i) {
        script.push_back(ScriptRun(document));
        direct.push_back(DirectRun(document));
    }
    std::printf("script_overwrite_64mib_vs_stream %.2f (script %.4f s, stream %.4f s)\n",
                Median(script) / Median(direct), Median(script), Median(direct));
}

// Quillet against Lua 5.4 on the same four workloads, timed side by side in one run: each figure
// is Quillet's median kernel time over Lua's (Lua times itself with os.clock around its kernel,
// Quillet is timed around RunMain). Both sides' answers must agree before a figure is printed.
// compile_10k_statements_vs_luac compares compiling and linking a 10,000-statement script with
// `luac5.4 -p` on the equivalent Lua file. stringlist_sort_vs_std compares STRINGLISTSORT of 10^5
// random strings with std::sort under a case-insensitive compare of the same strings.
// The memory kernels (CRC32, MD5, COPYMEM over a 64 MiB block) face the library calls they wrap
// instead: those figures are speed ratios, the library's median time over Quillet's, so higher
// is better there.
#include "DocumentBench.h"
#include "Quillet2.h"
#include "ScriptText.h"
#include "library/StringLists.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <openssl/evp.h>
#include <random>
#include <string>
#include <vector>
#include <zlib.h>

using namespace octaro::script;

namespace {

constexpr int Repetitions = 5;
const std::string Dir = OCTARO_BENCH_QUILLET_DIR;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "bench_quillet: %s\n", what.c_str());
    std::exit(1);
}

std::string Hex(const std::string& bytes) {
    std::string text;
    for (unsigned char b : bytes) {
        char two[3];
        std::snprintf(two, sizeof two, "%02X", b);
        text += two;
    }
    return text;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The run's answer (the value of `item`) and the kernel's time.
std::pair<std::string, double> RunQuillet(const std::string& text, const std::string& item) {
    TQuillet engine;
    if (!engine.Compile(text)) Fail("a workload does not compile");
    const auto start = std::chrono::steady_clock::now();
    if (!engine.RunMain()) Fail(std::string("a workload faulted: ") + engine.LastFault()->what());
    const double seconds = Seconds(start);
    for (const TData& d : engine.Runtime().DataTable) {
        if (d.Name != item) continue;
        if (TypeOf(d.StructType) == tcUINT8) return {std::to_string(*d.Address), seconds};
        uint32_t v;
        std::memcpy(&v, d.Address, 4);
        return {std::to_string(v), seconds};
    }
    Fail("no item " + item);
}

// Lua prints its answer and its kernel's os.clock time.
std::pair<std::string, double> RunLua(const std::string& file) {
    FILE* pipe = popen(("lua5.4 '" + file + "'").c_str(), "r");
    if (!pipe) Fail("cannot start lua5.4");
    char answer[64] = {};
    double seconds = -1;
    const int read = std::fscanf(pipe, "%63s %lf", answer, &seconds);
    if (pclose(pipe) != 0 || read != 2) Fail("lua5.4 failed on " + file + " (make setup?)");
    return {answer, seconds};
}

void Workload(const char* name, const std::string& item) {
    const std::string text = LoadScriptFile(Dir + "/" + name + ".q");
    std::vector<double> quillet, lua;
    for (int i = 0; i < Repetitions; ++i) {
        const auto [qa, qs] = RunQuillet(text, item);
        const auto [la, ls] = RunLua(Dir + "/" + name + ".lua");
        if (qa != la) Fail(std::string(name) + ": quillet says " + qa + ", lua says " + la);
        quillet.push_back(qs);
        lua.push_back(ls);
    }
    std::printf("quillet_vs_lua_%s %.2f (quillet %.3f s, lua %.3f s)\n", name,
                Median(quillet) / Median(lua), Median(quillet), Median(lua));
}

void CompileWorkload() {
    std::string q = "SCRIPT/\r\nDECLARATION\r\nVAR SINT32 A, B, C;\r\nIMPLEMENTATION\r\n";
    std::string lua = "local a, b, c = 0, 0, 0\n";
    const char* ops[] = {"Add", "Sub", "Mul", "Mov"};
    const char* luaOps[] = {"c = a + b", "c = a - b", "c = a * b", "c = a"};
    for (int i = 0; i < 10000; ++i) {
        const int k = i % 4;
        q += std::string(ops[k]) + (k == 3 ? "(A, C)\r\n" : "(A, B, C)\r\n");
        lua += std::string(luaOps[k]) + "\n";
    }
    q += "SCRIPT\\\r\n";
    const std::string luaFile = "/tmp/octaro_bench_compile.lua";
    std::ofstream(luaFile) << lua;
    std::vector<double> quillet, luac;
    for (int i = 0; i < 11; ++i) {
        TQuillet engine;
        auto start = std::chrono::steady_clock::now();
        if (!engine.Compile(q)) Fail("the 10,000-statement script does not compile");
        quillet.push_back(Seconds(start));
        start = std::chrono::steady_clock::now();
        if (std::system(("luac5.4 -p " + luaFile).c_str()) != 0) Fail("luac5.4 failed");
        luac.push_back(Seconds(start));
    }
    std::remove(luaFile.c_str());
    std::printf("compile_10k_statements_vs_luac %.2f (quillet %.4f s, luac %.4f s)\n",
                Median(quillet) / Median(luac), Median(quillet), Median(luac));
}

// Mixed-case letters, 4 to 24 of them: many share their first letters.
std::vector<std::string> RandomStrings(size_t count) {
    std::mt19937 draw(2026);
    std::uniform_int_distribution<int> length(4, 24), letter(0, 51);
    std::vector<std::string> strings(count);
    for (std::string& s : strings)
        for (int n = length(draw); n > 0; --n) {
            const int k = letter(draw);
            s += char(k < 26 ? 'a' + k : 'A' + k - 26);
        }
    return strings;
}

void StringListSortWorkload() {
    const std::vector<std::string> strings = RandomStrings(100000);
    const std::string text = "SCRIPT/\r\nDECLARATION\r\nVAR SINT32 L;\r\nIMPLEMENTATION\r\n"
                             "StringListSort(L)\r\nSCRIPT\\\r\n";
    std::vector<double> quillet, standard;
    for (int i = 0; i < Repetitions; ++i) {
        TQuillet engine;
        if (!engine.Compile(text)) Fail("the sort script does not compile");
        const int32_t handle = engine.Handles().Lists.Add(std::make_unique<TStringList>(strings));
        const auto& table = engine.Runtime().DataTable;
        for (size_t k = 0; k < table.size(); ++k)
            if (table[k].Name == "SCRIPT.L") engine.SetIntegerItem(int(k), handle);
        auto start = std::chrono::steady_clock::now();
        if (!engine.RunMain()) Fail("the sort script faulted");
        quillet.push_back(Seconds(start));
        std::vector<std::string> sorted = strings;
        start = std::chrono::steady_clock::now();
        std::sort(sorted.begin(), sorted.end(), [](const std::string& x, const std::string& y) {
            return std::lexicographical_compare(
                x.begin(), x.end(), y.begin(), y.end(),
                [](char a, char b) { return std::tolower(uint8_t(a)) < std::tolower(uint8_t(b)); });
        });
        standard.push_back(Seconds(start));
        const TStringList& list = *engine.Handles().Lists.Find(handle);
        for (size_t k = 0; k < sorted.size(); ++k)
            if (CompareText(list[k], sorted[k]) != 0) Fail("the two sorts disagree");
    }
    std::printf("quillet_stringlist_sort_vs_std %.2f (quillet %.3f s, std %.3f s)\n",
                Median(quillet) / Median(standard), Median(quillet), Median(standard));
}

// A kernel is a sub of memory.q, run on its own after the main section filled the blocks.
class TMemoryKernels {
public:
    TMemoryKernels() {
        if (!FEngine.Compile(LoadScriptFile(Dir + "/memory.q"))) Fail("memory.q does not compile");
        if (!FEngine.RunMain()) Fail("memory.q faulted");
    }
    // where an item's elements lie: a pointer's block, a string object
    uint8_t* Block(const std::string& name) {
        for (const TData& d : FEngine.Runtime().DataTable)
            if (d.Name == "SCRIPT." + name) return d.Address;
        Fail("no item " + name);
    }
    double RunSub(int32_t sub) {
        const auto start = std::chrono::steady_clock::now();
        try {
            FEngine.Runtime().Run(0, sub);
        } catch (const std::exception& e) {
            Fail(std::string("a memory kernel faulted: ") + e.what());
        }
        return Seconds(start);
    }

    // Both sides once untimed (the pages of the blocks come in), then alternately.
    template <class Library>
    void Compare(const char* name, int32_t sub, const char* library, Library run) {
        RunSub(sub);
        run();
        std::vector<double> quillet, reference;
        for (int i = 0; i < Repetitions; ++i) {
            quillet.push_back(RunSub(sub));
            const auto start = std::chrono::steady_clock::now();
            run();
            reference.push_back(Seconds(start));
        }
        std::printf("%s %.2f (quillet %.4f s, %s %.4f s)\n", name,
                    Median(reference) / Median(quillet), Median(quillet), library,
                    Median(reference));
    }

private:
    TQuillet FEngine;
};

constexpr size_t KernelBytes = size_t(64) << 20;

void MemoryWorkloads() {
    TMemoryKernels k;
    const uint8_t* p = k.Block("P");
    uint8_t* q = k.Block("Q");
    uint32_t crc = 0;
    k.Compare("quillet_crc32_vs_zlib", 1, "zlib",
              [&] { crc = ~uint32_t(crc32_z(0, p, KernelBytes)); });
    if (std::memcmp(&crc, k.Block("CRC"), 4) != 0) Fail("CRC32 differs from zlib");
    std::string digest(16, '\0');
    k.Compare("quillet_md5_vs_evp", 2, "EVP", [&] {
        EVP_Digest(p, KernelBytes, reinterpret_cast<unsigned char*>(digest.data()), nullptr,
                   EVP_md5(), nullptr);
    });
    if (*reinterpret_cast<const std::string*>(k.Block("DIGEST")) != Hex(digest))
        Fail("MD5 differs from EVP");
    k.Compare("quillet_copymem_vs_memmove", 3, "memmove", [&] { std::memmove(q, p, KernelBytes); });
    if (std::memcmp(p, q, KernelBytes) != 0) Fail("COPYMEM left the blocks different");
}

} // namespace

// With an argument, only the workload of that name: lua, compile, sort, memory or document.
int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    const auto wanted = [&](const char* name) { return only.empty() || only == name; };
    if (wanted("lua")) {
        Workload("loop", "SCRIPT.S");
        Workload("crc", "SCRIPT.CRC");
        Workload("sort", "SCRIPT.SORTED");
        Workload("strings", "SCRIPT.SUM");
    }
    if (wanted("compile")) CompileWorkload();
    if (wanted("sort")) StringListSortWorkload();
    if (wanted("memory")) MemoryWorkloads();
    if (wanted("document")) ScriptOverwriteWorkload();
    return 0;
}

// Document stream benchmarks. Each figure is a ratio of two sides timed alternately in this run
// (best of a few repetitions, median for the keystroke), so it does not depend on the machine.
// Every side's answer is checked against a plain reference first: a fast wrong answer fails.
#include "BenchTiming.h"
#include "StateFileStream.h"
#include "StateMemoryStream.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace octaro;
using octaro::bench::Check;

namespace {

constexpr int64_t kGiB = int64_t(1) << 30;
constexpr int64_t kMiB = int64_t(1) << 20;
constexpr size_t kHugePage = size_t(2) << 20;

std::vector<std::string> TempFiles;
std::string TempDir;

// Runs at exit, also after a failed Check ends the run, and removes every file handed out by
// NewTempFile before the directory, since rmdir only removes an empty directory; clearing both
// afterwards makes a second call do nothing.
void Cleanup() {
    for (const std::string& path : TempFiles)
        unlink(path.c_str());
    TempFiles.clear();
    if (!TempDir.empty()) rmdir(TempDir.c_str());
    TempDir.clear();
}

// The flush sends each figure out at once, so it shows up while the later, long benchmarks still
// run.
void Print(const char* name, double value) {
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Wall time of one call of `f` on the steady clock, in seconds.
template <class F>
double Time(F&& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return Seconds(std::chrono::steady_clock::now() - start);
}

// Best time of each side over `reps` rounds; the sides take turns so drift hits both alike.
template <class... F>
std::vector<double> Race(int reps, F&&... sides) {
    // Every best starts at 1e300, so the first round's time always replaces it. The comma fold
    // runs left to right, so each round times the sides in argument order and best[i] belongs to
    // the i-th side: Race(3, find, mm) gives t[0] for find and t[1] for memmem.
    std::vector<double> best(sizeof...(F), 1e300);
    for (int r = 0; r < reps; ++r) {
        size_t i = 0;
        ((best[i] = std::min(best[i], Time(sides)), ++i), ...);
    }
    return best;
}

// Advances `state` and returns a mixed 64-bit value; the same seed always gives the same sequence,
// so documents and patterns are the same on every run.
uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Whole 8-byte words take one call each, and each tail byte takes the low byte of a further call:
// for 13 bytes, one word and then 5 calls.
void FillRandom(uint8_t* data, size_t size, uint64_t seed) {
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t v = SplitMix(seed);
        std::memcpy(data + i, &v, 8);
    }
    for (; i < size; ++i)
        data[i] = uint8_t(SplitMix(seed));
}

// Plain loop: first s where pattern matches with `mask` as wildcard (when masked).
int64_t NaiveFirst(const uint8_t* data, int64_t size, const uint8_t* pat, int count, bool masked,
                   uint8_t mask) {
    // The window test s + count <= size keeps every compared byte inside the data, and gives -1 at
    // once when size < count. A pattern byte equal to `mask` matches any data byte only when
    // `masked` is set.
    for (int64_t s = 0; s + count <= size; ++s) {
        int i = 0;
        while (i < count && (data[s + i] == pat[i] || (masked && pat[i] == mask)))
            ++i;
        if (i == count) return s;
    }
    return -1;
}

int64_t MemmemPos(const uint8_t* data, int64_t size, const uint8_t* pat, int count) {
    // memmem gives a pointer or null; this turns it into an offset, or -1 as the streams give for
    // no match.
    const void* hit = memmem(data, size_t(size), pat, size_t(count));
    return hit ? static_cast<const uint8_t*>(hit) - data : -1;
}

int64_t Forward(TStateStream& s, const uint8_t* pat, int count, bool masked = false,
                uint8_t mask = 0, int64_t from = 0) {
    // Each search starts from an explicit position, so an earlier search or edit that moved the
    // stream's position does not change where this one begins.
    s.SetPos(from);
    return s.FindForward(pat, count, masked, mask, -1);
}

int64_t Backward(TStateStream& s, const uint8_t* pat, int count, bool masked = false,
                 uint8_t mask = 0) {
    // Starts from the last position where the whole pattern still fits, size - count, so the
    // search covers the data down to offset 0.
    s.SetPos(s.GetSize() - count);
    return s.FindBackward(pat, count, masked, mask, -1);
}

// Plants the pattern at `at`, checks that the search finds it, restores the bytes: an absent
// pattern alone would not catch a search that gives up without scanning.
template <class Search>
void CheckPlanted(uint8_t* data, int64_t at, const uint8_t* pat, int count, Search search,
                  const char* what) {
    // The saved bytes allow at most 16 pattern bytes; every caller plants 4.
    uint8_t saved[16];
    std::memcpy(saved, data + at, size_t(count));
    std::memcpy(data + at, pat, size_t(count));
    const int64_t got = search();
    // The bytes go back before the Check, so the absence checks and timings after this still see
    // the scrubbed data.
    std::memcpy(data + at, saved, size_t(count));
    Check(got == at, what);
}

std::string NewTempFile(const char* name) {
    // The path is listed before the file exists, so Cleanup also removes a file whose writing
    // failed halfway.
    std::string path = TempDir + "/" + name;
    TempFiles.push_back(path);
    return path;
}

void WriteFile(const std::string& path, const uint8_t* data, int64_t size) {
    int fd = open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
    Check(fd >= 0, "cannot create a temporary file");
    for (int64_t done = 0; done < size;) {
        // Writes at most 64 MiB per call and advances by what pwrite reports, so a short write
        // carries on from where it stopped; 0 or -1 ends the run.
        ssize_t n = pwrite(fd, data + done, size_t(std::min(size - done, 64 * kMiB)), done);
        Check(n > 0, "cannot write a temporary file");
        done += n;
    }
    // clean pages: later timings do not race the writeback of this data
    Check(fsync(fd) == 0, "fsync failed");
    close(fd);
}

int64_t PreadAll(int fd, uint8_t* buffer, int64_t size, int64_t pos) {
    int64_t done = 0;
    while (done < size) {
        // Reads at most 1 GiB per call and stops at end of file (0) or on error (-1), returning
        // the bytes read so far; callers compare that with the size they wanted.
        ssize_t n = pread(fd, buffer + done, size_t(std::min(size - done, kGiB)), pos + done);
        if (n <= 0) break;
        done += n;
    }
    return done;
}

// Reads the whole file once so that the page cache is warm.
void WarmFile(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY);
    Check(fd >= 0, "cannot open a temporary file");
    std::vector<uint8_t> chunk(size_t(16 * kMiB));
    // The loop ends at the first position where nothing more can be read, that is at end of file.
    for (int64_t pos = 0;; pos += int64_t(chunk.size()))
        if (PreadAll(fd, chunk.data(), int64_t(chunk.size()), pos) <= 0) break;
    close(fd);
}

bool FilesEqual(const std::string& a, const std::string& b) {
    int fa = open(a.c_str(), O_RDONLY), fb = open(b.c_str(), O_RDONLY);
    Check(fa >= 0 && fb >= 0, "cannot open a temporary file");
    std::vector<uint8_t> ca(size_t(16 * kMiB)), cb(ca.size());
    bool equal = true;
    // At the common end both reads give 0 and a 0-byte memcmp is equal, so the loop breaks with
    // `equal` still true; files of different lengths show up as na != nb.
    for (int64_t pos = 0; equal; pos += int64_t(ca.size())) {
        int64_t na = PreadAll(fa, ca.data(), int64_t(ca.size()), pos);
        int64_t nb = PreadAll(fb, cb.data(), int64_t(cb.size()), pos);
        equal = na == nb && std::memcmp(ca.data(), cb.data(), size_t(na)) == 0;
        if (na <= 0) break;
    }
    close(fa);
    close(fb);
    return equal;
}

// An anonymous region of `size` bytes on a huge-page boundary, advised for huge pages.
struct THugeRegion {
    explicit THugeRegion(size_t size) {
        // Rounds the size up to whole huge pages and adds one spare page, so an aligned start
        // always fits inside the mapping: 1 GiB + 1 byte gives 513 pages plus the spare, 1028 MiB.
        Span = (size + kHugePage - 1) / kHugePage * kHugePage + kHugePage;
        Raw = mmap(nullptr, Span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        Check(Raw != MAP_FAILED, "mmap failed");
        // Moves Raw up to the next 2 MiB boundary, skipping at most kHugePage - 1 bytes, which the
        // spare page covers.
        auto p = (reinterpret_cast<uintptr_t>(Raw) + kHugePage - 1) / kHugePage * kHugePage;
        Data = reinterpret_cast<uint8_t*>(p);
        // The advice covers Span - kHugePage bytes from Data, which stays inside the mapping
        // whatever the alignment skipped; the region is usable with small pages too.
        madvise(Data, Span - kHugePage, MADV_HUGEPAGE);
    }
    // Unmaps from Raw over the whole Span, not from the aligned Data.
    ~THugeRegion() { munmap(Raw, Span); }
    THugeRegion(const THugeRegion&) = delete;
    THugeRegion& operator=(const THugeRegion&) = delete;

    // Raw and Span describe the mapping itself; Data is the aligned start that callers use.
    void* Raw;
    size_t Span;
    uint8_t* Data;
};

// A memory document of `size` bytes whose pages are all touched.
std::unique_ptr<TStateMemoryStream> MakeDoc(int64_t size, uint64_t seed, bool zero = false) {
    // Writing every byte, zeros or random, touches all pages, so later timings do not pay for the
    // first touch of fresh memory.
    auto doc = std::make_unique<TStateMemoryStream>();
    doc->SetSize(size);
    Check(doc->GetSize() == size, "SetSize did not give the size asked for");
    if (zero)
        std::memset(doc->Memory(), 0, size_t(size));
    else
        FillRandom(doc->Memory(), size_t(size), seed);
    return doc;
}

// The process's peak resident size in kB from /proc/self/status, or -1 when the file cannot be
// opened or has no VmHWM line.
int64_t VmHwmKiB() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    int64_t kib = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
    std::fclose(f);
    return kib;
}

// On Linux, writing "5" to clear_refs resets the peak resident size, so a later VmHWM reading
// counts only what came after.
bool ResetHwm() {
    int fd = open("/proc/self/clear_refs", O_WRONLY);
    if (fd < 0) return false;
    bool ok = write(fd, "5", 1) == 1;
    close(fd);
    return ok;
}

// Pattern A B C D, and A B M D with M as the wildcard; neither occurs in the data.
struct TPatterns {
    // Plain is A B C D, Masked is A B M D, and Mask is M, the byte a masked search takes as
    // matching anything.
    uint8_t Plain[4];
    uint8_t Masked[4];
    uint8_t Mask;
};

// Draws five bytes until they are all different: A, B, C, D and the wildcard M. Keeping M apart
// from A, B and D means only the third byte of Masked acts as the wildcard.
TPatterns ChoosePatterns(uint64_t seed) {
    for (;;) {
        uint8_t b[5];
        for (uint8_t& x : b)
            x = uint8_t(SplitMix(seed));
        bool distinct = true;
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j)
                distinct = distinct && b[i] != b[j];
        // the scrub below turns D into D + 1, which must not start a new match
        const uint8_t next = uint8_t(b[3] + 1);
        if (!distinct || next == b[0] || next == b[1]) continue;
        TPatterns p{{b[0], b[1], b[2], b[3]}, {b[0], b[1], b[4], b[3]}, b[4]};
        return p;
    }
}

// Random data holds A B ? D about 64 times per GiB; break each so both patterns are absent.
void Scrub(uint8_t* data, int64_t size, const TPatterns& p) {
    // The third byte is never looked at, so every A B ? D is broken, which takes out each A B C D
    // as well.
    const uint8_t a = p.Masked[0], b = p.Masked[1], d = p.Masked[3];
    for (int64_t s = 0; s + 4 <= size; ++s)
        if (data[s] == a && data[s + 1] == b && data[s + 3] == d) data[s + 3] = uint8_t(d + 1);
}

void BenchSearches(TStateMemoryStream& doc, const TPatterns& p) {
    const int64_t size = doc.GetSize();
    uint8_t* data = doc.Memory();
    const uint8_t* plain = p.Plain;
    const uint8_t* masked = p.Masked;
    const uint8_t mask = p.Mask;

    // The absence is proved with memmem and the plain loop before any stream search, so a -1 from
    // the stream can later be trusted as right.
    Check(MemmemPos(data, size, plain, 4) == -1, "memmem finds the pattern meant to be absent");
    Check(NaiveFirst(data, size, masked, 4, true, mask) == -1,
          "the masked pattern meant to be absent occurs");
    Check(Forward(doc, plain, 4) == -1, "FindForward finds an absent pattern");
    Check(Backward(doc, plain, 4) == -1, "FindBackward finds an absent pattern");
    Check(Forward(doc, masked, 4, true, mask) == -1, "masked FindForward finds an absent pattern");
    // Each planted match lies far from where its search begins (near the end for forward, at 777
    // for backward), so a search has to cover nearly the whole gigabyte to find it.
    CheckPlanted(
        data, size - 12345, plain, 4, [&] { return Forward(doc, plain, 4); },
        "FindForward misses a pattern near the end");
    CheckPlanted(
        data, 777, plain, 4, [&] { return Backward(doc, plain, 4); },
        "FindBackward misses a pattern near the start");
    // The third planted byte is ~mask, which is never the wildcard byte, so only a search that
    // honours the wildcard can match it.
    const uint8_t planted[4] = {masked[0], masked[1], uint8_t(~mask), masked[3]};
    CheckPlanted(
        data, size - 999, planted, 4, [&] { return Forward(doc, masked, 4, true, mask); },
        "masked FindForward misses a match near the end");

    // Every timed result is folded into `sink`, so each search call has a result that is used
    // afterwards.
    int64_t sink = 0;
    auto find = [&] { sink |= Forward(doc, plain, 4); };
    auto back = [&] { sink |= Backward(doc, plain, 4); };
    auto findMasked = [&] { sink |= Forward(doc, masked, 4, true, mask); };
    auto mm = [&] { sink |= MemmemPos(data, size, plain, 4); };

    auto t = Race(3, find, mm);
    // memmem's time over FindForward's: above 1 means the stream search is faster. The next two
    // figures are backward over forward and forward over masked.
    Print("find_forward_vs_memmem", t[1] / t[0]);
    t = Race(7, find, back);
    Print("find_backward_vs_forward", t[0] / t[1]);
    t = Race(7, find, findMasked);
    Print("find_masked_vs_unmasked", t[0] / t[1]);
    Check(sink == -1, "a timed search gave a different answer");
}

void BenchZeros() {
    // A gigabyte of zeros: 00 00 00 starts at every offset, so each window matches almost all the
    // way before the final 01 fails.
    auto doc = MakeDoc(kGiB, 0, true);
    const int64_t size = doc->GetSize();
    const uint8_t* data = doc->Memory();
    const uint8_t plain[4] = {0, 0, 0, 1};
    const uint8_t masked[4] = {0, 0xFF, 0, 1};

    Check(MemmemPos(data, size, plain, 4) == -1, "memmem finds 00 00 00 01 in zeros");
    Check(Forward(*doc, plain, 4) == -1, "FindForward finds 00 00 00 01 in zeros");
    Check(Forward(*doc, masked, 4, true, 0xFF) == -1, "FindForward finds 00 ?? 00 01 in zeros");
    CheckPlanted(
        doc->Memory(), size - 4321, plain, 4, [&] { return Forward(*doc, plain, 4); },
        "FindForward misses 00 00 00 01 near the end of zeros");
    // in zeros the planted bytes are also the first masked match
    CheckPlanted(
        doc->Memory(), size - 4321, plain, 4, [&] { return Forward(*doc, masked, 4, true, 0xFF); },
        "masked FindForward misses 00 ?? 00 01 near the end of zeros");

    int64_t sink = 0;
    auto find = [&] { sink |= Forward(*doc, plain, 4); };
    auto findMasked = [&] { sink |= Forward(*doc, masked, 4, true, 0xFF); };
    auto mm = [&] { sink |= MemmemPos(data, size, plain, 4); };
    auto t = Race(3, mm, find, findMasked);
    Check(sink == -1, "a timed search gave a different answer");
    // Of memmem over each stream search, the smaller ratio is kept, so the figure belongs to the
    // slower of the plain and the masked search.
    Print("find_zeros_vs_memmem", std::min(t[0] / t[1], t[0] / t[2]));
}

void BenchFileSearch(TStateMemoryStream& doc, const std::string& path, const TPatterns& p) {
    // The file was written from `doc`, so the file document holds the same scrubbed bytes and the
    // same answers must come out.
    TStateFileStream file(path);
    Check(file.IsOpen(), "cannot open the file document");
    Check(file.GetSize() == doc.GetSize(), "the file document has the wrong size");
    Check(Forward(file, p.Plain, 4) == -1, "FindForward on a file finds an absent pattern");
    // a match across a 4 MiB read boundary and one at the very end
    for (int64_t at : {4 * kMiB - 2, doc.GetSize() - 4}) {
        int fd = open(path.c_str(), O_RDWR);
        Check(fd >= 0, "cannot open the temporary file");
        uint8_t saved[4];
        Check(pread(fd, saved, 4, at) == 4 && pwrite(fd, p.Plain, 4, at) == 4, "file io failed");
        const int64_t got = Forward(file, p.Plain, 4);
        Check(pwrite(fd, saved, 4, at) == 4, "file io failed");
        close(fd);
        Check(got == at, "FindForward on a file misses a planted pattern");
    }

    int64_t sink = 0;
    auto inMemory = [&] { sink |= Forward(doc, p.Plain, 4); };
    auto inFile = [&] { sink |= Forward(file, p.Plain, 4); };
    auto t = Race(7, inMemory, inFile);
    Check(sink == -1, "a timed search gave a different answer");
    // Time in memory over time on the file: below 1 means the file search is slower.
    Print("find_file_vs_memory", t[0] / t[1]);
}

void BenchLoad(TStateMemoryStream& ref, const std::string& path) {
    const int64_t size = ref.GetSize();
    bool checked = false;
    // The timer covers creating the document as well as LoadFromFile. The byte check runs only in
    // the first round and outside the timer.
    auto load = [&] {
        std::unique_ptr<TStateMemoryStream> doc;
        double t = Time([&] {
            doc = std::make_unique<TStateMemoryStream>();
            doc->LoadFromFile(path);
        });
        if (!checked)
            Check(doc->GetSize() == size && std::memcmp(doc->Memory(), ref.Memory(), size) == 0,
                  "LoadFromFile gave other bytes than the file's");
        return t;
    };
    // Opening, mapping the huge-page region and reading all sit inside the timer, so both sides
    // pay for getting their memory.
    auto baseline = [&] {
        std::unique_ptr<THugeRegion> region;
        int64_t got = 0;
        double t = Time([&] {
            int fd = open(path.c_str(), O_RDONLY);
            region = std::make_unique<THugeRegion>(size_t(size));
            got = PreadAll(fd, region->Data, size, 0);
            close(fd);
        });
        if (!checked)
            Check(got == size && std::memcmp(region->Data, ref.Memory(), size) == 0,
                  "the reference pread gave other bytes than the file's");
        return t;
    };
    // Four rounds with the sides in turn, keeping each side's best; `checked` is set after the
    // first pair, so both sides are verified once.
    double bestLoad = 1e300, bestPread = 1e300;
    for (int r = 0; r < 4; ++r) {
        bestLoad = std::min(bestLoad, load());
        bestPread = std::min(bestPread, baseline());
        checked = true;
    }
    Print("load_vs_hugepage_pread", bestLoad / bestPread);
}

// A sum of the 64-bit words: both sides of a cold load must hold the file's bytes.
uint64_t WordSum(const uint8_t* data, int64_t size) {
    // Adds whole words only, ignoring the last size % 8 bytes, and wraps modulo 2^64; every size
    // summed here is a multiple of 8.
    uint64_t sum = 0;
    for (int64_t i = 0; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, data + i, 8);
        sum += word;
    }
    return sum;
}

// One side of a cold load, run in a fresh process (this program started again): prints the
// seconds and the word sum of what it loaded.
int ColdLoadSide(const std::string& side, const std::string& path) {
    double t = 0;
    uint64_t sum = 0;
    // "octaro" times LoadFromFile; any other name times malloc plus pread. Either way the process
    // is fresh, so its first large allocation is in the timing.
    if (side == "octaro") {
        TStateMemoryStream doc;
        t = Time([&] { doc.LoadFromFile(path); });
        sum = WordSum(doc.Memory(), doc.GetSize());
    } else {
        int fd = open(path.c_str(), O_RDONLY);
        const int64_t size = lseek(fd, 0, SEEK_END);
        uint8_t* buffer = nullptr;
        int64_t got = 0;
        t = Time([&] {
            buffer = static_cast<uint8_t*>(std::malloc(size_t(size)));
            got = PreadAll(fd, buffer, size, 0);
        });
        close(fd);
        // A short read gives sum 0 instead of summing bytes that were never read.
        sum = got == size ? WordSum(buffer, size) : 0;
        std::free(buffer);
    }
    // The exact two-field form that RunColdSide reads back with fscanf.
    std::printf("%.6f %llu\n", t, static_cast<unsigned long long>(sum));
    return 0;
}

std::pair<double, uint64_t> RunColdSide(const char* side, const std::string& path) {
    // our own file: through the shell, /proc/self/exe would name the shell
    char self[4096] = {};
    // readlink does not add a terminator; the zero-filled buffer and the size - 1 limit keep one.
    Check(readlink("/proc/self/exe", self, sizeof self - 1) > 0, "cannot find this program");
    const std::string command =
        std::string(self) + " --cold-load " + std::string(side) + " " + path;
    FILE* pipe = popen(command.c_str(), "r");
    Check(pipe != nullptr, "cannot start a cold-load side");
    double t = 0;
    unsigned long long sum = 0;
    // The side must both exit with status 0 and print both fields; either alone is not enough.
    const int read = std::fscanf(pipe, "%lf %llu", &t, &sum);
    Check(pclose(pipe) == 0 && read == 2, "a cold-load side failed");
    return {t, uint64_t(sum)};
}

// LoadFromFile as the first large allocation of a fresh process against read() into fresh
// malloc'd memory in another fresh process; the page cache is warm for both.
void BenchLoadCold(TStateMemoryStream& ref, const std::string& path) {
    // The reference sum is computed once; each cold side's printed sum must equal it.
    const uint64_t sum = WordSum(ref.Memory(), ref.GetSize());
    double best[2] = {1e300, 1e300};
    // Three rounds, octaro then read in each, best kept per side.
    for (int r = 0; r < 3; ++r)
        for (int side = 0; side < 2; ++side) {
            const auto [t, got] = RunColdSide(side == 0 ? "octaro" : "read", path);
            Check(got == sum, "a cold load gave other bytes than the file's");
            best[side] = std::min(best[side], t);
        }
    Print("load_cold_1gib_vs_read_fresh", best[0] / best[1]);
    Print("load_cold_1gib_seconds", best[0]);
    Print("read_fresh_1gib_seconds", best[1]);
}

int64_t AllocatedBytes(const std::string& path) {
    struct stat st {};
    // st_blocks counts 512-byte units on Linux, so this is the space actually allocated, which
    // stays small for a file full of holes.
    return stat(path.c_str(), &st) == 0 ? int64_t(st.st_blocks) * 512 : -1;
}

// A memory document of a 6 GiB image holding 1 MiB of data saved over its file, against
// cp --sparse=always of the same file; both must stay small on disk.
void BenchSparseSave() {
    const std::string image = NewTempFile("image.bin");
    const std::string copy = NewTempFile("image-copy.bin");
    uint64_t sum = 0; // the zeros add nothing: the data's sum is the image's
    {
        int fd = open(image.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0600);
        // ftruncate makes a 6 GiB file of holes; the only data is the 1 MiB written at 3 GiB.
        Check(fd >= 0 && ftruncate(fd, 6 * kGiB) == 0, "cannot make the image");
        std::vector<uint8_t> data(static_cast<size_t>(kMiB));
        FillRandom(data.data(), data.size(), 9);
        sum = WordSum(data.data(), int64_t(data.size()));
        Check(pwrite(fd, data.data(), data.size(), 3 * kGiB) == ssize_t(data.size()),
              "cannot write the image");
        close(fd);
    }
    // the document is not read before its save: reading would take memory for the holes
    TStateMemoryStream doc;
    doc.LoadFromFile(image);
    const std::string cp = "cp --sparse=always " + image + " " + copy;
    // Two rounds in turn: the document saves over the image itself, while cp writes a separate
    // copy.
    const std::vector<double> t = Race(
        2, [&] { doc.SaveToFile(image); },
        [&] { Check(std::system(cp.c_str()) == 0, "cp failed"); });
    // With 1 MiB of data, a kept-sparse image stays far below 16 MiB allocated; a fully written 6
    // GiB would be far above it.
    Check(AllocatedBytes(image) < 16 * kMiB, "the saved image lost its holes");
    TStateMemoryStream again;
    again.LoadFromFile(image);
    // Loading again checks both the 6 GiB size and, by the word sum, that the 1 MiB of data
    // survived at its place among the zeros.
    Check(again.GetSize() == 6 * kGiB && WordSum(again.Memory(), again.GetSize()) == sum,
          "the saved image holds other bytes");
    Print("save_sparse_6gib_vs_cp", t[0] / t[1]);
    Print("save_sparse_6gib_seconds", t[0]);
    Print("cp_sparse_6gib_seconds", t[1]);
    Print("save_sparse_6gib_allocated_mib", double(AllocatedBytes(image)) / double(kMiB));
}

void BenchInsertFront(TStateMemoryStream& doc) {
    const int64_t size = doc.GetSize();
    // reference copy, one spare byte for the move
    auto buffer = std::make_unique<THugeRegion>(size_t(size + 1));
    uint8_t* ref = buffer->Data;
    std::memcpy(ref, doc.Memory(), size_t(size));
    ref[size] = 0;

    const uint8_t byte = 0x5A;
    doc.SetPos(0);
    // One insert and one delete at 0 are checked before timing, so the timed pair is known to
    // leave the document as it was.
    Check(doc.Insert(&byte, 1, true) == 1, "Insert did not insert");
    Check(doc.GetSize() == size + 1 && doc.Memory()[0] == byte &&
              std::memcmp(doc.Memory() + 1, ref, size_t(size)) == 0,
          "Insert at 0 gave wrong bytes");
    doc.SetPos(0);
    Check(doc.Delete(1, true) == 1, "Delete did not delete");
    Check(doc.GetSize() == size && std::memcmp(doc.Memory(), ref, size_t(size)) == 0,
          "Delete at 0 gave wrong bytes");

    auto insert = [&] {
        doc.SetPos(0);
        doc.Insert(&byte, 1, true);
    };
    auto erase = [&] {
        doc.SetPos(0);
        doc.Delete(1, true);
    };
    // the baseline moves the same way as each edit: up for insert, down for delete
    auto moveUp = [&] { std::memmove(ref + 1, ref, size_t(size)); };
    auto moveDown = [&] { std::memmove(ref, ref + 1, size_t(size)); };
    // Within each round insert then erase restore the document, and moveUp then moveDown restore
    // the reference: after moveUp, ref[1..size] holds the original, which moveDown copies back to
    // ref[0..size-1].
    auto t = Race(7, insert, moveUp, erase, moveDown);
    Check(doc.GetSize() == size && std::memcmp(doc.Memory(), ref, size_t(size)) == 0,
          "timed inserts and deletes left wrong bytes");
    // The worse of the two ratios, insert against its memmove and delete against its memmove, is
    // the figure.
    Print("insert_front_vs_memmove", std::max(t[0] / t[1], t[2] / t[3]));
}

// The tail shift by one byte a plain editor would do: 1 MiB chunks from the end.
bool ChunkedInsertFront(int fd, uint8_t byte, uint8_t* chunk) {
    // Going from the end backwards, each chunk is read before any write can reach it: a write
    // lands one byte above bytes already read. For 2.5 MiB the chunks start at 1.5 MiB, 0.5 MiB
    // and 0, and then the new byte goes to 0.
    const int64_t size = lseek(fd, 0, SEEK_END);
    for (int64_t end = size; end > 0;) {
        int64_t n = std::min(kMiB, end);
        if (pread(fd, chunk, size_t(n), end - n) != n) return false;
        if (pwrite(fd, chunk, size_t(n), end - n + 1) != n) return false;
        end -= n;
    }
    return pwrite(fd, &byte, 1, 0) == 1;
}

void BenchFileInsert(const std::string& pathA, const std::string& pathB) {
    // The stream inserts into A and the chunked shift into B, the same byte at the same place each
    // round, so the two files stay equal.
    WarmFile(pathA);
    WarmFile(pathB);
    const uint8_t byte = 0xA7;
    std::vector<uint8_t> chunk(static_cast<size_t>(kMiB));
    int fdB = open(pathB.c_str(), O_RDWR);
    Check(fdB >= 0, "cannot open the temporary file");
    double bestDoc = 1e300, bestCopy = 1e300;
    {
        TStateFileStream file(pathA);
        Check(file.IsOpen(), "cannot open the file document");
        const int64_t size = file.GetSize();
        for (int r = 0; r < 4; ++r) {
            bestDoc = std::min(bestDoc, Time([&] {
                                   file.SetPos(0);
                                   Check(file.Insert(&byte, 1, true) == 1, "Insert failed");
                               }));
            bestCopy = std::min(bestCopy, Time([&] {
                                    Check(ChunkedInsertFront(fdB, byte, chunk.data()),
                                          "the reference shift failed");
                                }));
            // Size and bytes are compared after the first round only; the full comparison after
            // the loop covers all four.
            if (r == 0) {
                Check(file.GetSize() == size + 1, "Insert on a file gave the wrong size");
                Check(FilesEqual(pathA, pathB), "Insert on a file gave wrong bytes");
            }
        }
    }
    close(fdB);
    Check(FilesEqual(pathA, pathB), "timed inserts on a file gave wrong bytes");
    Print("file_insert_front_vs_chunked_copy", bestDoc / bestCopy);

    // the insert alone, in a child whose peak is reset just before
    int fds[2];
    Check(pipe(fds) == 0, "pipe failed");
    pid_t child = fork();
    Check(child >= 0, "fork failed");
    if (child == 0) {
        close(fds[0]);
        int64_t out[2] = {-1, -1};
        {
            TStateFileStream file(pathA);
            if (file.IsOpen() && ResetHwm()) {
                out[0] = VmHwmKiB();
                file.SetPos(0);
                if (file.Insert(&byte, 1, true) == 1) out[1] = VmHwmKiB();
            }
        }
        // Either figure stays -1 when opening, resetting or the insert fails, and the parent's
        // check then ends the run.
        ssize_t ignored = write(fds[1], out, sizeof out);
        (void)ignored;
        // _exit skips the atexit handler, so the child does not delete the parent's temporary
        // files.
        _exit(0);
    }
    close(fds[1]);
    int64_t in[2] = {-1, -1};
    ssize_t got = read(fds[0], in, sizeof in);
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Check(got == ssize_t(sizeof in) && in[0] >= 0 && in[1] >= 0,
          "the child could not measure its peak RSS");
    // The difference in kB divided by 1024, in MiB.
    Print("file_insert_front_peak_rss_mib", double(in[1] - in[0]) / 1024.0);
}

void BenchKeystroke() {
    const int64_t size = 128 * kMiB;
    // Both documents are 128 MiB; only `edited` gets a 64 MiB Overwrite recorded in its undo list,
    // so the ratio shows how a large earlier edit affects each later keystroke.
    auto edited = MakeDoc(size, 11);
    auto fresh = MakeDoc(size, 12);
    {
        std::vector<uint8_t> big(size_t(64 * kMiB));
        FillRandom(big.data(), big.size(), 13);
        edited->SetPos(0);
        Check(edited->Overwrite(big.data(), int32_t(big.size()), true) == int32_t(big.size()),
              "the big Overwrite fell short");
        Check(std::memcmp(edited->Memory(), big.data(), big.size()) == 0,
              "the big Overwrite gave wrong bytes");
    }
    const int records = edited->UndoList().Count();

    const int reps = 200;
    std::vector<double> tEdited, tFresh;
    auto keystroke = [](TStateMemoryStream& doc, int i, std::vector<double>& times) {
        // Positions alternate between two places 4 KiB apart and creep up by i: i = 0 gives 100
        // MiB, i = 1 gives 100 MiB + 4097, i = 2 gives 100 MiB + 2; all lie inside 128 MiB.
        const int64_t pos = 100 * kMiB + (i % 2) * 4096 + i;
        const uint8_t value = uint8_t(i * 7 + 1);
        doc.SetPos(pos);
        const int before = doc.UndoList().Count();
        // Only the Overwrite is timed; the position set and the record count are outside the
        // timer.
        times.push_back(Time([&] { doc.Overwrite(&value, 1, true); }));
        Check(doc.Memory()[pos] == value && doc.UndoList().Count() == before + 1,
              "a 1-byte Overwrite gave a wrong byte or no record");
    };
    // Each keystroke goes to both documents in turn, so drift hits both series alike.
    for (int i = 0; i < reps; ++i) {
        keystroke(*edited, i, tEdited);
        keystroke(*fresh, i, tFresh);
    }
    Check(edited->UndoList().Count() == records + reps, "the journal lost records");
    auto median = [](std::vector<double>& v) {
        // With 200 figures, nth_element puts the element at index 100 in sorted place, the upper
        // of the two middle values.
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    Print("keystroke_after_big_edit_ratio", median(tEdited) / median(tFresh));
}

} // namespace

void RunAll() {
    // Fixed seeds give the same patterns and data on every run, so runs can be compared.
    const TPatterns patterns = ChoosePatterns(2024);
    auto doc = MakeDoc(kGiB, 1);
    // Scrubbed before any search, and before the file is written from it, so every document built
    // from this data lacks both patterns.
    Scrub(doc->Memory(), doc->GetSize(), patterns);
    BenchSearches(*doc, patterns);
    BenchZeros();

    const std::string pathA = NewTempFile("a.bin");
    WriteFile(pathA, doc->Memory(), doc->GetSize());
    WarmFile(pathA);
    BenchFileSearch(*doc, pathA, patterns);
    BenchLoad(*doc, pathA);
    BenchLoadCold(*doc, pathA);
    // The insert benchmark leaves `doc` as it was (checked there), so B, written next, equals A
    // byte for byte.
    BenchInsertFront(*doc);

    const std::string pathB = NewTempFile("b.bin");
    WriteFile(pathB, doc->Memory(), doc->GetSize());
    // Frees the gigabyte before the file-insert benchmark and the child that measures its peak
    // memory.
    doc.reset();
    BenchFileInsert(pathA, pathB);

    BenchKeystroke();
    BenchSparseSave();
}

int main(int argc, char** argv) {
    // A cold-load side returns before the exit handler and the temporary directory exist, so it
    // neither makes a directory nor removes the parent's files.
    if (argc == 4 && std::string(argv[1]) == "--cold-load") return ColdLoadSide(argv[2], argv[3]);
    std::atexit(Cleanup); // a failed check leaves no gigabyte files behind
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; mkdtemp replaces the X's in place, so `pattern` becomes the
    // directory's path.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/octaro-bench-XXXXXX";
    Check(mkdtemp(pattern.data()) != nullptr, "cannot create a temporary directory");
    TempDir = pattern;

    // one group alone when named: "load" (the loads of a 1 GiB file) or "sparse"
    const std::string only = argc == 2 ? argv[1] : "";
    // An exception is turned into a failed Check, which exits normally, so the exit handler still
    // removes the gigabyte files.
    try {
        if (only == "sparse") {
            BenchSparseSave();
        } else if (only == "load") {
            auto doc = MakeDoc(kGiB, 1);
            const std::string path = NewTempFile("a.bin");
            WriteFile(path, doc->Memory(), doc->GetSize());
            WarmFile(path);
            BenchLoad(*doc, path);
            BenchLoadCold(*doc, path);
        } else {
            RunAll();
        }
    } catch (const std::exception& e) {
        Check(false, e.what());
    }
    return 0;
}

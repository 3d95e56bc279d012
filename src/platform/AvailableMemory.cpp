/*
 * Estimates free memory as the least of three Linux bounds: the system's available memory, the
 * address-space limit less the process's mapped size, and the cgroup v2 limit less its usage. A
 * limit that is absent or unreadable gives kUnknown, so it drops out of the minimum.
 */
#include "AvailableMemory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace octaro {

namespace {

constexpr int64_t kUnknown = INT64_MAX;

// "MemAvailable" of /proc/meminfo, in bytes.
int64_t SystemAvailable() {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    int64_t kib = 0;
    std::string unit;
    // Lines are read as name, number and unit; MemAvailable is given in kibibytes.
    while (meminfo >> key >> kib >> unit)
        if (key == "MemAvailable:") return kib * 1024;
    return kUnknown;
}

// What RLIMIT_AS leaves beside the address space already in use.
int64_t AddressSpaceLeft() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kUnknown;
    std::ifstream statm("/proc/self/statm");
    int64_t pages = 0;
    statm >> pages;
    return int64_t(limit.rlim_cur) - pages * int64_t(sysconf(_SC_PAGESIZE));
}

int64_t ReadNumber(const std::string& path) {
    std::ifstream file(path);
    std::string text;
    if (!(file >> text) || text == "max") return kUnknown;
    return std::strtoll(text.c_str(), nullptr, 10);
}

// memory.max - memory.current of our cgroup v2 group, when it has a limit.
int64_t GroupLeft() {
    std::ifstream cgroup("/proc/self/cgroup");
    std::string line;
    while (std::getline(cgroup, line))
        if (line.rfind("0::", 0) == 0) {
            const std::string dir = "/sys/fs/cgroup" + line.substr(3);
            const int64_t max = ReadNumber(dir + "/memory.max");
            if (max == kUnknown) return kUnknown;
            // min keeps the result at or above zero when usage exceeds the limit.
            return max - std::min(max, ReadNumber(dir + "/memory.current"));
        }
    return kUnknown;
}

} // namespace

int64_t AvailableMemory() {
    // A negative remainder becomes 0; with no known bound the result is INT64_MAX.
    return std::max<int64_t>(std::min({SystemAvailable(), AddressSpaceLeft(), GroupLeft()}), 0);
}

} // namespace octaro

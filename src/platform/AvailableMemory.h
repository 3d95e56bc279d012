// How much memory a new block may still take: what the system has available, within the
// process's address-space limit and its control group's memory limit.
#pragma once

#include <cstdint>

namespace octaro {

int64_t AvailableMemory();

} // namespace octaro

// Texts kept in large blocks: keeping one costs no allocation of its own, and what was kept
// stays in place until Clear, so views of it survive later keeps.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace octaro::script {

class TTextArena {
public:
    // Room for `size` characters that stays in place; null for nothing.
    char* Reserve(size_t size) {
        if (size == 0) return nullptr;
        if (size > FLeft) {
            const size_t block = std::max(BlockSize, size);
            FBlocks.push_back(std::make_unique<char[]>(block));
            FEnd = FBlocks.back().get();
            FLeft = block;
        }
        char* kept = FEnd;
        FEnd += size;
        FLeft -= size;
        return kept;
    }

    std::string_view Keep(std::string_view text) {
        char* kept = Reserve(text.size());
        if (kept) std::memcpy(kept, text.data(), text.size());
        return {kept, text.size()};
    }

    void Clear() {
        FBlocks.clear();
        FLeft = 0;
        FEnd = nullptr;
    }

private:
    static constexpr size_t BlockSize = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> FBlocks;
    size_t FLeft = 0;
    char* FEnd = nullptr;
};

} // namespace octaro::script

// The open blocks of tests and loops while a layer compiles.
#pragma once

#include <cstdint>
#include <vector>

namespace octaro::script {

// Every function created while a block is open counts in it, so a block's length is simply the
// number of functions created since its head: counting at close time keeps deep nesting linear.
class TBlockStack {
public:
    struct TEntry {
        int32_t Head = 0; // function number of the test or loop
        bool Begun = false;
    };

    bool Empty() const { return FEntries.empty(); }
    TEntry& Top() { return FEntries.back(); }
    void Push(int32_t head) { FEntries.push_back({head, false}); }
    // Pops the top block and returns it.
    TEntry Pop() {
        const TEntry top = FEntries.back();
        FEntries.pop_back();
        return top;
    }

private:
    std::vector<TEntry> FEntries;
};

} // namespace octaro::script

// The tables the link builds and the run loop reads: data memory, string pool, data table,
// function lists and object information.
#pragma once

#include "Plugins.h"
#include "Runtime.h"
#include "ScriptHost.h"
#include "library/Generators.h"
#include "library/Handles.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace octaro::script {

class TQuillet;
class TScriptHost;

struct TObjectRTI {
    std::string ObjName;
    std::string InstanceName;
    std::string ParentName;
    std::string ParentInstanceName;
    int32_t MemSize = 0;
};

// Where a function came from, for the message of a fault.
struct TSite {
    const char* Keyword = "";
    TTextPosition Position;
};

struct TCodeList {
    TFunctionList Functions;
    std::vector<TSite> Sites; // one per function
};

// Counts one level of nesting for as long as it lives.
class TNesting {
public:
    explicit TNesting(int& depth) : FDepth(++depth) {}
    ~TNesting() { --FDepth; }
    TNesting(const TNesting&) = delete;
    TNesting& operator=(const TNesting&) = delete;

private:
    int& FDepth;
};

// A fault that ended a run: its message names the fault and the keyword.
class TScriptFault : public std::runtime_error {
public:
    TScriptFault(const std::string& message, const TTextPosition& position)
        : std::runtime_error(message), Position(position) {}
    TTextPosition Position;
};

class TRuntime {
public:
    // The script address of the data memory's first byte; 0 stays the null address.
    static constexpr uint32_t MemoryBase = 0x00010000;

    std::vector<uint8_t> Memory;      // the data memory, with a few spare bytes behind it
    std::vector<std::string> Strings; // the string pool
    std::vector<TData> DataTable;     // one entry per data item, never resized after the link
    std::vector<std::vector<TCodeList>> Lists;    // [object index][sub index]
    std::vector<std::vector<TObjectRTI>> Objects; // [object index][sub index]
    TPlugins Plugins;                             // plug-in objects and their methods
    // The engine and its host, which the debug break and the host calls go to; Clear keeps them.
    TQuillet* Engine = nullptr;
    TScriptHost* Host = nullptr;
    // RND and RNDALT draw from these; the engine reseeds them at every reset
    TGenerators Generators;
    // The loop passes, jumps and calls the run may still take. When they run out the host is
    // asked for more (TScriptHost::MoreSteps), which is where it keeps the window alive and lets
    // the user stop the run; none, and the run stops with a fault. Unlimited after every reset.
    int64_t StepsLeft = INT64_MAX;
    // the files, streams and string lists the script opened; Clear closes them
    TScriptHandles Handles;

    void Clear();
    // Null when no layer filled that entry.
    TCodeList* List(int32_t object, int32_t sub);

    // Runs list (object, sub); throws TScriptFault when a fault stops the run.
    void Run(int32_t object, int32_t sub);

    // An integer item by data index, read by its type; written truncated to the type's width.
    int32_t IntegerItem(size_t index) const;
    void SetIntegerItem(size_t index, int32_t value);
    void SetStringItem(size_t index, const std::string& value);
    // A zeroed block of `size` bytes (none for a negative size) at a script address of its own,
    // beside the data memory and every earlier block, kept until Clear.
    uint32_t AddBlock(int32_t size, uint8_t*& bytes);
    // The `count` bytes at a script address, in the data memory or one block; a run fault when
    // they leave it. Nothing for a count of 0 or less, which reaches no byte.
    uint8_t* Bytes(uint32_t address, int32_t count);
    // The path a file family opens for the script's `name`, or nothing when the host refuses it.
    std::optional<std::string> FilePath(TFileUse use, const std::string& name) const;

    // Frees the block that starts at `at`; a run fault when no live block of ours starts there.
    void FreeBlock(const uint8_t* at);
    // Resizes the block `d` points at the start of, at a new script address (the grown part
    // zeroed), and points `d` at it; every other item aimed into the old block loses its target.
    void ResizeBlock(TData& d, int32_t size);
    // Points `d` at the byte of a script address, bounded by its block; 0 leaves it with no
    // target, any other address outside a live block is a run fault.
    void AimAt(TData& d, uint32_t address);
    // The script address of the byte `at` that `d` reaches (it may be its block's end), 0 when
    // `d`'s block is not live.
    uint32_t ScriptAddress(const TData& d, const uint8_t* at) const;
    // The characters of `s` as a block: the address of the first, 0 when `s` is empty. The block
    // lives while the characters stay where they are, at least as many as now.
    uint32_t AddressOfString(std::string& s);
    // Before `s` is destroyed: its block goes, and every item aimed into it loses its target.
    void ForgetString(const std::string& s);

private:
    // A block of script memory: owned by the engine (GETMEM, the host's blocks) or the
    // characters of a string, live while they stay put.
    struct THandedBlock {
        uint32_t Address = 0;
        size_t Size = 0;
        uint8_t* At = nullptr;
        const std::string* Owner = nullptr;
        std::unique_ptr<uint8_t, decltype(&std::free)> Bytes{nullptr, &std::free};
        bool Live() const {
            return !Owner ||
                   (reinterpret_cast<const uint8_t*>(Owner->data()) == At && Owner->size() >= Size);
        }
    };
    // the address a block of `size` bytes would get next; a run fault when none is left
    uint32_t NextAddress(size_t size) const;
    uint32_t Place(THandedBlock block);
    std::vector<THandedBlock>::iterator BlockAt(uint32_t address);
    std::vector<THandedBlock>::iterator OwnedBlockStarting(const uint8_t* at);
    // every item whose bounds lie in [lo, hi] loses its target
    void DetachItems(const uint8_t* lo, const uint8_t* hi);

    // A loop whose block runs: its head, its block's last position and the passes still to run
    // after this one (-1 for a conditional loop, which asks its head again).
    struct TBlockFrame {
        int32_t Head;
        int32_t Last;
        int64_t Passes;
    };
    // A caller: its list and where it goes on, and the loop blocks it had open.
    struct TCallFrame {
        TCodeList* List;
        int32_t Object, Sub;
        int32_t Return;
        size_t Blocks;
    };
    // Where a run stands: the current list and position, the innermost block's last position,
    // and the open loops and calls.
    struct TRunState {
        TRunState(TCodeList* list, int32_t object, int32_t sub)
            : List(list), Object(object), Sub(sub) {}
        TCodeList* List;
        int32_t Object, Sub;
        int32_t Q = 0;
        int32_t Last = -1;
        std::vector<TBlockFrame> Blocks;
        std::vector<TCallFrame> Calls;
        int32_t InnermostLast() const;
    };

    Q2_INLINE void CountStep() {
        if (--StepsLeft < 0) [[unlikely]]
            StepsOut();
    }
    [[gnu::cold, gnu::noinline]] void StepsOut();
    void RunLists(TRunState& s);
    bool RunRanges(TRunState& s);
    void EndPass(TRunState& s);
    void RunSimpleLoop(TCodeList& list, int32_t& at);
    bool Step(TRunState& s, TFunction& f);
    [[noreturn]] static void Locate(const TCodeList& list, int32_t p, const char* message);
    bool Call(TRunState& s, const TFunction& f, int32_t object, int32_t sub, size_t references);
    void PassParameters(const TFunction& call, size_t references);
    int32_t Value(const TArgRef& argument) const;

    int FNativeDepth = 0;              // runs nested by plug-in callbacks
    std::vector<THandedBlock> FBlocks; // by rising address
    uint64_t FNextAddress = 0;         // a freed block's addresses are never handed out again
};

// a handle never reads as a script address
static_assert(THandleTable<TStringList>::MaxHandle < TRuntime::MemoryBase);

} // namespace octaro::script

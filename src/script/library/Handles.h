// The files, memory streams and string lists a script opens, each kind in a table of its own.
// A handle is a small number (1 up to 65535), below the first script address, so a handle
// never reads as an address of script memory nor one as the other.
#pragma once

#include "platform/File.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace octaro::script {

// A file opened by FILEOPEN or FILECREATE, with the position its reads and writes go on from.
struct TScriptFile {
    TFile File;
    int64_t Position = 0;

    // Up to `count` bytes at the position; the number moved.
    int64_t Read(void* bytes, size_t count);
    int64_t Write(const void* bytes, size_t count);
    int64_t Size() const { return File.Size(); }
};

// A memory stream: its bytes and a position that may lie past their end.
struct TMemoryStream {
    // a string, so that its bytes can be handed to the script as a block of its own
    std::string Bytes;
    int64_t Position = 0;

    int64_t Read(void* bytes, size_t count);
    int64_t Write(const void* bytes, size_t count);
    int64_t Size() const { return int64_t(Bytes.size()); }
    void SetSize(int64_t size);
};

using TStringList = std::vector<std::string>;

// Handles of one kind: handle h is slot h - 1; a freed slot is handed out again.
template <class T>
class THandleTable {
public:
    static constexpr int32_t MaxHandle = 0xFFFF;

    // `deadText` is the fault of a handle that is not live.
    explicit THandleTable(const char* deadText) : FDeadText(deadText) {}

    // The new object's handle; a run fault when every handle is taken.
    int32_t Add(std::unique_ptr<T> item);
    // The live object of `handle`, or null.
    T* Find(int32_t handle) const {
        if (handle < 1 || size_t(handle) > FItems.size()) return nullptr;
        return FItems[size_t(handle) - 1].get();
    }
    // The live object of `handle`; a run fault when it is not live.
    T& Live(int32_t handle) const;
    // Frees the object; false when the handle was not live.
    bool Remove(int32_t handle);
    void Clear() {
        FItems.clear();
        FLive = 0;
    }

private:
    const char* FDeadText;
    std::vector<std::unique_ptr<T>> FItems;
    size_t FLive = 0; // without a gap, a new handle goes at the end without a search
};

class TScriptHandles {
public:
    THandleTable<TScriptFile> Files{"File handle is not open"};
    THandleTable<TMemoryStream> Streams{"Stream handle is not open"};
    THandleTable<TStringList> Lists{"String list handle is not open"};

    // The live object of a handle; a run fault naming the kind when it is not live.
    TScriptFile& File(int32_t handle) const { return Files.Live(handle); }
    TMemoryStream& Stream(int32_t handle) const { return Streams.Live(handle); }
    TStringList& List(int32_t handle) const { return Lists.Live(handle); }

    // Closes every file and frees every stream and list a run left behind.
    void Clear();
};

} // namespace octaro::script

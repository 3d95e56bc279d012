// What files and memory streams share: typed reads and writes at a position, buffers of script
// memory, seeking and the size. Each family is one template over the kind of channel.
#pragma once

#include "FamilyRegistry.h"
#include "RuntimeFunction.h"
#include "TypeAccess.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace octaro::script::channels {

enum TChannelKind { ckFile, ckStream };

template <int K>
Q2_INLINE auto& Channel(TRuntime& runtime, const TArgRef& handle) {
    if constexpr (K == ckFile)
        return runtime.Handles.File(Get<tcSINT32>(handle));
    else
        return runtime.Handles.Stream(Get<tcSINT32>(handle));
}

// Bytes up to and including the first 0 byte, or to the end: the 0 byte stays in the string.
template <class C>
std::string ReadString(C& channel) {
    std::string text;
    for (char b; channel.Read(&b, 1) == 1;) {
        text += b;
        if (b == 0) break;
    }
    return text;
}

// B's element as raw bytes of its width; a STRING up to its 0 byte.
template <int K, uint8_t B>
class TChannelRead final : public TRuntimeFunction {
public:
    TChannelRead() : TRuntimeFunction(fkPlain, 2) {}
    void Execute() override {
        auto& channel = Channel<K>(*Runtime, Args[0]);
        if constexpr (B == tcSTRING)
            StringAt<B>(Args[1]) = ReadString(channel);
        else
            // a short read leaves the rest of the element as it was
            channel.Read(Place<B>(Args[1]), sizeof(TValue<B>));
    }
};

// A STRING goes out with a 0 byte after it.
template <int K, uint8_t B>
class TChannelWrite final : public TRuntimeFunction {
public:
    TChannelWrite() : TRuntimeFunction(fkPlain, 2) {}
    void Execute() override {
        auto& channel = Channel<K>(*Runtime, Args[0]);
        if constexpr (B == tcSTRING) {
            const std::string& text = StringAt<B>(Args[1]);
            channel.Write(text.c_str(), text.size() + 1);
        } else {
            const TValue<B> v = Get<B>(Args[1]);
            channel.Write(&v, sizeof v);
        }
    }
};

// Handle, script address, count; nothing moves for a count of 0 or less.
template <int K, bool Write>
class TChannelBuffer final : public TRuntimeFunction {
public:
    TChannelBuffer() : TRuntimeFunction(fkPlain, 3) {}
    void Execute() override {
        auto& channel = Channel<K>(*Runtime, Args[0]);
        const int32_t count = Get<tcSINT32>(Args[2]);
        uint8_t* bytes = Runtime->Bytes(uint32_t(Get<tcSINT32>(Args[1])), count);
        if (!bytes) return;
        if constexpr (Write)
            channel.Write(bytes, size_t(count));
        else
            channel.Read(bytes, size_t(count));
    }
};

// The new position from an origin (0 the start, 1 the position, 2 the end); a seek to an
// unknown origin or before the start leaves the position where it was.
template <class C>
void Seek(C& channel, int64_t offset, int64_t origin, int64_t limit) {
    if (origin < 0 || origin > 2) return;
    const int64_t base = origin == 0 ? 0 : origin == 1 ? channel.Position : channel.Size();
    const int64_t to = base + offset;
    if (to >= 0 && to <= limit) channel.Position = to;
}

template <int K, uint8_t B, uint8_t C>
class TChannelSeek final : public TRuntimeFunction {
public:
    TChannelSeek() : TRuntimeFunction(fkPlain, 3) {}
    void Execute() override {
        // streams keep 32-bit positions, files 64-bit ones
        constexpr int64_t limit = K == ckFile ? INT64_MAX / 2 : INT32_MAX;
        Seek(Channel<K>(*Runtime, Args[0]), int64_t(Get<B>(Args[1])), int64_t(Get<C>(Args[2])),
             limit);
    }
};

// The low 32 bits of the size.
template <int K, uint8_t D>
class TChannelSize final : public TRuntimeFunction {
public:
    TChannelSize() : TRuntimeFunction(fkPlain, 2) {}
    void Execute() override {
        const int64_t size = Channel<K>(*Runtime, Args[0]).Size();
        Put<D>(Args[1], TValue<D>(uint32_t(size)));
    }
};

} // namespace octaro::script::channels

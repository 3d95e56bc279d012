// GETMEM, FREEMEM, REALLOCMEM, FILLMEM and COPYMEM: blocks of the block map and the bytes in them.
#include "Memory.h"

#include <algorithm>

namespace octaro::script {

namespace memory {
namespace {

template <uint8_t A, uint8_t D>
class TGetMem final : public TRetargetFunction {
public:
    TGetMem() : TRetargetFunction(fkPlain, 2) {}
    void Execute() override {
        const int32_t size = BlockSize(Get<A>(Args[0]));
        uint8_t* at = nullptr;
        Runtime->AddBlock(size, at);
        Args[1].Data->Retarget(at, at, at + size);
    }
};

template <uint8_t A, uint8_t D>
class TFreeMem final : public TRetargetFunction {
public:
    TFreeMem() : TRetargetFunction(fkPlain, 2) {}
    void Execute() override {
        (void)Get<A>(Args[0]);
        Runtime->FreeBlock(Args[1].Data->Address);
    }
};

template <uint8_t A, uint8_t D>
class TReallocMem final : public TRetargetFunction {
public:
    TReallocMem() : TRetargetFunction(fkPlain, 2) {}
    void Execute() override { Runtime->ResizeBlock(*Args[1].Data, BlockSize(Get<A>(Args[0]))); }
};

template <uint8_t B>
class TFillMem final : public TFunction {
public:
    TFillMem() : TFunction(fkPlain, 3) {}
    void Execute() override {
        const uint8_t value = Get<tcUINT8>(Args[0]);
        const int64_t count = Get<B>(Args[1]);
        if (uint8_t* to = Span(Args[2], 4, count)) std::memset(to, value, size_t(count));
    }
};

template <uint8_t B>
class TCopyMem final : public TFunction {
public:
    TCopyMem() : TFunction(fkPlain, 3) {}
    void Execute() override {
        const int64_t count = Get<B>(Args[1]);
        const uint8_t* from = Span(Args[0], 4, count);
        if (uint8_t* to = Span(Args[2], 4, count)) std::memmove(to, from, size_t(count));
    }
};

// size any integer type, destination any type but STRING
template <template <uint8_t, uint8_t> class F, uint8_t Last>
constexpr auto BlockTable() {
    return MemberTable<48>([](auto i) {
        constexpr uint8_t a = i / 8, d = i % 8, last = Last ? Last : (d == tcSINT32 ? 5 : 4);
        return Named<F<a, d>, a, d, a, last>();
    });
}

} // namespace
} // namespace memory

void RegisterMemory(TFamilyRegistry& r) {
    using namespace memory;
    // the members ending in 5 take a SINT32 destination, those ending in 4 all others
    static constexpr auto getMem = BlockTable<TGetMem, 0>();
    static constexpr auto freeMem = BlockTable<TFreeMem, 0>();
    static constexpr auto reallocMem = BlockTable<TReallocMem, tcUINT32>();
    r.AddTable(kwGETMEM, "TGetMem", getMem);
    r.AddTable(kwFREEMEM, "TFreeMem", freeMem);
    r.AddTable(kwREALLOCMEM, "TReallocMem", reallocMem);
    // a UINT8 value or a SINT32 source, any integer count, a SINT32 destination
    static constexpr auto fill =
        MemberTable<6>([](auto b) { return Member<TFillMem<b>, tcUINT8, uint8_t(b), tcSINT32>(); });
    static constexpr auto copy = MemberTable<6>(
        [](auto b) { return Member<TCopyMem<b>, tcSINT32, uint8_t(b), tcSINT32>(); });
    r.AddTable(kwFILLMEM, "TFillMem", fill);
    r.AddTable(kwCOPYMEM, "TCopyMem", copy);
}

} // namespace octaro::script

// FOR and the WHILE loops.
#include "Comparisons.h"

namespace octaro::script {

namespace {

// The count is fixed here: the run loop runs the block Result + 1 times.
template <uint8_t A, uint8_t B>
class TFor final : public TFunction {
public:
    TFor() : TFunction(fkCountedLoop, 2) {}
    void Execute() override {
        Result = int32_t(uint32_t(Get<B>(Args[1])) - uint32_t(Get<A>(Args[0])));
    }
};

} // namespace

void RegisterLoops(TFamilyRegistry& r) {
    static constexpr auto fors = MemberTable<36>([](auto i) {
        constexpr uint8_t a = i / 6, b = i % 6;
        return Member<TFor<a, b>, a, b>();
    });
    r.AddTable(kwFOR, "TFor", fors);
    RegisterLoopRelations(r);
    RegisterLoopRanges(r);
}

} // namespace octaro::script

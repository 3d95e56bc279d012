// The members of AND, OR and NOT.
#include "Bits.h"

namespace octaro::script::bits {

void RegisterAndOrNot(TFamilyRegistry& r) {
    AddFamily<TBitAnd>(r, kwAND, "TAnd");
    AddFamily<TBitOr>(r, kwOR, "TOr");
    static constexpr auto nots = MemberTable<36>([](auto i) {
        constexpr uint8_t a = i / 6, d = i % 6;
        return Member<TNot<a, d>, a, d>();
    });
    r.AddTable(kwNOT, "TNot", nots);
}

} // namespace octaro::script::bits

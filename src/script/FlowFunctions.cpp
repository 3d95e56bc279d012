/*
 * Implements GOTO's jump length, the binders that pass a call's arguments into parameter slots,
 * the four object-name functions and the registration of the flow keywords. ChooseBinder reads one
 * table built on its first call. The table holds 81 value binders at argument type × 9 + parameter
 * type, null where Convertible refuses the pair, and 9 reference binders indexed by argument type
 * alone.
 */
#include "FlowFunctions.h"

#include "library/Domains.h"
#include "library/FamilyRegistry.h"
#include "library/RuntimeFunction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace octaro::script {

void ThrowFault(const char* message) {
    throw TRunFault(message);
}

void TGoto::Execute() {
    // a distance below the lowest SINT32 is still a jump before the list, and faults as one
    const int64_t distance = int64_t(Get<tcSINT32>(Args[0])) - BlockLength;
    // Example: a label holding 3 in a TGoto whose BlockLength is 10 gives Result -7. A label of
    // INT32_MIN with BlockLength 5 gives a 64-bit distance below INT32_MIN, which the max clamps
    // instead of letting it wrap.
    Result = int32_t(std::max<int64_t>(distance, INT32_MIN));
}

namespace {

// A reference parameter works on the caller's element until it is bound again.
template <uint8_t T>
void BindReference(const TArgRef& argument, const TArgRef& parameter) {
    Bind(*parameter.Data, argument, ElementBytes(T));
}

template <uint8_t A, uint8_t P>
void CopyValue(const TArgRef& argument, const TArgRef& parameter) {
    if constexpr (A == P) {
        Put<P>(parameter, Get<A>(argument));
    } else if constexpr (A == tcCHAR && P == tcSTRING) {
        Put<P>(parameter, std::string(1, char(Get<A>(argument))));
    } else if constexpr (A == tcSTRING && P == tcCHAR) {
        const std::string& s = StringAt<A>(argument);
        Put<P>(parameter, s.empty() ? uint8_t(0) : uint8_t(s[0]));
    } else if constexpr (A == tcFLOAT32) {
        // a real value passed to an integer parameter keeps its integer part
        const float v = Get<A>(argument);
        CheckNumber(v);
        // The negated comparison is also true for NaN, so NaN faults here, as do infinities and
        // magnitudes from 9.2e18 up. This keeps the int64_t cast below within range, since
        // INT64_MAX is about 9.22e18.
        if (!(std::fabs(v) < 9.2e18f)) ThrowFault("Invalid floating point operation");
        // The int64_t cast truncates toward zero, so 2.9 gives 2 and -2.9 gives -2, before
        // FromInteger fits the result to the parameter type.
        Put<P>(parameter, FromInteger<P>(int64_t(v)));
    } else {
        Put<P>(parameter, Store<P>(Get<A>(argument)));
    }
}

// Only strings restrict pairs: a STRING on either side pairs only with STRING or CHAR, and every
// pair of other codes converts.
constexpr bool Convertible(uint8_t a, uint8_t p) {
    const bool textA = a == tcSTRING, textP = p == tcSTRING;
    if (textA || textP) return a == p || a == tcCHAR || p == tcCHAR;
    return true;
}

struct TBinderTable {
    std::array<TParamBinder, 81> Values{};
    std::array<TParamBinder, 9> References{};
};

TBinderTable MakeBinders() {
    TBinderTable t;
    ForEachIndex<81>([&](auto i) {
        constexpr uint8_t a = i / 9, p = i % 9;
        // if constexpr keeps refused pairs from being compiled at all. Index i is a × 9 + p, so
        // entry 20 is type 2 into type 2.
        if constexpr (Convertible(a, p)) t.Values[i] = &CopyValue<a, p>;
    });
    ForEachIndex<9>([&](auto a) { t.References[a] = &BindReference<a>; });
    return t;
}

} // namespace

TParamBinder ChooseBinder(uint8_t argumentType, uint16_t parameterStructType) {
    static const TBinderTable table = MakeBinders();
    const uint8_t p = TypeOf(parameterStructType);
    if (argumentType > tcSTRING || p > tcSTRING) return nullptr;
    if (StructureOf(parameterStructType) == stPOINTER) {
        // a reference never lets a string slot be read as bytes or the reverse
        if ((argumentType == tcSTRING) != (p == tcSTRING)) return nullptr;
        // The parameter's own type does not pick this binder. The argument's type alone sets the
        // element width, so a numeric argument binds to any numeric pointer parameter.
        return table.References[argumentType];
    }
    return table.Values[size_t(argumentType * 9 + p)];
}

namespace {

// One name of the object information entry [A][B] into the STRING destination.
template <std::string TObjectRTI::*Name>
class TObjName final : public TRuntimeFunction {
public:
    TObjName() : TRuntimeFunction(fkPlain, 3) {}
    void Execute() override {
        const int32_t object = Get<tcSINT32>(Args[0]), sub = Get<tcSINT32>(Args[1]);
        const auto& objects = Runtime->Objects;
        // Negative indexes are checked before the size_t casts, which would otherwise turn them
        // into huge values.
        if (object < 0 || size_t(object) >= objects.size() || sub < 0 ||
            size_t(sub) >= objects[size_t(object)].size())
            ThrowFault("No object at that index");
        StringAt<tcSTRING>(Args[2]) = objects[size_t(object)][size_t(sub)].*Name;
    }
};

} // namespace

void RegisterFlow(TFamilyRegistry& r) {
    r.Add(kwGETOBJNAME, "558", "TGetObjName", "58", &Make<TObjName<&TObjectRTI::ObjName>>);
    r.Add(kwGETOBJINSTANCENAME, "558", "TGetObjInstanceName", "58",
          &Make<TObjName<&TObjectRTI::InstanceName>>);
    r.Add(kwGETPARENTINSTANCENAME, "558", "TGetParentInstanceName", "58",
          &Make<TObjName<&TObjectRTI::ParentInstanceName>>);
    r.Add(kwGETPARENTNAME, "558", "TGetParentName", "58", &Make<TObjName<&TObjectRTI::ParentName>>);
    r.AddAny(kwDUMMYENDBLOCK, "TDummy", &Make<TDummy>);
    r.AddAny(kwBREAK, "TBreak", &Make<TJump>);
    r.AddAny(kwCONTINUE, "TContinue", &Make<TJump>);
    r.AddAny(kwEXIT, "TExit", &Make<TJump>);
    r.Add(kwGOTO, "5", "TGoto", "", &Make<TGoto>);
    r.AddAny(kwCALLOBJ, "TCallObj", &Make<TCallObj>);
    r.AddAny(kwCALLSUB, "TCallSub", &Make<TCallSub>);
    r.AddAny(kwCALLOBJSUB, "TCallObjSub", &Make<TCallObjSub>);
    r.Add(kwDEBUGBREAK, "000", "TDbg", &Make<TDbg>);
    r.Add(kwDEBUGBREAK, "111", "TDbg", &Make<TDbg>);
    r.Add(kwDEBUGBREAK, "555", "TDbg", &Make<TDbg>);
}

} // namespace octaro::script

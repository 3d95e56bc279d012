// The call classes of CALLPLGPROC and CALLHOSTPROC: one template over the parameter layout, one
// member per signature code.
#include "FamilyRegistry.h"
#include "PlugCalls.h"
#include "ScriptHost.h"
#include "TypeAccess.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace octaro::script {

namespace {

// The kind of value the plugin procedure returns. None means the statement has no destination
// word, and String makes the procedure take a char** out-parameter before the instance pointer.
enum class TPlugResult { None, Integer, Float, String };

// Each index of an index sequence maps to int32_t here, and to const char* below, so expanding
// I... and J... spells out N integer and S string parameters in the function-pointer type.
template <size_t>
using TIntParam = int32_t;
template <size_t>
using TStrParam = const char*;

// Every type code up to tcCHAR counts as numeric, so a CHAR word is accepted wherever an integer
// parameter or result is.
constexpr bool IsNumeric(uint16_t word) {
    return TypeOf(word) <= tcCHAR;
}

// N integer parameters, then S string parameters, then the result R.
template <size_t N, size_t S, TPlugResult R>
class TPlugCall final
    : public std::conditional_t<S != 0 || R == TPlugResult::String, TCallPlgProcStr, TCallPlgProc> {
public:
    static constexpr size_t First = 2; // after the handle and the method index
    static constexpr size_t Destination = First + N + S;

    bool Fits(std::span<const uint16_t> words) const override {
        // The word count must be exact: handle, method index, N integers, S strings, plus one
        // destination word when there is a result. For N=2, S=1, Integer: Destination is 5, so
        // exactly 6 words fit.
        if (words.size() != Destination + (R == TPlugResult::None ? 0 : 1)) return false;
        // Integer parameters occupy words First to First+N-1.
        for (size_t i = First; i < First + N; ++i)
            if (!IsNumeric(words[i])) return false;
        // String parameters follow the integers and end just before the destination.
        for (size_t i = First + N; i < Destination; ++i)
            if (TypeOf(words[i]) != tcSTRING) return false;
        if constexpr (R != TPlugResult::None) {
            const uint16_t d = words[Destination];
            // a constant may be a literal that other statements share
            if (StructureOf(d) == stCONST) return false;
            // A String result needs a STRING destination; Integer and Float results take any
            // numeric one.
            return R == TPlugResult::String ? TypeOf(d) == tcSTRING : IsNumeric(d);
        }
        return true;
    }

    void Execute() override {
        const auto& args = this->Args;
        // The handle selects the plugin instance; the method index in args[1] is not read here,
        // since Target.Proc already holds the resolved procedure.
        const int32_t handle = Get<tcSINT32>(args[0]);
        std::array<int32_t, N> ints{};
        for (size_t i = 0; i < N; ++i)
            ints[i] = Get<tcSINT32>(args[First + i]);
        // copies: a host callback inside the call may change the script's strings
        std::array<std::string, S> texts;
        for (size_t i = 0; i < S; ++i)
            texts[i] = StringAt<tcSTRING>(args[First + N + i]);
        // Only void calls with integer-only parameters go through the host's Dispatch when a host
        // is set; the plugin procedure is then not called directly at all.
        if constexpr (R == TPlugResult::None && S == 0) {
            if (this->Target.Host) {
                this->Target.Host->Dispatch(*this->Target.Engine, std::span<const int32_t>(ints));
                // A fault recorded while the host ran is raised here as a script fault, before the
                // statement returns.
                this->Target.Plugins->RethrowPendingFault();
                return;
            }
        }
        void* self = this->Target.Plugins->Instance(handle);
        // The two index sequences expand the arrays into separate call arguments, integers first,
        // then strings.
        Invoke(self, ints, texts, std::make_index_sequence<N>{}, std::make_index_sequence<S>{});
        this->Target.Plugins->RethrowPendingFault();
    }

private:
    template <size_t... I, size_t... J>
    void Invoke(void* self, const std::array<int32_t, N>& ints,
                const std::array<std::string, S>& texts, std::index_sequence<I...>,
                std::index_sequence<J...>) {
        // An empty string is passed as a null pointer. Otherwise the pointer aims into the local
        // copy in texts, which outlives the call.
        const auto text = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
        const QuilletMethod proc = this->Target.Proc;
        if constexpr (R == TPlugResult::None) {
            using F = void (*)(void*, TIntParam<I>..., TStrParam<J>...);
            // The cast must match the procedure's real signature; Fits only checked the script's
            // words, not the procedure.
            reinterpret_cast<F>(proc)(self, ints[I]..., text(texts[J])...);
        } else if constexpr (R == TPlugResult::Integer) {
            using F = int32_t (*)(void*, TIntParam<I>..., TStrParam<J>...);
            const int32_t r = reinterpret_cast<F>(proc)(self, ints[I]..., text(texts[J])...);
            // Put<tcSINT32> writes into the destination word, which Fits let be any numeric type.
            Put<tcSINT32>(this->Args[Destination], r);
        } else if constexpr (R == TPlugResult::Float) {
            using F = float (*)(void*, TIntParam<I>..., TStrParam<J>...);
            const float r = reinterpret_cast<F>(proc)(self, ints[I]..., text(texts[J])...);
            Put<tcFLOAT32>(this->Args[Destination], r);
        } else {
            using F = void (*)(char**, void*, TIntParam<I>..., TStrParam<J>...);
            // Starting at null means a procedure that leaves the out-parameter untouched yields an
            // empty string.
            char* r = nullptr;
            reinterpret_cast<F>(proc)(&r, self, ints[I]..., text(texts[J])...);
            // The returned text is released with std::free once this scope ends, even if the
            // assignment throws, so the procedure must allocate it in a way std::free can release.
            const std::unique_ptr<char, decltype(&std::free)> owned(r, &std::free);
            StringAt<tcSTRING>(this->Args[Destination]) = r ? r : "";
        }
    }
};

// "PP44", "FF48_8": a 4 per integer, an 8 per string, the result after "_".
std::string ClassName(size_t ints, size_t strings, TPlugResult result) {
    // Indexed by the enum's order: None gives no suffix, Integer "_4", Float "_6", String "_8".
    // For example, ClassName(2, 1, Integer) builds "TCallPlgProcFF448_4".
    static constexpr const char* Results[] = {"", "_4", "_6", "_8"};
    return std::string("TCallPlgProc") + (result == TPlugResult::None ? "PP" : "FF") +
           std::string(ints, '4') + std::string(strings, '8') + Results[size_t(result)];
}

// Codes first, first + 1, ... take 0, 1, ... integer parameters.
template <TPlugResult R, size_t S, size_t... N>
void AddRange(TFamilyRegistry& r, int32_t first, std::index_sequence<N...>) {
    (r.AddPlugCall(first + int32_t(N), ClassName(N, S, R), &Make<TPlugCall<N, S, R>>), ...);
}

} // namespace

// Each signature code picks one TPlugCall. Code 23, for instance, falls in the range from 20, so
// N=3 and it gives TPlugCall<3, 0, Integer>, named "TCallPlgProcFF444_4".
void RegisterPlugCalls(TFamilyRegistry& r) {
    using enum TPlugResult;
    // Codes 0 to 8 are void calls with 0 to 8 integers; the ranges below start at multiples of 20.
    AddRange<None, 0>(r, 0, std::make_index_sequence<9>{});
    AddRange<Integer, 0>(r, 20, std::make_index_sequence<8>{});
    AddRange<Float, 0>(r, 40, std::make_index_sequence<8>{});
    AddRange<None, 1>(r, 60, std::make_index_sequence<5>{});
    AddRange<None, 2>(r, 80, std::make_index_sequence<5>{});
    AddRange<Integer, 1>(r, 100, std::make_index_sequence<5>{});
    AddRange<Float, 1>(r, 120, std::make_index_sequence<5>{});
    // Code 140 is the string result with no parameters, and codes 141 to 145 add one string after
    // 0 to 4 integers.
    r.AddPlugCall(140, ClassName(0, 0, String), &Make<TPlugCall<0, 0, String>>);
    AddRange<String, 1>(r, 141, std::make_index_sequence<5>{});
}

} // namespace octaro::script

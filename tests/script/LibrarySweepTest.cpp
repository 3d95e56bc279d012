// Every registered member of the families that compute from their arguments, run on the edge
// values of its argument types and compared with the reference. The members come from
// the registry, so a member added there is swept without a word here.
#include "LibraryBench.h"
#include "LibraryReference.h"
#include "library/FamilyRegistry.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace octaro::script::test {

void PrintTo(const TFamilyReference& family, std::ostream* os) {
    *os << FuncRefs[family.Keyword].Name;
}

namespace {

std::string Digits(const TTypeCodes& codes, size_t count) {
    const uint8_t all[3] = {codes.A, codes.B, codes.C};
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += char('0' + all[i]);
    return text;
}

bool Same(const TArgValue& got, const TArgValue& want, uint8_t type) {
    if (type == tcSTRING) return got.Text == want.Text;
    return got.Number == want.Number || (std::isnan(got.Number) && std::isnan(want.Number));
}

std::string Shown(const TArgValue& v, uint8_t type) {
    if (type == tcSTRING) return "'" + v.Text + "'";
    std::ostringstream out;
    out.precision(17);
    out << v.Number;
    return out.str();
}

// What running a member left behind, in the reference's terms.
struct TRun {
    std::optional<std::string> Fault;
    TArgValue Value;
    std::array<TArgValue, 3> After; // every argument after the run
};

class TMemberSweep {
public:
    TMemberSweep(const TFamilyReference& family, const TTypeCodes& codes)
        : FFamily(family), FCount(FuncRefs[family.Keyword].ArgCount),
          FCodes(Digits(codes, FCount)) {}

    // The first combination of edge values on which the member and the reference differ, or
    // nothing.
    std::optional<std::string> FirstDifference() {
        TCall call;
        for (size_t i = 0; i < FCount; ++i)
            call.Types[i] = uint8_t(FCodes[i] - '0');
        return Sweep(call, 0);
    }

private:
    // Tries every edge value in argument `i` and the ones after it; a destination only written
    // keeps one value.
    std::optional<std::string> Sweep(TCall& call, size_t i) {
        if (i == FCount) return Compare(call);
        if (i + 1 == FCount && IsWrittenOnly()) return Sweep(call, i + 1);
        for (const TArgValue& v : EdgeValues(call.Types[i])) {
            call.In[i] = v;
            if (auto difference = Sweep(call, i + 1)) return difference;
        }
        return std::nullopt;
    }

    bool IsWrittenOnly() const {
        return FuncRefs[FFamily.Keyword].LastIsDestination && !FFamily.ReadsDestination;
    }

    TRun Run(const TCall& call) const {
        TBench bench(FCodes);
        auto f = TFamilyRegistry::Instance().Create(FFamily.Keyword,
                                                    {call.Types[0], call.Types[1], call.Types[2]});
        for (size_t i = 0; i < FCount; ++i) {
            f->Args[i] = bench.Ref(i);
            if (call.Types[i] == tcSTRING)
                bench.WriteText(i, call.In[i].Text);
            else
                bench.Write(i, call.In[i].Number);
        }
        // a destination the member only writes starts as a pattern no edge value has
        if (IsWrittenOnly() && call.Types[FCount - 1] == tcSTRING) bench.WriteText(FCount - 1, "~");
        if (IsWrittenOnly() && call.Types[FCount - 1] != tcSTRING) bench.Fill(FCount - 1, 0xA5);
        TRun run;
        try {
            f->Execute();
        } catch (const TRunFault& e) {
            run.Fault = e.what();
        }
        for (size_t i = 0; i < FCount; ++i)
            run.After[i] = call.Types[i] == tcSTRING ? TArgValue{0, bench.ReadText(i)}
                                                     : TArgValue{bench.Read(i), {}};
        run.Value = f->Kind == fkPlain ? run.After[FCount - 1] : TArgValue{double(f->Result), {}};
        return run;
    }

    std::optional<std::string> Compare(const TCall& call) const {
        std::optional<std::string> fault;
        TArgValue want;
        try {
            want = FFamily.Compute(call);
        } catch (const TExpectedFault& e) {
            fault = e.Message;
        }
        const TRun run = Run(call);
        const bool plain = FuncRefs[FFamily.Keyword].LastIsDestination;
        const uint8_t resultType = plain ? call.Types[FCount - 1] : tcSINT32;
        std::string problem;
        if (run.Fault != fault)
            problem =
                "fault " + run.Fault.value_or("none") + ", expected " + fault.value_or("none");
        else if (!fault && !Same(run.Value, want, resultType))
            problem = Shown(run.Value, resultType) + ", expected " + Shown(want, resultType);
        // operands are read, never written
        for (size_t i = 0; i + (plain ? 1 : 0) < FCount && problem.empty(); ++i)
            if (!Same(run.After[i], call.In[i], call.Types[i]))
                problem = "argument " + std::to_string(i) + " changed";
        if (problem.empty()) return std::nullopt;
        std::string inputs;
        for (size_t i = 0; i < FCount; ++i) {
            const bool unread = i + 1 == FCount && IsWrittenOnly();
            inputs += (i ? ", " : "") + (unread ? "_" : Shown(call.In[i], call.Types[i]));
        }
        return std::string(FuncRefs[FFamily.Keyword].Name) + " " + FCodes + " (" + inputs +
               "): " + problem;
    }

    const TFamilyReference& FFamily;
    size_t FCount;
    std::string FCodes;
};

class LibrarySweep : public ::testing::TestWithParam<TFamilyReference> {};

TEST_P(LibrarySweep, EveryMemberMatchesTheReferenceOnEdgeValues) {
    const TFamilyReference& family = GetParam();
    const auto members = TFamilyRegistry::Instance().MemberCodes(family.Keyword);
    ASSERT_FALSE(members.empty()) << "no members registered";
    // one difference per member, the first few told in full
    size_t differing = 0;
    for (const TTypeCodes& codes : members) {
        const auto difference = TMemberSweep(family, codes).FirstDifference();
        if (difference && ++differing <= 8) ADD_FAILURE() << *difference;
    }
    EXPECT_EQ(differing, 0u) << "members that differ from the reference, of " << members.size();
}

INSTANTIATE_TEST_SUITE_P(Families, LibrarySweep, ::testing::ValuesIn(FamilyReferences()),
                         [](const auto& row) {
                             return std::string(FuncRefs[row.param.Keyword].Name);
                         });

// Typed members that compute no value: jumps and breaks the run loop acts on, and a random pull.
// Checksums read script memory through the block map, random numbers draw from the run's
// generators: neither is arithmetic on their arguments a reference could repeat.
// Dialogs ask the host, which the sweep has none of; the object names read the linked script's
// object information; files, memory streams and string lists live behind handles of the run.
// The memory and pointer families hand out blocks, re-target items and give script addresses.
// Their golden scripts try them all.
constexpr TKeyword NotSwept[] = {
    kwGOTO, kwDEBUGBREAK, kwIFPULLPROB, kwCRC32, kwMD5, kwRND, kwRNDALT,
    // dialogs and object names
    kwSHOWSTR, kwMODALSHOWSTR, kwOPENDIALOG, kwSAVEDIALOG, kwSELECTDIR, kwINPUTQUERY, kwGETOBJNAME,
    kwGETOBJINSTANCENAME, kwGETPARENTINSTANCENAME, kwGETPARENTNAME,
    // files, memory streams and string lists
    kwFILEOPEN, kwFILECREATE, kwFILEDELETE, kwFILEEXISTS, kwFILECLOSE, kwFILEREAD, kwFILEWRITE,
    kwFILEREADBUFF, kwFILEWRITEBUFF, kwFILESEEK, kwFILESIZEGET, kwSTREAMCREATE, kwSTREAMCLOSE,
    kwSTREAMREAD, kwSTREAMWRITE, kwSTREAMREADBUFF, kwSTREAMWRITEBUFF, kwSTREAMSEEK, kwSTREAMSIZEGET,
    kwSTREAMSIZESET, kwSTREAMADDRESSGET, kwSTREAMLOADFROMFILE, kwSTREAMSAVETOFILE,
    kwSTRINGLISTCREATE, kwSTRINGLISTCLOSE, kwSTRINGLISTADD, kwSTRINGLISTCLEAR, kwSTRINGLISTSORT,
    kwSTRINGLISTITEMGET, kwSTRINGLISTITEMSET, kwSTRINGLISTFIND, kwSTRINGLISTDELETE,
    kwSTRINGLISTITEMCOUNT, kwSTRINGLISTSTREAMSAVE, kwSTRINGLISTSTREAMLOAD,
    // memory and pointers
    kwGETMEM, kwFREEMEM, kwREALLOCMEM, kwFILLMEM, kwCOPYMEM, kwASSIGNPT, kwMOVPT, kwSETPTADDR,
    kwGETVARADDR, kwGETVARSZ, kwSTRADDR};

TEST(LibrarySweepCoverage, LeavesOutOnlyFamiliesThatReachTheRun) {
    // a family registered without a reference would go unswept
    const auto references = FamilyReferences();
    for (size_t k = 0; k < KeywordCount; ++k) {
        const auto is = [k](TKeyword keyword) { return keyword == k; };
        const bool swept = std::any_of(references.begin(), references.end(),
                                       [&](const auto& r) { return is(r.Keyword); });
        if (TFamilyRegistry::Instance().MemberCount(int(k)) > 0 &&
            !std::ranges::any_of(NotSwept, is)) {
            EXPECT_TRUE(swept) << FuncRefs[k].Name << " has members and no reference";
        }
    }
}

} // namespace
} // namespace octaro::script::test

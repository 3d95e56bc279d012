// The sub-call example: a loop that bumps each byte of a buffer through a reference parameter.
#include "ScriptFixtures.h"

#include <gtest/gtest.h>

namespace octaro::script {
namespace {

using test::Lines;

// CallSub passes [BUF^I], the element of BUF indexed by I, to the VAR parameter D. The sub's body
// is its own object, SCRIPT.BUMP, opened with / and closed with \.
const std::string Example = Lines({
    "SCRIPT/",
    "DECLARATION",
    "VAR UINT8 BUF[4];",
    "VAR SINT32 I, N;",
    "SUB BUMP(VAR UINT8 D);",
    "IMPLEMENTATION",
    "Mov(4, N)",
    "For(1, N)",
    "BEGIN",
    "CallSub(BUMP, [BUF^I])",
    "Inc(I)",
    "END",
    "SCRIPT\\",
    "SCRIPT.BUMP/",
    "DECLARATION",
    "IMPLEMENTATION",
    "Inc(D)",
    "SCRIPT.BUMP\\",
});

class WorkedExample : public ::testing::Test {
protected:
    // Parsing runs when the fixture is built; SetUp only stops each test when it failed, printing
    // the error summary.
    void SetUp() override {
        ASSERT_TRUE(Parsed.Ok) << testing::PrintToString(Parsed.ErrorSummary());
    }

    // One argument item: its function number, its position in that function, and the names of its
    // data item and index item.
    struct TArg {
        int Function, Number;
        std::string Data, Index;
        bool operator==(const TArg&) const = default;
    };

    // Keeps only ikFunctArg items of the layer, in stored order, and resolves fields 2 and 3 to
    // names through the shared pool.
    std::vector<TArg> Arguments(size_t layer) const {
        std::vector<TArg> args;
        for (const TObjectLayerItem& item : Parsed.Layer(layer).ObjectItem) {
            if (item.ItemKind != ikFunctArg) continue;
            args.push_back({item.IntegerField0, item.IntegerField1, Name(item.IntegerField2),
                            Name(item.IntegerField3)});
        }
        return args;
    }

    // at() throws for an index outside the pool, so a bad index fails the test instead of reading
    // past the end.
    std::string Name(int index) const {
        return Parsed.Pool().SharedItem.at(size_t(index)).StringField0;
    }

    test::TParsed Parsed = test::Parse(Example);
};

// BUF_1 to BUF_3 are separate array-element items at consecutive field-1 values. BUMP is a SINT32
// constant of value 1, which is layer 1's SubIndex, and D is a pointer named under
// SCRIPT.SCRIPT.BUMP.
TEST_F(WorkedExample, DeclaresTheBufferTheCountersAndTheSub) {
    for (const char* element : {"SCRIPT.BUF", "SCRIPT.BUF_1", "SCRIPT.BUF_2", "SCRIPT.BUF_3"})
        EXPECT_EQ(Parsed.Item(element).IntegerField0, stVAR | ArrayElementBit | tcUINT8);
    EXPECT_EQ(Parsed.Item("SCRIPT.BUF_1").IntegerField1,
              Parsed.Item("SCRIPT.BUF").IntegerField1 + 1);
    EXPECT_EQ(Parsed.Item("SCRIPT.I").IntegerField0, stVAR | tcSINT32);
    EXPECT_EQ(Parsed.Item("SCRIPT.N").IntegerField0, stVAR | tcSINT32);
    EXPECT_EQ(Parsed.Item("SCRIPT.BUMP").IntegerField0, stCONST | tcSINT32);
    EXPECT_EQ(Parsed.Value("SCRIPT.BUMP"), 1);
    EXPECT_EQ(Parsed.Item("SCRIPT.SCRIPT.BUMP.D").IntegerField0, stPOINTER | tcUINT8);

    // Layer 0 is the main code and layer 1 the sub. The sub belongs to object 0 and takes one
    // argument.
    ASSERT_EQ(Parsed.Pool().ObjectLayers.size(), 2u);
    const TObjectLayer& sub = Parsed.Layer(1);
    EXPECT_EQ(sub.ObjectIndex, 0);
    EXPECT_EQ(sub.SubIndex, 1);
    EXPECT_EQ(sub.ArgumentCount, 1);
}

TEST_F(WorkedExample, MainLayerCompilesToFiveFunctions) {
    // BEGIN adds no function and END becomes DUMMYENDBLOCK, so the main layer counts five
    // functions.
    EXPECT_EQ(Parsed.Functions(0), "MOV(ICST, SCRIPT.N); FOR[2](ICST, SCRIPT.N); "
                                   "CALLSUB(SCRIPT.BUMP, SCRIPT.BUF^SCRIPT.I); INC(SCRIPT.I); "
                                   "DUMMYENDBLOCK");
    EXPECT_EQ(Parsed.Layer(0).FunctionCount, 5);
    // A literal shows as ICST, and an argument without an index has SCRIPT.ZERO as its index item.
    const std::vector<TArg> expected{
        {0, 0, "ICST", "SCRIPT.ZERO"},        {0, 1, "SCRIPT.N", "SCRIPT.ZERO"},
        {1, 0, "ICST", "SCRIPT.ZERO"},        {1, 1, "SCRIPT.N", "SCRIPT.ZERO"},
        {2, 0, "SCRIPT.BUMP", "SCRIPT.ZERO"}, {2, 1, "SCRIPT.BUF", "SCRIPT.I"},
        {3, 0, "SCRIPT.I", "SCRIPT.ZERO"},
    };
    EXPECT_EQ(Arguments(0), expected);
}

TEST_F(WorkedExample, LiteralsAreNewIntegerConstants) {
    // These collect the data item of argument 0 of function 0 (Mov) and of function 1 (For).
    int mov = -1, forStart = -1;
    for (const TObjectLayerItem& item : Parsed.Layer(0).ObjectItem) {
        if (item.ItemKind != ikFunctArg || item.IntegerField1 != 0) continue;
        if (item.IntegerField0 == 0) mov = item.IntegerField2;
        if (item.IntegerField0 == 1) forStart = item.IntegerField2;
    }
    // Each literal gets its own pool item rather than sharing one.
    EXPECT_NE(mov, forStart);
    EXPECT_EQ(Parsed.Pool().ReadInteger(mov), 4);
    EXPECT_EQ(Parsed.Pool().ReadInteger(forStart), 1);
    // A literal is stored as a SINT32 constant.
    EXPECT_EQ(Parsed.Pool().SharedItem[size_t(mov)].IntegerField0, stCONST | tcSINT32);
}

TEST_F(WorkedExample, SubLayerIncrementsItsParameter) {
    // The sub layer numbers its functions from 0 again and has no block, so no DUMMYENDBLOCK.
    EXPECT_EQ(Parsed.Functions(1), "INC(SCRIPT.SCRIPT.BUMP.D)");
    EXPECT_EQ(Arguments(1), (std::vector<TArg>{{0, 0, "SCRIPT.SCRIPT.BUMP.D", "SCRIPT.ZERO"}}));
}

TEST_F(WorkedExample, LogsEachFunctionAndArgument) {
    std::vector<std::string> lines;
    for (const TLogLine& line : Parsed.Engine->Log()) {
        lines.push_back(std::to_string(line.Position.Line) + " " + std::string(line.Message()) +
                        " | " + std::string(line.Detail()) + " | " + std::string(line.Extra()));
    }
    const std::vector<std::string> expected{
        "6 function keyword | MOV | function 0",
        "6 function argument 0 | ICST | ",
        "6 function argument 1 | SCRIPT.N | ",
        "7 function keyword | FOR | function 1",
        "7 function argument 0 | ICST | ",
        "7 function argument 1 | SCRIPT.N | ",
        "9 function keyword | CALLSUB | function 2",
        "9 function argument 0 | SCRIPT.BUMP | ",
        "9 function argument 1 | SCRIPT.BUF^SCRIPT.I | ",
        "10 function keyword | INC | function 3",
        "10 function argument 0 | SCRIPT.I | ",
        "11 function keyword | DUMMYENDBLOCK | function 4",
        "16 function keyword | INC | function 0",
        "16 function argument 0 | SCRIPT.SCRIPT.BUMP.D | ",
    };
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace octaro::script

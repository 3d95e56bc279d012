// What the engine offers its host: the items of a linked script, the blocks of its memory, and
// the texts and message box styles every host shares.
#include "DocumentScriptHost.h"
#include "Quillet2.h"
#include "ScriptFixtures.h"

#include <gtest/gtest.h>

namespace octaro::script {
namespace {

using test::MainObject;

// Each test gets a fresh engine compiled with one UINT8, SINT8, SINT16 and STRING item, plus
// AFTER, declared after U and read to catch writes beyond an item.
class HostAccess : public ::testing::Test {
protected:
    HostAccess() {
        EXPECT_TRUE(Engine.Compile(MainObject(
            {"VAR UINT8 U, AFTER;", "VAR SINT8 S;", "VAR SINT16 W;", "VAR STRING T;"}, {})));
    }
    // Names are given in full, with the object's prefix, such as "SCRIPT.U".
    int Index(const char* name) const { return Engine.ScriptLayer().FindData(name); }
    const std::string& Text(const char* name) const {
        // The data table's Address of a STRING item is read as the std::string the runtime keeps,
        // so the test sees exactly what the engine stored.
        return *reinterpret_cast<const std::string*>(
            Engine.Runtime().DataTable[size_t(Index(name))].Address);
    }

    TQuillet Engine;
};

struct TItemCase {
    const char* Name;
    const char* Item;
    int32_t Written;
    int32_t Read;
};

TEST_F(HostAccess, IntegerItemsKeepTheirWidthAndSign) {
    // Worked numbers: 300 in UINT8 keeps 300 - 256 = 44; -1 reads back as 255; 200 in SINT8 is 200
    // - 256 = -56; 70000 in SINT16 is 70000 - 65536 = 4464; 0xFFFF, which is 65535, reads back as
    // -1.
    const TItemCase cases[] = {
        {"uint8-truncates", "SCRIPT.U", 300, 44},     {"uint8-is-unsigned", "SCRIPT.U", -1, 255},
        {"sint8-is-signed", "SCRIPT.S", 200, -56},    {"sint16-truncates", "SCRIPT.W", 70000, 4464},
        {"sint16-is-signed", "SCRIPT.W", 0xFFFF, -1},
    };
    for (const TItemCase& c : cases) {
        // action
        Engine.SetIntegerItem(Index(c.Item), c.Written);
        // check
        EXPECT_EQ(Engine.IntegerItem(Index(c.Item)), c.Read) << c.Name;
        // AFTER must still read 0 after every case, so no write may reach past its own item.
        EXPECT_EQ(Engine.IntegerItem(Index("SCRIPT.AFTER")), 0) << c.Name << ": the next item";
    }
}

TEST_F(HostAccess, AnItemWithoutTargetReadsZeroAndTakesNothing) {
    // After Detach an item has no target, so writes to it are dropped and reads return 0.
    for (const char* name : {"SCRIPT.W", "SCRIPT.T"})
        Engine.Runtime().DataTable[size_t(Index(name))].Detach();
    // action
    Engine.SetIntegerItem(Index("SCRIPT.W"), 5);
    Engine.SetStringItem(Index("SCRIPT.T"), "lost");
    // check
    EXPECT_EQ(Engine.IntegerItem(Index("SCRIPT.W")), 0);
}

TEST_F(HostAccess, StringItemsTakeTheirText) {
    // The text holds a NUL byte, so the check proves all 3 bytes are copied, not just those up to
    // the NUL.
    Engine.SetStringItem(Index("SCRIPT.T"), std::string("a\0b", 3));
    EXPECT_EQ(Text("SCRIPT.T"), std::string("a\0b", 3));
}

TEST_F(HostAccess, BlocksAreZeroedApartAndReachableOnlyWithin) {
    uint8_t* first = nullptr;
    uint8_t* second = nullptr;
    // action
    const uint32_t a = Engine.HandOutBlock(10, first);
    const uint32_t b = Engine.HandOutBlock(4, second);
    // check
    EXPECT_EQ(std::vector<uint8_t>(first, first + 10), std::vector<uint8_t>(10, 0));
    // Host blocks get addresses above the script memory, so they never overlap it.
    EXPECT_GT(a, TRuntime::MemoryBase + Engine.Runtime().Memory.size());
    EXPECT_GT(b, a + 10) << "a gap between blocks";
    // ScriptBytes returns a pointer only when the whole range lies inside one block or inside the
    // memory. A count of 0 returns nullptr without any check.
    EXPECT_EQ(Engine.ScriptBytes(a, 10), first);
    EXPECT_EQ(Engine.ScriptBytes(a + 9, 1), first + 9);
    EXPECT_EQ(Engine.ScriptBytes(b, 4), second);
    EXPECT_EQ(Engine.ScriptBytes(TRuntime::MemoryBase, 1), Engine.Runtime().Memory.data());
    EXPECT_EQ(Engine.ScriptBytes(0, 0), nullptr) << "no bytes, nothing to check";
    // Each range leaves a block: a+5 with 6 bytes ends one past the 10-byte block, a+10 is its
    // first byte after, b-1 starts in the gap before b, a-1 lies just before a, and 0 and
    // UINT32_MAX are outside everything.
    for (const auto& [address, count] : {std::pair{a + 5, 6},
                                         {a + 10, 1},
                                         {b - 1, 2},
                                         {0u, 1},
                                         {uint32_t(a - 1), 1},
                                         {UINT32_MAX, 1}})
        EXPECT_THROW(Engine.ScriptBytes(address, count), TRunFault) << address << "+" << count;
}

TEST_F(HostAccess, ANegativeSizeHandsOutAnEmptyBlock) {
    uint8_t* bytes = nullptr;
    // A negative size still yields a nonzero address, but the block has no bytes, so even one byte
    // throws.
    const uint32_t a = Engine.HandOutBlock(-5, bytes);
    EXPECT_NE(a, 0u);
    EXPECT_THROW(Engine.ScriptBytes(a, 1), TRunFault);
}

TEST_F(HostAccess, AResetTakesTheBlocksAway) {
    uint8_t* bytes = nullptr;
    const uint32_t a = Engine.HandOutBlock(8, bytes);
    // Reset drops every block the host was handed, so their addresses stop resolving.
    Engine.Reset();
    EXPECT_THROW(Engine.ScriptBytes(a, 1), TRunFault);
}

TEST_F(HostAccess, AStringsCharactersAreABlockWhileTheyStayPut) {
    TRuntime& runtime = Engine.Runtime();
    // The const_cast lets the test change the script's string directly, as a running script would.
    auto& text = const_cast<std::string&>(Text("SCRIPT.T"));
    TData& pointer = runtime.DataTable[size_t(Index("SCRIPT.U"))];
    text = "abc";
    // action
    const uint32_t a = runtime.AddressOfString(text);
    runtime.AimAt(pointer, a + 1);
    // check
    EXPECT_EQ(runtime.AddressOfString(text), a) << "asked again, the same block";
    EXPECT_EQ(Engine.ScriptBytes(a, 3), reinterpret_cast<uint8_t*>(text.data()));
    EXPECT_EQ(pointer.Address, reinterpret_cast<uint8_t*>(text.data()) + 1);
    EXPECT_THROW(Engine.ScriptBytes(a, 4), TRunFault);
    // action: the string goes
    runtime.ForgetString(text);
    // check
    EXPECT_THROW(Engine.ScriptBytes(a, 1), TRunFault);
    EXPECT_EQ(pointer.Address, nullptr) << "no item keeps aiming at the characters";
    EXPECT_EQ(runtime.ScriptAddress(pointer, pointer.Address), 0u);
}

TEST(HostBlocks, AScriptFreesABlockTheHostHandedOut) {
    TQuillet engine;
    ASSERT_TRUE(
        engine.Compile(MainObject({"VAR SINT32 AT;", "POINTER UINT8 BLOCK;"},
                                  {"SetPtAddr(AT, BLOCK)", "Mov(7, BLOCK)", "FreeMem(0, BLOCK)"})));
    uint8_t* bytes = nullptr;
    const uint32_t a = engine.HandOutBlock(4, bytes);
    // The host block's address reaches the script through AT before the run. The cast keeps its
    // bits in the SINT32 item.
    engine.SetIntegerItem(engine.ScriptLayer().FindData("SCRIPT.AT"), int32_t(a));
    // action
    ASSERT_TRUE(engine.RunMain());
    // check
    EXPECT_THROW(engine.ScriptBytes(a, 1), TRunFault) << "the block is gone";
}

TEST_F(HostAccess, AStringsBlockEndsWhenItsCharactersMove) {
    TRuntime& runtime = Engine.Runtime();
    auto& text = const_cast<std::string&>(Text("SCRIPT.T"));
    text = "abc";
    const uint32_t a = runtime.AddressOfString(text);
    // action
    text.assign(1000, 'x');
    // check
    EXPECT_THROW(Engine.ScriptBytes(a, 1), TRunFault);
    const uint32_t b = runtime.AddressOfString(text);
    EXPECT_NE(b, a);
    EXPECT_EQ(Engine.ScriptBytes(b + 999, 1), reinterpret_cast<uint8_t*>(text.data()) + 999);
    text.clear();
    // An empty string gets address 0 and no block.
    EXPECT_EQ(runtime.AddressOfString(text), 0u) << "an empty string has no characters";
}

struct TStyleCase {
    const char* Name;
    int32_t Style;
    std::vector<TMessageButton> Buttons;
    TMessageButton Default;
    TMessageIcon Icon;
};

TEST(MessageBoxStyle, DecodesButtonsDefaultAndIcon) {
    using enum TMessageIcon;
    // Each row pairs a style value with the buttons, default button and icon it must decode to.
    // The last two rows expect OK alone with OK as the default.
    const TStyleCase cases[] = {
        {"ok", 0x0, {mbOk}, mbOk, miNone},
        {"ok-cancel-question", 0x21, {mbOk, mbCancel}, mbOk, miQuestion},
        {"abort-retry-ignore-third", 0x212, {mbAbort, mbRetry, mbIgnore}, mbIgnore, miError},
        {"yes-no-cancel-second", 0x133, {mbYes, mbNo, mbCancel}, mbNo, miWarning},
        {"yes-no-information", 0x44, {mbYes, mbNo}, mbYes, miInformation},
        {"retry-cancel", 0x5, {mbRetry, mbCancel}, mbRetry, miNone},
        {"default-past-the-buttons", 0x300, {mbOk}, mbOk, miNone},
        {"unknown-set-shows-ok", 0xE, {mbOk}, mbOk, miNone},
    };
    for (const TStyleCase& c : cases) {
        const TMessageBoxStyle decoded = DecodeMessageBoxStyle(c.Style);
        EXPECT_EQ(decoded.Buttons, c.Buttons) << c.Name;
        EXPECT_EQ(decoded.Default, c.Default) << c.Name;
        EXPECT_EQ(decoded.Icon, c.Icon) << c.Name;
    }
}

TEST(DispatcherTexts, AnUnknownOperationShowsTheWholeValue) {
    // The whole 32-bit value is shown as eight upper-case hex digits.
    EXPECT_EQ(UnknownOperationText(0x1234AB07),
              "the script dispatcher does not implements this operation. (0x1234AB07). Check "
              "the second argument in the CALLHOSTPROC() functions");
    // A negative value is printed as its unsigned 32-bit pattern.
    EXPECT_NE(UnknownOperationText(-1).find("(0xFFFFFFFF)."), std::string::npos);
}

} // namespace
} // namespace octaro::script

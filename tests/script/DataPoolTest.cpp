/*
 * Tests TScriptLayer's shared data pool on its own. Items declared by name and structure word are
 * packed into one numeric byte buffer, while string values go into a separate StringData list. The
 * fixture's Declare forwards to DeclareData and returns the new item's index, and Bytes takes a
 * copy of the numeric buffer. Further tests cover lookup by name and by literal value,
 * overwriting, the mask of protection runs, the forms written by the WR_ methods and read back by
 * the SetWR_ ones, and Clear.
 */
#include "ScriptLayer.h"

#include <bit>
#include <cstring>
#include <gtest/gtest.h>

namespace octaro::script {
namespace {

class DataPool : public ::testing::Test {
protected:
    int Declare(const char* name, uint16_t structType, const TInitialValue& value = {}) {
        return Pool.DeclareData(name, structType, {}, value);
    }
    std::vector<uint8_t> Bytes() const { return Pool.NumericData(); }

    TScriptLayer Pool;
};

TEST_F(DataPool, PacksItemsInDeclarationOrderWithoutAlignment) {
    // action
    Declare("S.A", stVAR | tcUINT8, 0x11);
    Declare("S.B", stVAR | tcSINT16, -2);
    Declare("S.T", stINIT | tcSTRING, std::string("text"));
    Declare("S.C", stCONST | tcUINT32, int32_t(0x44332211));
    Declare("S.F", stCONST | tcFLOAT32, 1.5f);
    Declare("S.H", stVAR | tcCHAR);
    // check
    const uint32_t f = std::bit_cast<uint32_t>(1.5f);
    const std::vector<uint8_t> expected{0x11,
                                        0xFE,
                                        0xFF,
                                        0x11,
                                        0x22,
                                        0x33,
                                        0x44,
                                        uint8_t(f),
                                        uint8_t(f >> 8),
                                        uint8_t(f >> 16),
                                        uint8_t(f >> 24),
                                        0};
    EXPECT_EQ(Bytes(), expected);
    EXPECT_EQ(Pool.StringData, std::vector<std::string>{"text"});
    EXPECT_EQ(Pool.SharedItem[2].ItemKind, ikStringData);
    EXPECT_EQ(Pool.SharedItem[2].IntegerField1, 0);
    EXPECT_EQ(Pool.SharedItem[3].IntegerField1, 3);
    EXPECT_EQ(Pool.SharedItem[5].IntegerField1, 11);
}

// 300 does not fit in a byte and is kept as 300 mod 256 = 44. 70000 in two bytes keeps its low 16
// bits, 0x1170 = 4464, written low byte first.
TEST_F(DataPool, IntegerValuesAreStoredInTheItemsWidth) {
    Declare("S.A", stINIT | tcUINT8, 300);
    Declare("S.B", stINIT | tcSINT16, 70000);
    EXPECT_EQ(Bytes(), (std::vector<uint8_t>{44, 0x70, 0x11}));
    EXPECT_EQ(Pool.ReadInteger(0), 44);
    EXPECT_EQ(Pool.ReadInteger(1), 4464);
}

// Names are stored upper-cased. A lookup in any case, and the later duplicate name, both resolve
// to the first item declared.
TEST_F(DataPool, NamesAreUpperCasedAndFoundInAnyCaseFirstMatchFirst) {
    const int first = Declare("Script.Same", stVAR | tcUINT8);
    Declare("SCRIPT.SAME", stVAR | tcUINT8);
    EXPECT_EQ(Pool.SharedItem[size_t(first)].StringField0, "SCRIPT.SAME");
    EXPECT_EQ(Pool.FindData("script.same"), first);
    EXPECT_TRUE(Pool.DataExists("SCRIPT.same"));
    EXPECT_FALSE(Pool.DataExists("SCRIPT.OTHER"));
}

// Two items are named S.X. WriteData finds the first one regardless of case and leaves the second
// at 2. For an unknown name, WriteData returns false and DataAddress returns nullptr. A string
// item's address points at a std::string.
TEST_F(DataPool, WriteDataOverwritesTheFirstItemOfThatName) {
    Declare("S.X", stVAR | tcSINT32, 1);
    Declare("S.X", stVAR | tcSINT32, 2);
    Declare("S.T", stVAR | tcSTRING);
    EXPECT_TRUE(Pool.WriteData("s.x", 77));
    EXPECT_TRUE(Pool.WriteData("S.T", std::string("new")));
    EXPECT_FALSE(Pool.WriteData("S.NONE", 1));
    EXPECT_EQ(Pool.ReadInteger(0), 77);
    EXPECT_EQ(Pool.ReadInteger(1), 2);
    EXPECT_EQ(*static_cast<std::string*>(Pool.DataAddress("S.T")), "new");
    int32_t stored = 0;
    std::memcpy(&stored, Pool.DataAddress("S.X"), 4);
    EXPECT_EQ(stored, 77);
    EXPECT_EQ(Pool.DataAddress("S.NONE"), nullptr);
}

// Each entry pairs a start offset with a protection flag. A and B (VAR and INIT) share flag 0 from
// offset 0, the CONST item C starts a flagged run at offset 3, and E starts an unflagged run again
// at offset 8.
TEST_F(DataPool, MaskStartsARunWhereProtectionChanges) {
    Declare("S.A", stVAR | tcUINT8);
    Declare("S.B", stINIT | tcUINT16);
    Declare("S.C", stCONST | tcSINT32);
    Declare("S.P", stPOINTER | tcUINT8);
    Declare("S.D", stLABEL | tcSINT32);
    Declare("S.E", stVAR | tcUINT8);
    const std::vector<TMaskEntry> expected{{0, 0}, {3, 1}, {8, 0}};
    EXPECT_EQ(Pool.Mask(), expected);
}

TEST_F(DataPool, PublishedFormsReadBackWhatTheyWrote) {
    // One hundred SINT32 items alternating VAR and CONST give one run per item. Each run takes
    // eight bytes in the written mask, and the second run begins at the second item's offset, 4,
    // where CONST applies. A fresh layer reading both forms must reproduce the buffer and the
    // mask.
    for (int i = 0; i < 100; ++i)
        Declare("S.V", uint16_t((i % 2 ? stCONST : stVAR) | tcSINT32), i);
    const std::string deflated = Pool.WR_NumericData();
    const std::string mask = Pool.WR_Mask();
    ASSERT_GE(deflated.size(), 2u);
    EXPECT_EQ(uint8_t(deflated[0]), 0x78); // a zlib stream
    EXPECT_EQ(uint8_t(deflated[1]), 0xDA); // at the best compression
    EXPECT_EQ(mask.size(), Pool.Mask().size() * 8);
    EXPECT_EQ(mask.substr(8, 8), std::string("\x04\0\0\0\x01\0\0\0", 8));

    TScriptLayer copy;
    ASSERT_TRUE(copy.SetWR_NumericData(deflated));
    ASSERT_TRUE(copy.SetWR_Mask(mask));
    EXPECT_EQ(copy.NumericData(), Pool.NumericData());
    EXPECT_EQ(copy.Mask(), Pool.Mask());
}

// A truncated stream, text that is not zlib, and a seven-byte mask (shorter than one eight-byte
// entry) are each rejected. The earlier one-byte buffer and single-run mask are left as they were.
TEST_F(DataPool, DamagedPublishedFormsAreRefusedAndChangeNothing) {
    Declare("S.A", stVAR | tcUINT8, 9);
    std::string deflated = Pool.WR_NumericData();
    EXPECT_FALSE(Pool.SetWR_NumericData(deflated.substr(0, deflated.size() - 3)));
    EXPECT_FALSE(Pool.SetWR_NumericData("not a zlib stream"));
    EXPECT_FALSE(Pool.SetWR_Mask("1234567"));
    EXPECT_EQ(Bytes(), std::vector<uint8_t>{9});
    EXPECT_EQ(Pool.Mask().size(), 1u);
}

// The first of two equal ICST items is returned. A SINT32 constant 8 under an ordinary name is not
// found, and the UINT8 lookup of 7 fails. FindFloatConst(-0.0f) finds the 0.0f item because the
// two compare equal, while FindStringConst is case-sensitive.
TEST_F(DataPool, LiteralConstantsAreFoundByValueFirstOneFirst) {
    const int seven = Declare("ICST", stCONST | tcSINT32, 7);
    Declare("ICST", stCONST | tcSINT32, 7);
    const int zero = Declare("FCST", stCONST | tcFLOAT32, 0.0f);
    const int text = Declare("SCST", stCONST | tcSTRING, std::string("abc"));
    Declare("S.NOTACONST", stCONST | tcSINT32, 8);
    EXPECT_EQ(Pool.FindIntConst(7, tcSINT32), seven);
    EXPECT_EQ(Pool.FindIntConst(7, tcUINT8), -1);
    EXPECT_EQ(Pool.FindIntConst(8, tcSINT32), -1);
    EXPECT_EQ(Pool.FindFloatConst(-0.0f), zero);
    EXPECT_EQ(Pool.FindFloatConst(1.0f), -1);
    EXPECT_EQ(Pool.FindStringConst("abc"), text);
    EXPECT_EQ(Pool.FindStringConst("ABC"), -1);
}

// Clear also restarts the object index counter, so the next NextObjectIndex call returns 1 again.
TEST_F(DataPool, ClearEmptiesEverythingAndRestartsObjectIndexes) {
    Declare("S.A", stVAR | tcSTRING, std::string("x"));
    Declare("ICST", stCONST | tcSINT32, 1);
    Pool.AddLayer();
    Pool.NextObjectIndex();
    Pool.Clear();
    EXPECT_TRUE(Pool.SharedItem.empty());
    EXPECT_TRUE(Pool.StringData.empty());
    EXPECT_TRUE(Pool.NumericData().empty());
    EXPECT_TRUE(Pool.Mask().empty());
    EXPECT_TRUE(Pool.ObjectLayers.empty());
    EXPECT_FALSE(Pool.DataExists("S.A"));
    EXPECT_EQ(Pool.FindIntConst(1, tcSINT32), -1);
    EXPECT_EQ(Pool.NextObjectIndex(), 1);
}

} // namespace
} // namespace octaro::script

// Reading component streams back: round trips, and clear errors for streams that do not fit.
#include "ComponentReader.h"

#include "ComponentSamples.h"
#include "ComponentWriter.h"
#include "Extended.h"
#include "FilerErrors.h"
#include "StreamBytes.h"
#include "ValueTypes.h"

#include <gtest/gtest.h>

namespace octaro::test {
namespace {

using namespace fixtures;

// Reads into a target whose name differs and that already holds three items. The read must clear
// those items and keep the target's own name.
TEST(ComponentReader, DockAreaRoundTrip) {
    TvgDockArea source;
    FillLeftDockArea(source);
    // The second item is written with nothing but its alignment and must read back with that
    // alone.
    source.FWidgets.AddBackup()->FAlign = vaClient; // an item with nothing but its alignment
    const QByteArray stream = WriteComponent(source);
    TvgDockArea target;
    target.setObjectName("Target");
    target.FWidgets.AddBackup();
    target.FWidgets.AddBackup();
    target.FWidgets.AddBackup();
    // action
    const TComponentHeader header = ReadComponent(stream, target);
    // check
    EXPECT_EQ(header.ClassName, "TvgDockArea");
    EXPECT_EQ(header.Name, "LeftDockArea");
    EXPECT_EQ(target.objectName(), "Target"); // the name is reported, not applied
    EXPECT_EQ(target.FAlign, vaLeft);
    EXPECT_EQ(target.FPosition.FPoint, "(3,5)");
    EXPECT_EQ(target.FWidth, 210.0);
    EXPECT_EQ(target.FHeight, 480.0);
    EXPECT_TRUE(target.FClipChildren);
    EXPECT_EQ(target.FHint, "widget docker");
    ASSERT_EQ(target.FWidgets.Count(), 2); // cleared before the items were read
    const TWidgetBackup& file = *target.FWidgets.Items(0);
    EXPECT_EQ(file.FWidth, 210.0);
    EXPECT_EQ(file.FHeight, 180.0);
    EXPECT_EQ(file.FAlign, vaTop);
    EXPECT_EQ(file.FUniqueID, "ID_FILE");
    EXPECT_EQ(file.FWidgetClass, "TvgDockableWidget");
    EXPECT_EQ(target.FWidgets.Items(1)->FAlign, vaClient);
    // Once the name matches again, writing the target must give the source's stream byte for byte.
    target.setObjectName("LeftDockArea");
    EXPECT_EQ(Hex(WriteComponent(target)), Hex(stream));
}

TEST(ComponentReader, ViewStateRoundTrip) {
    TViewSample source;
    FillViewSample(source);
    // With FSavingViewState false, Font is written too, so its non-Latin text makes the round trip
    // through a wide string.
    source.FSavingViewState = false;
    source.FFont = QString::fromUtf8("Noto Sans Mono — 等幅");
    const QByteArray stream = WriteComponent(source);
    TViewSample target;
    // action
    ReadComponent(stream, target);
    // check
    EXPECT_EQ(target.FGroupPerRow, 2);
    // 5000000000 does not fit in 32 bits, so it is read back from an int64 value.
    EXPECT_EQ(target.FCaretPosition, 5000000000);
    EXPECT_FALSE(target.FChangesMarkup);
    EXPECT_TRUE(target.FOverwriteMode);
    EXPECT_EQ(target.FCharConversion, TViewSample::ccOem);
    EXPECT_EQ(target.FMarkup, TViewSample::TMarkupOptions(TViewSample::moSelection));
    EXPECT_EQ(target.FFont, source.FFont);
    ASSERT_EQ(target.FBookmarks.Count(), 2);
    const TBookmark& last = *target.FBookmarks.Items(1);
    EXPECT_EQ(last.FStart, INT64_MAX - 1);
    EXPECT_EQ(last.FStop, INT64_MAX);
    EXPECT_EQ(last.FComment, QString::fromUtf8("fin · 終"));
    EXPECT_EQ(last.FBookmarkIndex, 9);
    EXPECT_EQ(Hex(WriteComponent(target)), Hex(stream));
}

// Stream builds a component stream from a class name and raw records. Each name is prefixed by its
// length byte, for example 04 before "Tiny".
TEST(ComponentReader, NumbersAndFloatsConvertWithinRange) {
    const QByteArray stream =
        Stream("TNumbers", H("04") + "Tiny" + H("02 7F") + H("04") + "Huge" +
                               H("13 FF FF FF FF FF FF FF 7F") + H("06") + "Single" + H("02 03"));
    TNumbers numbers;
    ReadComponent(stream, numbers);
    EXPECT_EQ(numbers.FTiny, 127);
    EXPECT_EQ(numbers.FHuge, uint64_t(INT64_MAX));
    EXPECT_EQ(numbers.FSingle, 3.0f); // an integer is accepted for a float
}

TEST(ComponentReader, CollectionsNestUpToTheLimit) {
    TTree source;
    // The deepest nesting the writer allows is read back level by level. On each level, the second
    // item carries the level's number and holds the next level.
    FillTree(source, MaxNesting);
    const QByteArray stream = WriteComponent(source);
    TTree target;
    ReadComponent(stream, target);
    const TTreeNodes* level = &target.FNodes;
    for (int i = 0; i < MaxNesting; ++i) {
        ASSERT_EQ(level->Count(), 2) << "level " << i;
        EXPECT_EQ(level->Items(1)->FCaption, QString::number(i));
        level = level->Items(1)->Children();
    }
    EXPECT_EQ(level->Count(), 0);
}

// Tag 0x05 followed by the 10 bytes that ExtendedFromDouble gives, so that values beyond the range
// of a float, such as 1e39, can be written.
QByteArray Ext(double value) {
    const TExtended bytes = ExtendedFromDouble(value);
    return H("05") + QByteArray(reinterpret_cast<const char*>(bytes.data()), 10);
}

// Node items nested `depth` deep, written by hand: the writer refuses to go that far.
QByteArray NestedNodes(int depth) {
    // Each level is a collection (0E) with one item (01) whose "Children" property holds the next
    // level. After that, 00 ends the item and 00 ends the collection. Depth 0 is an empty
    // collection.
    if (depth == 0) return H("0E 00");
    return H("0E 01 08") + "Children" + NestedNodes(depth - 1) + H("00 00");
}

// Returns the EReadError text, or "no error" if the read succeeds. Any other exception propagates
// and fails the test.
template <class T>
std::string ReadError(const QByteArray& stream) {
    T target;
    try {
        ReadComponent(stream, target);
    } catch (const EReadError& error) {
        return error.what();
    }
    return "no error";
}

struct TReadErrorRow {
    const char* Name;
    std::string Error;
    const char* Expected;
};

// A TvgDockArea stream around the given records.
QByteArray Area(const QByteArray& records) {
    return Stream("TvgDockArea", records);
}

// Errors name the path being read, including dotted sub-objects and item indexes. For example, in
// "0E 01 00 01 04 Name" the first item is empty, so the second is reported as Widgets[1].
// Enumerators with a NUL are quoted with the NUL escaped. Ranges are checked against each field's
// own type.
TEST(ComponentReader, StreamsThatDoNotFitRaiseClearErrors) {
    const TReadErrorRow rows[] = {
        {"not-a-stream", ReadError<TvgDockArea>("TPF1"),
         "Not a component stream: the signature TPF0 is missing (offset 0)"},
        {"unknown-property", ReadError<TvgDockArea>(Area(H("06") + "Colour" + H("02 01"))),
         "Error reading TvgDockArea.Colour: TvgDockArea has no property \"Colour\""},
        {"qt-property", ReadError<TvgDockArea>(Area(H("0A") + "objectName" + H("06 01") + "x")),
         "TvgDockArea has no property \"objectName\""},
        {"string-for-float", ReadError<TvgDockArea>(Area(H("05") + "Width" + H("06 01") + "x")),
         "Error reading TvgDockArea.Width: expected float, found string"},
        {"integer-for-enum", ReadError<TvgDockArea>(Area(H("05") + "Align" + H("02 02"))),
         "expected identifier, found integer"},
        {"boolean-for-string", ReadError<TvgDockArea>(Area(H("04") + "Hint" + H("09"))),
         "expected string, found boolean"},
        {"unknown-enumerator",
         ReadError<TvgDockArea>(Area(H("05") + "Align" + H("07 0A") + "vaSideways")),
         "Error reading TvgDockArea.Align: \"vaSideways\" is not a value of TvgAlign"},
        {"enumerator-with-nul",
         ReadError<TvgDockArea>(Area(H("05") + "Align" + H("07 07") + "vaLeft" + H("00"))),
         "\"vaLeft\\x00\" is not a value of TvgAlign"},
        {"unknown-set-member",
         ReadError<TViewSample>(
             Stream("TViewSample", H("06") + "Markup" + H("0B 05") + "moFoo" + H("00"))),
         "\"moFoo\" is not a value of TMarkupOptions"},
        {"collection-for-value", ReadError<TvgDockArea>(Area(H("05") + "Width" + H("0E 00"))),
         "Error reading TvgDockArea.Width: the property is not a collection"},
        {"value-for-collection", ReadError<TvgDockArea>(Area(H("07") + "Widgets" + H("02 01"))),
         "Error reading TvgDockArea.Widgets: the property cannot be assigned from a stream"},
        {"read-only-property",
         ReadError<TViewSample>(Stream("TViewSample", H("08") + "Revision" + H("02 01"))),
         "Error reading TViewSample.Revision: the property cannot be assigned"},
        {"dotted-through-value", ReadError<TvgDockArea>(Area(H("0B") + "Width.Point" + H("06 00"))),
         "Error reading TvgDockArea.Width.Point: \"Width\" is not a sub-object"},
        {"dotted-through-collection",
         ReadError<TvgDockArea>(Area(H("0D") + "Widgets.Count" + H("02 00"))),
         "\"Widgets\" is not a sub-object"},
        {"dotted-unknown-leaf",
         ReadError<TvgDockArea>(Area(H("0D") + "Position.Size" + H("02 00"))),
         "TPosition has no property \"Size\""},
        {"item-without-list-tag",
         ReadError<TvgDockArea>(Area(H("07") + "Widgets" + H("0E 02 01 00"))),
         "Expected list, found integer"},
        {"unknown-item-property",
         ReadError<TvgDockArea>(
             Area(H("07") + "Widgets" + H("0E 01 00 01 04") + "Name" + H("06 00 00 00"))),
         "Error reading TvgDockArea.Widgets[1].Name: TWidgetBackup has no property \"Name\""},
        {"child-components",
         ReadError<TvgDockArea>("TPF0" + H("0B") + "TvgDockArea" + H("00 00 01")),
         "Child components cannot be read"},
        {"int8-above-range",
         ReadError<TNumbers>(Stream("TNumbers", H("04") + "Tiny" + H("03 80 00"))),
         "Error reading TNumbers.Tiny: 128 is out of the range -128..127"},
        {"negative-for-unsigned",
         ReadError<TNumbers>(Stream("TNumbers", H("04") + "Word" + H("02 FF"))),
         "-1 is out of the range 0..65535"},
        {"int64-for-uint",
         ReadError<TNumbers>(
             Stream("TNumbers", H("08") + "Cardinal" + H("13 00 00 00 00 01 00 00 00"))),
         "4294967296 is out of the range 0..4294967295"},
        {"negative-for-uint64",
         ReadError<TNumbers>(Stream("TNumbers", H("04") + "Huge" + H("02 FF"))),
         "-1 is out of the range 0..9223372036854775807"},
        {"beyond-single", ReadError<TNumbers>(Stream("TNumbers", H("06") + "Single" + Ext(1e39))),
         "is out of the range of a float"},
        {"nesting-beyond-limit",
         ReadError<TTree>(Stream("TTree", H("05") + "Nodes" + NestedNodes(MaxNesting + 1))),
         "Collections nested more than 32 deep"},
        {"truncated-record", ReadError<TvgDockArea>(Area(H("05") + "Width" + H("05 00 00"))),
         "Unexpected end of the stream"},
    };
    // Each row only needs its expected text somewhere in the message; the full message is printed
    // when it is missing.
    for (const TReadErrorRow& row : rows)
        EXPECT_NE(row.Error.find(row.Expected), std::string::npos) << row.Name << ": " << row.Error;
}

} // namespace
} // namespace octaro::test

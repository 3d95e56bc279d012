// Component streams written byte for byte, and the rules choosing the properties.
#include "ComponentWriter.h"

#include "BinaryReader.h"
#include "ComponentSamples.h"
#include "FilerErrors.h"
#include "StreamBytes.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace octaro::test {
namespace {

using namespace fixtures;

// The extended-value tag followed by the ten bytes of 210.0, the same bytes ExtendedTest expects
// for that number.
const char* const Ext210 = "05 00 00 00 00 00 00 00 D2 06 40";

TEST(ComponentWriter, LeftDockAreaWithTheFileWidget) {
    TvgDockArea area;
    FillLeftDockArea(area);
    // Every name is preceded by its length in one byte, such as 0B for the 11 letters of
    // TvgDockArea and 0C for LeftDockArea. Each record is that name, a value tag and the value's
    // bytes, in the order of the area's properties.
    const QByteArray expected = "TPF0" + H("0B") + "TvgDockArea" + H("0C") + "LeftDockArea" +
                                // the area's properties, Position's through its dotted name
                                H("05") + "Align" + H("07 06") + "vaLeft" + //
                                H("0E") + "Position.Point" + H("06 05") + "(3,5)" + H("05") +
                                "Width" + H(Ext210) + //
                                H("06") + "Height" + H("05 00 00 00 00 00 00 00 F0 07 40") +
                                H("0C") + "ClipChildren" + H("09") +              //
                                H("04") + "Hint" + H("06 0D") + "widget docker" + //
                                H("07") + "Widgets" + H("0E") +
                                // one item; Left and Top are 0, their default
                                H("01") +                       //
                                H("05") + "Width" + H(Ext210) + //
                                H("06") + "Height" + H("05 00 00 00 00 00 00 00 B4 06 40") +
                                H("05") + "Align" + H("07 05") + "vaTop" + //
                                H("08") + "UniqueID" + H("06 07") + "ID_FILE" + H("0B") +
                                "WidgetClass" + H("06 11") + "TvgDockableWidget" + //
                                H("00") +
                                // end of the collection, of the properties, of the child components
                                H("00 00 00");
    EXPECT_EQ(Hex(WriteComponent(area)), Hex(expected));
}

TEST(ComponentWriter, EmptyCollectionIsWrittenAsCollectionAndEnd) {
    TvgDockArea area;
    // Only Align and Width differ from a fresh area, and Widgets stays empty. The stream therefore
    // shows the collection tag with its end right after it, and no other properties.
    area.setObjectName("RightDockArea");
    area.FAlign = vaRight;
    area.FWidth = 150;
    const QByteArray expected = "TPF0" + H("0B") + "TvgDockArea" + H("0D") + "RightDockArea" +
                                H("05") + "Align" + H("07 07") + "vaRight" + //
                                H("05") + "Width" + H("05 00 00 00 00 00 00 00 96 06 40") +
                                H("07") + "Widgets" + H("0E 00") + H("00 00");
    EXPECT_EQ(Hex(WriteComponent(area)), Hex(expected));
}

TEST(ComponentWriter, ViewStateWithBookmarksSetsAndInt64) {
    TViewSample view;
    FillViewSample(view);
    // Deleting the second bookmark leaves a single item. CaretPosition, being beyond 32 bits,
    // takes the eight-byte value form.
    view.FBookmarks.Delete(1);
    // Font is absent because FSavingViewState is true, as the stored-method row of the rule test
    // shows.
    const QByteArray expected =
        Stream("TViewSample",
               H("0B") + "GroupPerRow" + H("02 02") + //
                   H("0D") + "CaretPosition" + H("13 00 F2 05 2A 01 00 00 00") + H("0D") +
                   "ChangesMarkup" + H("08") +          //
                   H("09") + "Bookmarks" + H("0E 01") + //
                   H("05") + "Start" + H("02 10") + H("04") + "Stop" + H("02 20") + H("07") +
                   "Comment" + H("06 06") + "header" + //
                   H("0D") + "BookmarkIndex" + H("02 01") + H("00 00") + H("0E") +
                   "CharConversion" + H("07 05") + "ccOem" + //
                   H("06") + "Markup" + H("0B 0B") + "moSelection" + H("00"));
    EXPECT_EQ(Hex(WriteComponent(view)), Hex(expected));
}

// The property names of the records, in order; a collection's items are skipped.
QList<QByteArray> RecordNames(const QByteArray& stream) {
    // Skips the signature, the class name and the component name, then reads property records
    // until the property list ends; child components are never reached.
    TBinaryReader reader(stream);
    reader.ReadSignature();
    reader.ReadShortString();
    reader.ReadShortString();
    QList<QByteArray> names;
    while (!reader.EndOfList()) {
        names.append(reader.ReadShortString());
        // Plain values are skipped whole. A collection must be empty, because its items hold names
        // of their own that this loop would misread as properties.
        if (reader.NextValue() != TValueType::Collection) {
            reader.ReadValue();
            continue;
        }
        reader.ReadCollectionBegin();
        if (!reader.EndOfList()) throw std::logic_error("a sample with collection items");
        reader.ReadListEnd();
    }
    return names;
}

struct TRuleRow {
    const char* Name;
    std::function<std::unique_ptr<QObject>()> Make;
    QList<QByteArray> Written;
};

TEST(ComponentWriter, DefaultsAndStoredRulesChooseTheRecords) {
    // Each row makes a component, writes it, and compares the property names written, in order,
    // with the expected list.
    const TRuleRow rows[] = {
        // properties without a default always; STORED false and read-only ones never
        {"fresh",
         [] { return std::make_unique<TViewSample>(); },
         {"GroupPerRow", "CaretPosition", "Bookmarks", "CharConversion", "Font"}},
        {"changed-from-defaults",
         [] {
             auto view = std::make_unique<TViewSample>();
             // ChangesMarkup and OverwriteMode appear only once set to false. Color is never
             // written, even though it is set to 5.
             view->FChangesMarkup = false;
             view->FOverwriteMode = false;
             view->FMarkup = TViewSample::moChanges; // default is moChanges|moCaret
             view->FColor = 5;
             return view;
         },
         {"GroupPerRow", "CaretPosition", "ChangesMarkup", "OverwriteMode", "Bookmarks",
          "CharConversion", "Markup", "Font"}},
        {"stored-method-says-no",
         [] {
             auto view = std::make_unique<TViewSample>();
             // With FSavingViewState true, Font drops out of the records.
             view->FSavingViewState = true;
             return view;
         },
         {"GroupPerRow", "CaretPosition", "Bookmarks", "CharConversion"}},
        {"set-with-every-member",
         [] {
             auto view = std::make_unique<TViewSample>();
             view->FMarkup = TViewSample::moAll;
             view->FSavingViewState = true;
             return view;
         },
         {"GroupPerRow", "CaretPosition", "Bookmarks", "CharConversion", "Markup"}},
        // a descendant's properties come after its ancestor's; its default replaces theirs
        {"descendant",
         [] {
             auto view = std::make_unique<TDerivedViewSample>();
             // GroupPerRow set to 4 is not written, so 4 is the descendant's default. The
             // descendant's own Zoom follows the inherited properties.
             view->FGroupPerRow = 4;
             return view;
         },
         {"CaretPosition", "Bookmarks", "CharConversion", "Font", "Zoom"}},
        {"objectName-is-not-a-record",
         [] {
             auto view = std::make_unique<TViewSample>();
             // The object name goes into the stream header, not among the records.
             view->setObjectName("HexEditor");
             view->FSavingViewState = true;
             return view;
         },
         {"GroupPerRow", "CaretPosition", "Bookmarks", "CharConversion"}},
    };
    // The row name goes into each message because the loop keeps going after a mismatch.
    for (const TRuleRow& row : rows)
        EXPECT_EQ(RecordNames(WriteComponent(*row.Make())), row.Written) << row.Name;
}

TEST(ComponentWriter, NumbersAtTheEdgesOfTheirTypes) {
    // Each integer takes the narrowest form that holds it: -128 fits one byte, -32768 two, 65535
    // needs four and 4294967295 needs eight. INT64_MAX is the largest unsigned value written, and
    // a float is written as an extended.
    TNumbers numbers;
    numbers.FTiny = -128;
    numbers.FSmall = -32768;
    numbers.FWord = 65535;
    numbers.FCardinal = 4294967295u;
    numbers.FHuge = uint64_t(INT64_MAX);
    numbers.FSingle = 0.5f;
    const QByteArray expected = Stream(
        "TNumbers", H("04") + "Tiny" + H("02 80") + //
                        H("05") + "Small" + H("03 00 80") + H("04") + "Word" + H("04 FF FF 00 00") +
                        H("08") + "Cardinal" + H("13 FF FF FF FF 00 00 00 00") + H("04") + "Huge" +
                        H("13 FF FF FF FF FF FF FF 7F") + H("06") + "Single" +
                        H("05 00 00 00 00 00 00 00 80 FE 3F"));
    EXPECT_EQ(Hex(WriteComponent(numbers)), Hex(expected));
}

struct TWriteErrorRow {
    const char* Name;
    std::function<std::unique_ptr<QObject>()> Make;
    const char* Message;
};

TEST(ComponentWriter, WhatTheNotationCannotHoldRaises) {
    const TWriteErrorRow rows[] = {
        {"unsupported-type", [] { return std::make_unique<TWithPoint>(); },
         "TWithPoint.Spot has the type QPoint, which a component stream cannot hold"},
        {"malformed-default", [] { return std::make_unique<TWithBadDefault>(); },
         "The default \"yes\" declared for TWithBadDefault.Visible is not a value of its type"},
        {"missing-stored-method", [] { return std::make_unique<TWithMissingStoredMethod>(); },
         "no invokable bool IsSizeStored()"},
        {"sub-object-cycle", [] { return std::make_unique<TLoop>(); }, "nested more than 32"},
        {"collection-depth",
         [] {
             auto tree = std::make_unique<TTree>();
             // 33 levels pass the limit of 32 nested collections.
             FillTree(*tree, 33);
             return tree;
         },
         "nested more than 32"},
        {"enum-value-without-name",
         [] {
             auto view = std::make_unique<TViewSample>();
             // 9 lies outside the named values of TCharConversion.
             view->FCharConversion = TViewSample::TCharConversion(9);
             return view;
         },
         "TViewSample.CharConversion holds 9, which has no name in TCharConversion"},
        {"set-bits-without-name",
         [] {
             auto view = std::make_unique<TViewSample>();
             // 0x18 is 24, bits that no member of the set names.
             view->FMarkup = TViewSample::TMarkupOptions(0x18);
             return view;
         },
         "TViewSample.Markup holds bits 24 that name no member"},
        {"unsigned-beyond-int64",
         [] {
             auto numbers = std::make_unique<TNumbers>();
             // UINT64_MAX does not fit the signed 64-bit value form.
             numbers->FHuge = UINT64_MAX;
             return numbers;
         },
         "TNumbers.Huge holds 18446744073709551615, beyond"},
        {"name-too-long",
         [] {
             auto area = std::make_unique<TvgDockArea>();
             // 256 characters do not fit a name whose length is a single byte.
             area->setObjectName(QString(256, 'x'));
             return area;
         },
         "is longer than 255 bytes"},
    };
    for (const TWriteErrorRow& row : rows) {
        // Each row must raise an EWriteError whose message contains the row's text as a substring.
        // Any other exception type escapes and fails the whole test.
        const std::unique_ptr<QObject> object = row.Make();
        try {
            WriteComponent(*object);
            ADD_FAILURE() << row.Name << ": no error";
        } catch (const EWriteError& error) {
            EXPECT_NE(std::string(error.what()).find(row.Message), std::string::npos)
                << row.Name << ": " << error.what();
        }
    }
}

} // namespace
} // namespace octaro::test

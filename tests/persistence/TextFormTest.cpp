// The text form of component streams: the writer byte for byte, the reader's tolerance and its
// errors, and the conversions between the text and the binary form.
#include "ComponentSamples.h"
#include "ComponentWriter.h"
#include "FilerErrors.h"
#include "TextReader.h"
#include "TextWriter.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace octaro::test {
namespace {

using namespace fixtures;

// Lines end with CRLF, each level indents two spaces, and properties appear in declaration order;
// FocusEffect has no declared default and is written even as False, while AddrBackground.Style and
// HexBackground.Color are absent from the expected text.
TEST(TextForm, SettingsObjectIsWrittenInTheFileShape) {
    TSettingsSample settings;
    FillSettingsSample(settings);
    // In ScriptEditor the apostrophe and the tab are written as #39 and #9 between quoted runs,
    // while backslashes stay plain; FontSize shows 13.1f widened, exactly 13.1000003814697265625,
    // kept to 16 significant digits.
    const QByteArray expected =
        "object TSettingsSample\r\n"
        "  ClassCompatNumber = 1\r\n"
        "  FocusEffect = False\r\n"
        "  ShowNotifier = True\r\n"
        "  StyleName = 'Style_Air'\r\n"
        "  ScriptEditor = 'C:\\Program Files\\it'#39's mine'#9'edit.exe'\r\n"
        "  LogLevel = [lcErrors, lcNewFunction]\r\n"
        "  HistoryLimit = -1024\r\n"
        "  FontSize = 13.100000381469730000\r\n"
        "  DefGroupSpacing = 5.000000000000000000\r\n"
        "  DefBytePerGroup = 4\r\n"
        "  AddrBackground.Color = '#FF505050'\r\n"
        "  HexBackground.Style = vgBrushNone\r\n"
        "  ShortCuts.Strings = (\r\n"
        "    'ActNewMemory=Ctrl+N'\r\n"
        "    'ActQuote='#39\r\n"
        "    'ActClearEditCache=')\r\n"
        "  AutoInspect = True\r\n"
        "end\r\n";
    EXPECT_EQ(WriteComponentText(settings), expected);
}

TEST(TextForm, LongStringIsCutIntoLinesOf64) {
    TSettingsSample settings;
    // 64 + 64 + 2 = 130 characters, which the expected text splits into pieces of 64, 64 and 2
    // joined by ' +', starting on the line after 'StyleName = ' and indented two spaces deeper.
    settings.FStyleName = QString(64, 'a') + QString(64, 'b') + "cc";
    const QByteArray text = WriteComponentText(settings);
    const QByteArray expected = "  StyleName = \r\n"
                                "    '" +
                                QByteArray(64, 'a') + "' +\r\n    '" + QByteArray(64, 'b') +
                                "' +\r\n    'cc'\r\n  LogLevel";
    EXPECT_TRUE(text.contains(expected)) << text.toStdString();
}

TEST(TextForm, NamedObjectAndCollectionItems) {
    TvgDockArea area;
    FillLeftDockArea(area);
    // A named object is introduced as name: class, and collection items sit between < and end>
    // with their properties two levels deeper.
    const QByteArray text = WriteComponentText(area);
    EXPECT_TRUE(text.startsWith("object LeftDockArea: TvgDockArea\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("  Position.Point = '(3,5)'\r\n"));
    EXPECT_TRUE(text.contains("  Widgets = <\r\n"
                              "    item\r\n"
                              "      Width = 210.000000000000000000\r\n"));
    EXPECT_TRUE(text.contains("      WidgetClass = 'TvgDockableWidget'\r\n"
                              "    end>\r\n"
                              "end\r\n"));
}

TEST(TextForm, Floats) {
    struct TRow {
        const char* Name;
        double Value;
        const char* Text;
    };
    // Every text has 18 decimals; 2/3 = 0.66666666666666663 keeps 16 significant digits,
    // 0.6666666666666666, then pads 00, and 1e20 keeps all 21 integer digits.
    const TRow rows[] = {
        {"single-13.1", double(13.1f), "13.100000381469730000"},
        {"whole", 13, "13.000000000000000000"},
        {"zero", 0, "0.000000000000000000"},
        {"negative", -2.25, "-2.250000000000000000"},
        {"double-0.1", 0.1, "0.100000000000000000"},
        {"sixteen-digits-rounded", 2.0 / 3.0, "0.666666666666666600"},
        {"large", 1e20, "100000000000000000000.000000000000000000"},
        {"small", 1.5e-5, "0.000015000000000000"},
    };
    for (const TRow& row : rows)
        EXPECT_EQ(FloatText(row.Value), row.Text) << row.Name;
}

// Infinity and NaN must survive text and back; NaN is checked with isnan because it never compares
// equal to itself.
TEST(TextForm, NonFiniteFloatsReadBack) {
    for (const float value :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()}) {
        TNumbers written;
        written.FSingle = value;
        TNumbers read;
        ReadComponentText(WriteComponentText(written), read);
        EXPECT_EQ(std::isnan(read.FSingle), std::isnan(value)) << value;
        if (!std::isnan(value)) EXPECT_EQ(read.FSingle, value);
    }
}

TEST(TextForm, QuotedStrings) {
    struct TRow {
        const char* Name;
        QString Text;
        bool CodeAboveAscii;
        QByteArray Quoted;
    };
    // The flag decides characters above 127: with true, é is written as #233; with false it stays
    // as raw UTF-8 bytes, but a lone surrogate (0xD800 = 55296) still becomes #55296.
    const TRow rows[] = {
        {"empty", "", true, "''"},
        {"apostrophe-inside", "it's", true, "'it'#39's'"},
        {"apostrophe-alone", "'", true, "#39"},
        {"control-first", "\tx", true, "#9'x'"},
        {"delete-is-plain", QString(QChar(127)), true, "'\x7F'"},
        {"value-above-127", QString::fromUtf8("caf\xC3\xA9"), true, "'caf'#233"},
        {"item-above-127", QString::fromUtf8("caf\xC3\xA9"), false, "'caf\xC3\xA9'"},
        {"item-surrogate-pair", QString::fromUtf8("\xF0\x9F\x98\x80"), false, "'\xF0\x9F\x98\x80'"},
        {"item-lone-surrogate", QString(QChar(0xD800)), false, "#55296"},
    };
    for (const TRow& row : rows)
        EXPECT_EQ(QuotedText(row.Text, row.CodeAboveAscii), row.Quoted) << row.Name;
}

// Each row's lines are wrapped in a header with another name and class and an upper-case END, so
// the reader accepts both regardless of the target object.
TEST(TextForm, ReaderTakesTheTolerantForms) {
    struct TRow {
        const char* Name;
        const char* Properties;
        std::function<void(const TSettingsSample&)> Check;
    };
    const TRow rows[] = {
        {"breaks-between-items", "HistoryLimit\n=\n\n7 FocusEffect=True",
         [](const TSettingsSample& s) {
             EXPECT_EQ(s.FHistoryLimit, 7);
             EXPECT_TRUE(s.FFocusEffect);
         }},
        {"any-order", "AutoInspect = True\r\n ClassCompatNumber = 3",
         [](const TSettingsSample& s) {
             EXPECT_TRUE(s.FAutoInspect);
             EXPECT_EQ(s.FClassCompatNumber, 3);
         }},
        {"integer-for-float", "FontSize = 13", [](auto& s) { EXPECT_EQ(s.FFontSize, 13.0f); }},
        {"float-with-exponent", "FontSize = 2.5E1", [](auto& s) { EXPECT_EQ(s.FFontSize, 25.0f); }},
        {"strings-joined-by-plus", "StyleName = 'ab' +\r\n    'cd'+'e'",
         [](auto& s) { EXPECT_EQ(s.FStyleName, "abcde"); }},
        {"pieces-and-codes-joined", "StyleName = 'it'#39's'#$41#10",
         [](auto& s) { EXPECT_EQ(s.FStyleName, "it'sA\n"); }},
        {"doubled-apostrophe", "StyleName = 'it''s'",
         [](auto& s) { EXPECT_EQ(s.FStyleName, "it's"); }},
        {"set-with-blanks", "LogLevel = [ lcTokens ,\n lcErrors ]",
         [](auto& s) {
             EXPECT_EQ(s.FLogLevel, TSettingsSample::TLogLevel(TSettingsSample::lcTokens |
                                                               TSettingsSample::lcErrors));
         }},
        {"keywords-without-case", "FocusEffect = true ShowNotifier = TRUE",
         [](auto& s) {
             EXPECT_TRUE(s.FFocusEffect);
             EXPECT_TRUE(s.FShowNotifier);
         }},
        {"list-items-joined", "ShortCuts.Strings = ( 'a'\n + 'b' 'c'#61\n)",
         [](auto& s) {
             EXPECT_EQ(s.FShortCuts.FStrings, QStringList({"ab", "c="}));
         }},
        {"brush-colour-lower-case", "AddrBackground.Color = '#ff00a0b0'",
         [](auto& s) { EXPECT_EQ(s.FAddrBackground.FColor.Argb, 0xFF00A0B0u); }},
        {"missing-lines-keep-values", "", [](auto& s) { EXPECT_EQ(s.FStyleName, "kept"); }},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TSettingsSample settings;
        // Preset so the empty row can show that properties the text does not mention keep their
        // prior values.
        settings.FStyleName = "kept";
        const QByteArray text =
            QByteArray("object Whatever: TOtherClass\r\n") + row.Properties + "\r\nEND\r\n";
        ReadComponentText(text, settings);
        row.Check(settings);
    }
}

TEST(TextForm, ReaderErrorsNameTheLine) {
    struct TRow {
        const char* Name;
        const char* Text;
        const char* Message;
    };
    const TRow rows[] = {
        {"unknown-property", "object T\n  ClassCompatNumber = 1\n  Colour = 3\nend",
         "Property Colour does not exist on line 3"},
        {"unknown-sub-property", "object T\n  AddrBackground.Colour = '#FF000000'\nend",
         "Property AddrBackground.Colour does not exist on line 2"},
        {"wrong-kind", "object T\n\n\n  FocusEffect = 12\nend", "Invalid property value on line 4"},
        {"not-a-colour", "object T\n  AddrBackground.Color = 'red'\nend",
         "Invalid property value on line 2"},
        {"out-of-range", "object T\n  DefBytePerGroup = 300\nend",
         "Invalid property value on line 2"},
        {"not-a-member", "object T\n  LogLevel = [lcErrors, lcNone]\nend",
         "Invalid property value on line 2"},
        {"no-value", "object T\n  HistoryLimit = ]\nend", "Invalid property value on line 2"},
        {"no-equals", "object T\n  HistoryLimit 5\nend", "'=' expected on line 2"},
        {"unterminated-string", "object T\n  StyleName = 'abc\nend",
         "Unterminated string on line 2"},
        {"plus-without-string", "object T\n  StyleName = 'a' +\n 5\nend",
         "String expected on line 3"},
        {"bad-code", "object T\n  StyleName = #70000\nend", "Invalid character code on line 2"},
        {"bad-character", "object T\n  HistoryLimit = 5;\nend", "Invalid character ; on line 2"},
        {"integer-too-large", "object T\n  HistoryLimit = 99999999999999999999\nend",
         "Integer out of range on line 2"},
        {"not-object", "obj T\nend", "'object' expected on line 1"},
        {"no-end", "object T\n  HistoryLimit = 5\n", "Identifier expected on line 3"},
        {"text-after-end", "object T\nend\nend", "End of text expected on line 3"},
    };
    for (const TRow& row : rows) {
        TSettingsSample settings;
        try {
            ReadComponentText(row.Text, settings);
            // Reached only when the read returned without throwing.
            ADD_FAILURE() << row.Name << ": no error";
        } catch (const EReadError& error) {
            EXPECT_STREQ(error.what(), row.Message) << row.Name;
        }
    }
}

TEST(TextForm, SettingsReadBackFromText) {
    TSettingsSample written;
    FillSettingsSample(written);
    TSettingsSample read;
    ReadComponentText(WriteComponentText(written), read);
    // Comparing the binary streams of both objects checks every streamed property at once.
    EXPECT_EQ(WriteComponent(read), WriteComponent(written));
}

// The text keeps 16 digits of a float: a single widened to extended comes back as the nearest
// 16-digit number, which the single property rounds back to itself (see SettingsReadBackFromText).
TEST(TextForm, EverySampleConvertsTextToBinaryToTextWithoutLoss) {
    // Each sample's stream goes to text, back to binary and to text again; the two texts must
    // match and the rebuilt binary must still read into the sample.
    for (const TSample& sample : Samples()) {
        SCOPED_TRACE(sample.Name);
        const QByteArray text = ComponentBinaryToText(sample.Stream);
        const QByteArray binary = ComponentTextToBinary(text);
        EXPECT_EQ(ComponentBinaryToText(binary), text);
        EXPECT_TRUE(sample.Read(binary));
    }
}

TEST(TextForm, StreamWithoutSinglesComesBackByteForByte) {
    TvgDockArea area;
    FillLeftDockArea(area);
    const QByteArray stream = WriteComponent(area);
    // The dock area has doubles but no singles, so the bytes come back exactly; comparing hex text
    // makes a mismatch readable in the failure message.
    EXPECT_EQ(ComponentTextToBinary(ComponentBinaryToText(stream)).toHex(' '), stream.toHex(' '));
}

} // namespace
} // namespace octaro::test

// The pieces of the settings file: shortcut texts and brushes, both ways.
#include "ComponentReader.h"
#include "ComponentWriter.h"
#include "MainActions.h"
#include "ShortCutText.h"
#include "StreamedBrush.h"
#include "TextReader.h"
#include "TextWriter.h"

#include <QLinearGradient>
#include <QTest>

using namespace octaro;

// Each slot pairs with its _data slot by name: QTest runs it once per row, and QFETCH takes that
// row's columns.
class SettingsPartsTest : public QObject {
    Q_OBJECT

private slots:
    // Rows of a shortcut and the exact text it must give; shortCutTexts checks both ways, so each
    // text here must also read back to its shortcut.
    void shortCutTexts_data() {
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << QKeySequence(Qt::CTRL | Qt::Key_S) << "Ctrl+S";
        // OR-ing the flags in Alt, Ctrl, Shift order changes nothing, so this row pins the written
        // order Shift+Ctrl+Alt however the source combines them.
        QTest::newRow("prefix-order")
            << QKeySequence(Qt::ALT | Qt::CTRL | Qt::SHIFT | Qt::Key_F4) << "Shift+Ctrl+Alt+F4";
        QTest::newRow("digit") << QKeySequence(Qt::ALT | Qt::Key_1) << "Alt+1";
        QTest::newRow("function") << QKeySequence(Qt::Key_F12) << "F12";
        // One row per named key, each under Shift and named by its text, so the row BkSp expects
        // Shift+BkSp.
        for (const auto& [key, name] :
             std::initializer_list<std::pair<Qt::Key, const char*>>{{Qt::Key_Backspace, "BkSp"},
                                                                    {Qt::Key_Tab, "Tab"},
                                                                    {Qt::Key_Escape, "Esc"},
                                                                    {Qt::Key_Return, "Enter"},
                                                                    {Qt::Key_Space, "Space"},
                                                                    {Qt::Key_PageUp, "PgUp"},
                                                                    {Qt::Key_PageDown, "PgDn"},
                                                                    {Qt::Key_End, "End"},
                                                                    {Qt::Key_Home, "Home"},
                                                                    {Qt::Key_Left, "Left"},
                                                                    {Qt::Key_Up, "Up"},
                                                                    {Qt::Key_Right, "Right"},
                                                                    {Qt::Key_Down, "Down"},
                                                                    {Qt::Key_Insert, "Ins"},
                                                                    {Qt::Key_Delete, "Del"}})
            QTest::newRow(name) << QKeySequence(Qt::SHIFT | key) << QString("Shift+") + name;
        // The plus key's own text is the separator sign, so Ctrl+plus writes Ctrl++ and reading it
        // back must take the final sign as the key.
        QTest::newRow("plus-key") << QKeySequence(Qt::CTRL | Qt::Key_Plus) << "Ctrl++";
        // An empty sequence writes an empty text, and an empty text reads back as an empty
        // sequence.
        QTest::newRow("none") << QKeySequence() << "";
    }
    void shortCutTexts() {
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, text);
        QCOMPARE(ShortCutToText(shortcut), text);
        QCOMPARE(TextToShortCut(text), shortcut);
    }

    // Texts that only need to read, none of them in the exact form ShortCutToText writes.
    void textsReadLeniently_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        // Case is ignored in modifiers and key names alike, and the modifiers need not come in the
        // written order.
        QTest::newRow("any-case") << "ctrl+shift+pgdn"
                                  << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageDown);
        // PgDown is accepted beside PgDn, so both spellings read to the same key.
        QTest::newRow("qt-names") << "Ctrl+PgDown" << QKeySequence(Qt::CTRL | Qt::Key_PageDown);
        // An unknown key name, a prefix with no key and a second key each give an empty sequence,
        // never part of one.
        QTest::newRow("unknown-key") << "Ctrl+Nope" << QKeySequence();
        QTest::newRow("prefix-only") << "Ctrl+" << QKeySequence();
        QTest::newRow("two-keys") << "Ctrl+S, Ctrl+T" << QKeySequence();
        // Blanks around the text are ignored.
        QTest::newRow("blanks") << " Alt+F3 " << QKeySequence(Qt::ALT | Qt::Key_F3);
    }
    void textsReadLeniently() {
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        QCOMPARE(TextToShortCut(text), shortcut);
    }

    // Every default shortcut of the action table comes back from its text.
    void everyDefaultShortCutRoundTrips() {
        // spec.Shortcut is parsed by QKeySequence's own string constructor, then goes out and back
        // through this code's text format, so the two must agree on every default.
        for (const TActionSpec& spec : ActionTable()) {
            const QKeySequence shortcut(QString::fromLatin1(spec.Shortcut));
            QCOMPARE(TextToShortCut(ShortCutToText(shortcut)), shortcut);
        }
    }

    // Each row gives a brush and the property lines expected between the object header and end.
    void brushes_data() {
        QTest::addColumn<QBrush>("brush");
        QTest::addColumn<QByteArray>("lines");
        // A gradient from (0,0) to (1,0.5) in object-bounding coordinates with two stops; its line
        // writes the end points, then each stop as position:#AARRGGBB, joined by bars.
        QLinearGradient gradient(0, 0, 1, 0.5);
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0, QColor::fromRgba(0xFF102030));
        gradient.setColorAt(1, QColor::fromRgba(0x80FFFFFF));
        QTest::newRow("solid") << QBrush(QColor::fromRgba(0xFF505050))
                               << QByteArray("  Color = '#FF505050'\r\n");
        // Fully transparent black writes no property lines, so reading an empty object must give
        // back this same solid transparent brush.
        QTest::newRow("transparent-black") << QBrush(QColor::fromRgba(0)) << QByteArray();
        // NoBrush writes only its style name, with no colour.
        QTest::newRow("none") << QBrush(Qt::NoBrush) << QByteArray("  Style = vgBrushNone\r\n");
        QTest::newRow("gradient") << QBrush(gradient)
                                  << QByteArray("  Style = vgBrushGradient\r\n  Gradient = "
                                                "'0,0,1,0.5|0:#FF102030|1:#80FFFFFF'\r\n");
    }
    // A solid brush writes its colour alone, another style its name; each reads back the same.
    void brushes() {
        QFETCH(QBrush, brush);
        QFETCH(QByteArray, lines);
        TStreamedBrush written;
        written.Assign(brush);

        // Written, then read into a separate object, so the comparison shows what the text alone
        // carries.
        const QByteArray text = WriteComponentText(written);
        TStreamedBrush read;
        ReadComponentText(text, read);

        // The whole text is checked: header, two-space indented lines and closing end, all with
        // CRLF endings.
        QCOMPARE(text, "object TStreamedBrush\r\n" + lines + "end\r\n");
        // QBrush equality covers style, colour and gradient, so the gradient row checks its points
        // and stops too.
        QCOMPARE(read.Brush(), brush);
    }
};

QTEST_MAIN(SettingsPartsTest)
#include "SettingsPartsTest.moc"

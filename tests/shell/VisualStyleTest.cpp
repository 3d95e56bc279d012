// The visual styles in the main window: the switch keeps the docked widgets, brings the style's
// editor colours and its sheet to every control, and refuses names it does not know.
#include "MainFormTesting.h"
#include "StateStreams.h"
#include "Widget_Template.h"
#include "vgCustomClasses.h"
#include "vgDropTarget.h"
#include "vgHexEditor.h"
#include "vgMenu.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using namespace octaro;
using namespace octaro::test;

namespace {

// One docked widget as the area lays it out: its id, top and height; the defaulted == lets whole
// lists be compared.
struct TDocked {
    QString Id;
    int Top, Height;
    bool operator==(const TDocked&) const = default;
};

// Lists the area's docked widgets in the order DockedWidgets gives, so a changed order or height
// shows as a difference.
QList<TDocked> Docked(const TvgDockArea& area) {
    QList<TDocked> docked;
    for (const TvgDockableWidget* widget : area.DockedWidgets())
        docked.append({widget->UniqueID(), widget->y(), widget->height()});
    return docked;
}

// What a switch may touch, to compare two states of the window.
struct TLook {
    // The style name and the application's whole style sheet.
    QString Style, Sheet;
    // Palette window colour, the editor's odd-digit and hex background colours and its caret
    // colour, each as ARGB.
    QRgb Window, Digits, HexBack, Caret;
    // What SaveScreenSet returns joins the comparison beside the colours.
    QByteArray ScreenSet;
    bool operator==(const TLook&) const = default;
};

// Reads every field from the focused editor and the application at the moment of the call, so two
// looks compare only between states of the same form.
TLook LookOf(TMainForm& main) {
    const TvgHexEditor& editor = *main.FocusedEditor();
    return {main.VisualStyleName(),
            qApp->styleSheet(),
            QApplication::palette().color(QPalette::Window).rgba(),
            editor.ForeOddBrushHex().color().rgba(),
            editor.BackBrushHex().color().rgba(),
            editor.CaretColor().rgba(),
            main.SaveScreenSet()};
}

// Within a few steps of rounding in every channel.
bool Near(QColor a, QColor b) {
    // Alpha is left out; a difference of 6 or less in each of red, green and blue passes, so
    // 0xFFD447 and 0xFAD04C match (5, 4 and 5 apart).
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
           std::abs(a.blue() - b.blue()) <= 6;
}

// How many pixels of the image have exactly that colour.
int CountPixels(const QImage& image, QRgb color) {
    // image.pixel returns ARGB, so alpha must match too; callers convert to an opaque format when
    // the image may carry other alpha.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color;
    return count;
}

} // namespace

// Each test gets a fresh shown main form from init and loses it in cleanup; the folders are set
// once for the whole run.
class VisualStyleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Main;
    QTemporaryDir Dir;

    // Both dock areas are emptied first, so only the listed widgets end up docked, on the left, in
    // list order, each with its alignment set before it is added.
    void DockOnTheLeft(std::initializer_list<std::pair<const char*, TvgAlign>> widgets) {
        Main->LeftDockArea()->UndockAll();
        Main->RightDockArea()->UndockAll();
        for (auto [id, align] : widgets) {
            TvgDockableWidget* widget = Main->WidgetWindow(id)->Widget;
            widget->SetAlign(align);
            Main->LeftDockArea()->AddObject(widget);
        }
    }
    // 512 bytes whose values run 0 to 255 twice, since char(i) wraps, so every byte value appears
    // in the editor.
    void OpenSomeBytes() {
        QByteArray bytes;
        for (int i = 0; i < 512; ++i)
            bytes.append(char(i));
        AddMemoryDocument(*Main, bytes, "bytes");
    }

private slots:
    void initTestCase() { UseFoldersIn(Dir); }
    // The window is shown at a fixed size and waited for, so the grabs and geometries below are of
    // an exposed, laid-out window.
    void init() {
        Main = std::make_unique<TMainForm>(std::make_unique<TScriptedDialogs>());
        Main->resize(1100, 700);
        Main->show();
        QVERIFY(QTest::qWaitForWindowExposed(Main.get()));
    }
    void cleanup() { Main.reset(); }

    void airToVistaKeepsTheDockedWidgetsInOrderAndHeight() {
        // A top widget above a client one that fills what the top widget leaves.
        DockOnTheLeft({{"ID_FILE", vaTop}, {"ID_FIND", vaClient}});
        // The height is set by hand so the comparison below shows whether the switch keeps it.
        Main->WidgetWindow("ID_FILE")->Widget->SetHeight(150);
        const QList<TDocked> before = Docked(*Main->LeftDockArea());
        QCOMPARE(before.size(), 2);
        QCOMPARE(before.at(0).Height, 150);

        QVERIFY(Main->SetVisualStyleName("Style_Vista"));

        QCOMPARE(Main->VisualStyleName(), QString("Style_Vista"));
        QCOMPARE(Docked(*Main->LeftDockArea()), before);
        QVERIFY(!Main->WidgetWindow("ID_FILE")->isVisible()); // docked, not floating
        // The application palette changes with the style, not only the sheet.
        QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0xE8EEF6));
    }

    // The Vista scheme as the editor paints it: blue digits on light grey.
    void vistaColoursReachTheEditor() {
        OpenSomeBytes();
        const QRgb digits = 0xFF0097E5, back = 0xFFEDEDED;
        QImage before = Main->FocusedEditor()->viewport()->grab().toImage();
        // None of the Vista digit colour before the switch, so every such pixel after it comes
        // from the switch.
        QCOMPARE(CountPixels(before, digits), 0);

        // Set through the VisualStyle property rather than SetVisualStyleName, so that route must
        // bring the editor scheme as well.
        Main->setProperty("VisualStyle", "Style_Vista");

        // Converted to RGB32 so every pixel reads with alpha 0xFF and can match the opaque
        // constants exactly.
        const QImage after = Main->FocusedEditor()->viewport()->grab().toImage().convertToFormat(
            QImage::Format_RGB32);
        QVERIFY(CountPixels(after, digits) > 100);
        // More than a quarter of the viewport in the background colour, e.g. over 25000 pixels of
        // a 400 by 250 viewport.
        QVERIFY(CountPixels(after, back) > after.width() * after.height() / 4);
        QCOMPARE(Main->FocusedEditor()->CaretColor(), QColor::fromRgba(0x60802020));
    }

    // Refused names: empty, unknown, lacking the Style_ prefix, and a known name with a leading
    // blank, so case is ignored below but blanks are not.
    void unknownNamesChangeNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "Style_Glass";
        QTest::newRow("without the prefix") << "Vista";
        QTest::newRow("with spaces") << " Style_Air";
    }
    void unknownNamesChangeNothing() {
        QFETCH(QString, name);
        DockOnTheLeft({{"ID_FILE", vaTop}, {"ID_FIND", vaClient}});
        // Bee is set first and a digit colour picked by hand, so a refusal that reset either the
        // style or the editor would show in the comparison.
        QVERIFY(Main->SetVisualStyleName("Style_Bee"));
        Main->FocusedEditor()->SetForeOddBrushHex(QColor(Qt::red)); // chosen by hand
        const TLook before = LookOf(*Main);

        QVERIFY(!Main->SetVisualStyleName(name));

        QVERIFY(LookOf(*Main) == before);
    }

    void namesAreComparedWithoutRegardToCase() {
        // The name matches in any case, and the property then holds the known spelling,
        // Style_Modern.
        QVERIFY(Main->SetVisualStyleName("style_MODERN"));
        QCOMPARE(Main->property("VisualStyle").toString(), QString("Style_Modern"));
    }

    // Two full rounds, so a repeated switch must land on exactly the earlier look, with nothing
    // such as sheet text or editor colours building up.
    void switchingBackAndForthTwiceLeavesTheSameState() {
        DockOnTheLeft({{"ID_EDIT", vaBottom}, {"ID_FIND", vaClient}});
        OpenSomeBytes();
        const TLook air = LookOf(*Main);
        QVERIFY(Main->SetVisualStyleName("Style_Extreme"));
        const TLook extreme = LookOf(*Main);
        // The two styles must look different, or the equalities below would prove nothing.
        QVERIFY(!(extreme == air));

        for (int round = 0; round < 2; ++round) {
            QVERIFY(Main->SetVisualStyleName("Style_Air"));
            QVERIFY(LookOf(*Main) == air);
            QVERIFY(Main->SetVisualStyleName("Style_Extreme"));
            QVERIFY(LookOf(*Main) == extreme);
        }
    }

    // Colours chosen by hand last until the next switch, also to the style in force.
    void aSwitchResetsHandPickedEditorColours() {
        TvgHexEditor& editor = *Main->FocusedEditor();
        // Hand-picked background and caret colours set before the switch.
        editor.SetBackBrushHex(QColor(Qt::green));
        editor.SetCaretColor(QColor(Qt::blue));

        QVERIFY(Main->SetVisualStyleName("Style_Air"));

        // After the switch they are Air's scheme: the same 0xFF505050 as the Air row below, and a
        // caret with alpha 0x80.
        QCOMPARE(editor.BackBrushHex().color(), QColor::fromRgba(0xFF505050));
        QCOMPARE(editor.CaretColor(), QColor::fromRgba(0x80802020));
        // The background brush comes back solid.
        QCOMPARE(editor.BackBrushHex().style(), Qt::SolidPattern);
    }

    // In a dark style the window buttons' glyphs are drawn light.
    void captionButtonsStayVisibleInADarkStyle() {
        QVERIFY(Main->SetVisualStyleName("Style_Extreme"));
        const auto* bar = Main->findChild<QWidget*>("CaptionBar");
        // Each caption button must exist under CaptionBar; its icon at 16 by 16 is scanned for
        // light pixels.
        for (const char* name : {"BtnSnap", "BtnMinimize", "BtnMaximize", "BtnClose"}) {
            auto* button = bar->findChild<QToolButton*>(name);
            QVERIFY2(button, name);
            const QImage glyph = button->icon().pixmap(16, 16).toImage();
            int light = 0;
            for (int y = 0; y < glyph.height(); ++y)
                for (int x = 0; x < glyph.width(); ++x)
                    light += qAlpha(glyph.pixel(x, y)) > 200 && qGray(glyph.pixel(x, y)) > 200;
            // At least 8 such pixels of the 256 for the glyph to count as drawn light.
            QVERIFY2(light >= 8, name);
        }
    }

    // The header and the drawn menu are painted in the colours the sheet gives them.
    void theStyleColoursArePainted() {
        DockOnTheLeft({{"ID_FILE", vaClient}});
        // The menu is made before the switch, so the Bee sheet has to reach a menu already there.
        auto* menu = new TvgMenu(Main.get());
        menu->AddItem(Main->Action(ActSave));
        menu->AddItem(Main->Action(ActClose));
        QVERIFY(Main->SetVisualStyleName("Style_Bee"));
        // Polished before sizing so the sheet's values are in place; the width is then fixed at
        // 200 with the polished height.
        menu->ensurePolished();
        menu->resize(200, menu->height());
        TvgDockTitleBar* bar = Main->WidgetWindow("ID_FILE")->Widget->TitleBar();

        const QImage header = bar->grab().toImage();
        const QImage shape = menu->grab().toImage();

        // The top row and the second-last row of the header are checked in its middle column; Near
        // allows for rounding.
        QVERIFY(Near(header.pixelColor(header.width() / 2, 0), QColor(0xFFD447)));
        QVERIFY(Near(header.pixelColor(header.width() / 2, header.height() - 2), QColor(0xE0A200)));
        // Two pixels down, in the middle column of the menu.
        QVERIFY(Near(shape.pixelColor(shape.width() / 2, 2), QColor(0x3D3422)));
        delete menu;
    }

    // Every sheet parses, gives our painted controls their colours, and brings its scheme.
    void everyStyleSetsItsSheetAndScheme_data() {
        // Each row: a style and the editor scheme it must bring, as ARGB: address and text
        // backgrounds, even digits, selection and the editor background.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRgb>("backs");
        QTest::addColumn<QRgb>("digits");
        QTest::addColumn<QRgb>("selection");
        QTest::addColumn<QRgb>("background");
        QTest::newRow("Air") << "Style_Air" << 0xFF505050u << 0xFF99A8F4u << 0x603776F3u
                             << 0xFF707070u;
        QTest::newRow("Extreme") << "Style_Extreme" << 0xFFEAEAEAu << 0xFF2C2C2Cu << 0x600E52D7u
                                 << 0xFFFFFFFFu;
        QTest::newRow("Bee") << "Style_Bee" << 0xFF3C3C3Cu << 0xFF8499FFu << 0x603776F3u
                             << 0xFF707070u;
        QTest::newRow("Modern") << "Style_Modern" << 0xFFEAEAEAu << 0xFF2C2C2Cu << 0x600E52D7u
                                << 0xFFFFFFFFu;
        QTest::newRow("Blend") << "Style_Blend" << 0xFF505050u << 0xFF8499FFu << 0x600E52D7u
                               << 0xFF707070u;
        QTest::newRow("Vista") << "Style_Vista" << 0xFFEDEDEDu << 0xFF0097E5u << 0x602997C6u
                               << 0xFFFFFFFFu;
    }
    void everyStyleSetsItsSheetAndScheme() {
        QFETCH(QString, name);
        QFETCH(QRgb, backs);
        QFETCH(QRgb, digits);
        QFETCH(QRgb, selection);
        QFETCH(QRgb, background);
        // Any warning whose text contains parse, in any case, fails the row, so a sheet Qt cannot
        // parse is caught.
        QTest::failOnWarning(
            QRegularExpression("parse", QRegularExpression::CaseInsensitiveOption));
        DockOnTheLeft({{"ID_FILE", vaClient}});
        // a switch from another style, so that every colour below has to come from this one
        QVERIFY(Main->SetVisualStyleName(name == "Style_Bee" ? "Style_Air" : "Style_Bee"));
        // A menu item and the left area's drop target join the title bar and menu as painted parts
        // whose colours come from properties.
        auto* menu = new TvgMenu(Main.get());
        TvgMenuItem* item = menu->AddItem(Main->Action(ActSave));
        TvgDropTarget* target = Main->LeftDockArea()->Target();
        target->ensurePolished();
        // Re-polishes the menu and item on each call and fetches the title bar again, so the
        // colours read are those of the sheet in force: the bar's ShadeTop, the menu's
        // ShadeBottom, the item's GlowColor and the target's Ink.
        const auto partColors = [&] {
            menu->ensurePolished();
            item->ensurePolished();
            TvgDockTitleBar* bar = Main->WidgetWindow("ID_FILE")->Widget->TitleBar();
            return QList<QColor>{bar->property("ShadeTop").value<QColor>(),
                                 menu->property("ShadeBottom").value<QColor>(),
                                 item->property("GlowColor").value<QColor>(),
                                 target->property("Ink").value<QColor>()};
        };
        // The same parts under the other style, to compare with.
        const QList<QColor> others = partColors();

        QVERIFY(Main->SetVisualStyleName(name));

        const QList<QColor> parts = partColors();
        // Each part must have a valid colour that differs from the other style's; the failure
        // message is the index, 0 for the bar up to 3 for the target.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QVERIFY2(parts[i].isValid(), qPrintable(QString::number(i)));
            QVERIFY2(parts[i] != others[i], qPrintable(QString::number(i)));
        }
        QVERIFY(!qApp->styleSheet().isEmpty());
        const TvgHexEditor& editor = *Main->FocusedEditor();
        // Address and text backgrounds share one value in each scheme.
        QCOMPARE(editor.BackBrushAddress().color().rgba(), backs);
        QCOMPARE(editor.BackBrushText().color().rgba(), backs);
        QCOMPARE(editor.ForeEvenBrushHex().color().rgba(), digits);
        QCOMPARE(editor.BackBrushSelect().color().rgba(), selection);
        QCOMPARE(editor.BackgroundColor().rgba(), background);
        delete menu;
    }
};

QTEST_MAIN(VisualStyleTest)
#include "VisualStyleTest.moc"

// The "Octaro options" widget in the main window, driven with clicks and keys: each control
// reaches its live object at once, "Cancel and restore" takes back the options, the engine's
// logging and the editor's look, and the shortcut cells catch key combinations and refuse one
// that another action holds.
#include "BrushDesigner.h"
#include "FocusGlow.h"
#include "FontPixels.h"
#include "MainActions.h"
#include "MainFormTesting.h"
#include "OptionsEditorPage.h"
#include "OptionsShortcutsPage.h"
#include "Widget_Options.h"
#include "Widget_Template.h"
#include "vgDockableWidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace octaro;
using octaro::test::TScriptedDialogs;
using E = TvgHexEditor;

// Needed so these types can be test data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(TOctaroOption)
Q_DECLARE_METATYPE(E::SDrawBorder)

namespace {

// The widget windows whose animation and on-top state the options must reach.
const char* const WidgetIds[] = {"ID_DOC",    "ID_EDIT",   "ID_FILE",  "ID_FIND",
                                 "ID_SCRIPT", "ID_SCREEN", "ID_FORMAT"};

// Scrolls first because a click lands only on a visible row, then checks the clicked item became
// current; a missing text fails with the text printed.
void ClickItem(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(text));
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items.first()).center());
    QCOMPARE(list->currentItem(), items.first());
}

// Replaces the box's text as a user does, then Enter.
void TypeInto(QLineEdit* box, const QString& text) {
    test::Retype(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// What the cell editor gets: a pressed combination, or typed text.
struct TCellInput {
    // A null Typed means the combination is pressed; any Typed, as in {{}, "ctrl+f"}, is typed
    // instead and Pressed is not used.
    QKeyCombination Pressed;
    QString Typed;
};

} // namespace

// After the struct and outside the anonymous namespace, as the macro requires, so rows can carry a
// TCellInput.
Q_DECLARE_METATYPE(TCellInput)

class OptionsWidgetTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // Rebuilt by init for each test and dropped in cleanup; whatItChangesSurvivesARestart calls
    // both itself to play a restart.
    std::unique_ptr<TMainForm> Main;
    TScriptedDialogs* Dialogs = nullptr;
    // The options form of the current main window, refreshed with it in init.
    TOptionsWidgetForm* Form = nullptr;
    int PlatformFlashTime = 0; // the options may set it to 0: each test starts from it

    // Asked of the main window each time, since the window is rebuilt for every test.
    TvgHexEditor* Editor() const { return Main->FocusedEditor(); }
    TTemplateWidgetForm* Window() const { return Main->OptionsWindow(); }
    template <class W>
    W* Control(const char* name) const {
        // qFatal ends the whole run when a control is missing, where a failed check would end only
        // the current test.
        W* control = Form->findChild<W*>(name);
        if (!control) qFatal("no control %s", name);
        return control;
    }
    void Show() {
        // Waits, polling, until the options window is the active one, so the clicks and keys that
        // follow reach it.
        Main->Action(ActWidgetOptions)->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), Window());
    }
    void Category(const QString& name) {
        // The panels are stacked in the same order as the category list, so the visible panel's
        // index must equal the clicked row.
        ClickItem(Form->CatSel, name);
        QCOMPARE(Form->Panels->currentIndex(), Form->CatSel->currentRow());
    }
    // Near the left end: a check box takes clicks on its box and text only.
    void Click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }
    // The grid's row of an action, found by its "Action" column.
    int ShortcutRow(const char* id) const {
        // Rows are found by the action's text in column 0, not by position; -1 means no row shows
        // that action.
        QTableWidget* list = Form->ShortcutsPage->List;
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->item(row, 0)->text() == Main->Action(id)->text()) return row;
        return -1;
    }
    // A click selects the shortcut cell and a double click opens its editor, the line edit named
    // ShortcutEdit inside the viewport.
    void EditShortcutCell(int row, const TCellInput& input) {
        QTableWidget* list = Form->ShortcutsPage->List;
        QTableWidgetItem* cell = list->item(row, 1);
        list->scrollToItem(cell);
        const QPoint at = list->visualItemRect(cell).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        auto* edit = list->viewport()->findChild<QLineEdit*>("ShortcutEdit");
        QVERIFY(edit);
        // Pressed input sends the key with its modifiers as one press; typed input clears the
        // editor first, then types the text letter by letter.
        if (input.Typed.isNull()) {
            QTest::keyClick(edit, input.Pressed.key(), input.Pressed.keyboardModifiers());
        } else {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, input.Typed);
        }
        // Enter ends the edit; the caller reads the cell and the action only after the editor is
        // gone.
        QTest::keyClick(edit, Qt::Key_Return);
        // the view commits the cell once the key has been handled
        QTRY_VERIFY(!list->viewport()->findChild<QLineEdit*>("ShortcutEdit"));
    }

    // Works through the open designer: each brush is chosen in its list, and a colour typed into a
    // box reaches the editor at once, as the first check shows.
    void DriveBrushDesigner(TBrushDesigner& designer) {
        QCOMPARE(designer.windowTitle(), QString("Brush Designer"));
        ClickItem(designer.BrushList, "BackBrushHex");
        TypeInto(designer.TxtColor1, "#FF112233");
        QCOMPARE(Editor()->BackBrushHex().color(), QColor::fromRgba(0xFF112233));
        // The second brush is made a gradient; theBrushDesignerEditsTheEditorsBrushes checks its
        // first stop against the colour typed here and its last against the one typed after the
        // style changes.
        ClickItem(designer.BrushList, "ForeBrushText");
        TypeInto(designer.TxtColor1, "white");
        designer.StyleBox->setFocus();
        QTest::keyClick(designer.StyleBox, Qt::Key_Down); // "Gradient"
        TypeInto(designer.TxtColor2, "#FF0000FF");
    }

private slots:
    // Read once, before any test can change it, so cleanup always restores the platform's own
    // value.
    void initTestCase() {
        test::UseFoldersIn(Dir);
        PlatformFlashTime = QApplication::cursorFlashTime();
    }
    // A fresh main window for each test, waited for until active so keys sent to it are handled.
    void init() {
        Main = test::NewMainForm(Dialogs);
        Form = Main->OptionsForm();
        QVERIFY(QTest::qWaitForWindowActive(Main.get()));
    }
    // The flash time is an application setting that outlives the main window, so it is reset by
    // hand.
    void cleanup() {
        Main.reset();
        QApplication::setCursorFlashTime(PlatformFlashTime);
    }

    void itsCommandShowsAFixedModalWindowThatCannotDock() {
        // The window is opened through its Ctrl+Alt+F4 shortcut, sent to the main window.
        QTest::keyClick(Main.get(), Qt::Key_F4, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(Window()->isVisible());
        QCOMPARE(Window()->windowTitle(), QString("Octaro options"));
        QCOMPARE(Window()->windowModality(), Qt::ApplicationModal);
        // Equal minimum and maximum sizes keep the window at 594 by 478.
        QCOMPARE(Window()->minimumSize(), QSize(594, 478));
        QCOMPARE(Window()->maximumSize(), QSize(594, 478));
        QVERIFY(!Window()->Widget->CanBeDocked());
        QCOMPARE(Form->CatSel->currentItem()->text(), QString("Application"));
        // a category shows its panel only
        Category("Shortcuts");
        QVERIFY(Form->ShortcutsPage->isVisible());
        QVERIFY(!Form->EditorPage->isVisible());
    }

    void eachOptionBoxSwitchesItsMember_data() {
        // Each row names the category holding the box, the box's text and the option member it
        // must switch.
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("box");
        QTest::addColumn<TOctaroOption>("option");
        QTest::newRow("focus") << "Application"
                               << "Focus effect" << oFocus;
        QTest::newRow("drop") << "Application"
                              << "Allow editor file dropping" << oDragFile;
        QTest::newRow("drop to disk") << "Application"
                                      << "Open droped files in file streams" << oDragStreamDisk;
        QTest::newRow("notifier") << "Application"
                                  << "Dynamic notifier" << oNotify;
        QTest::newRow("carets") << "Application"
                                << "Animated carets" << oAnimateCaret;
        QTest::newRow("collapsing") << "Widgets"
                                    << "Animated collapsing" << oWidgetAnim;
        QTest::newRow("on top") << "Widgets"
                                << "Always on top" << oWidgetOnTop;
        QTest::newRow("interpreter") << "Widgets"
                                     << "Interpreter auto update" << oAutoInspect;
        QTest::newRow("history") << "Widgets"
                                 << "Undo history auto update" << oAutoHistory;
        QTest::newRow("bit editor") << "Widgets"
                                    << "Bit editor auto update" << oAutoBitRead;
        QTest::newRow("purge") << "Documents"
                               << "Purge history on save" << oPurgeHistoryOnSave;
    }
    void eachOptionBoxSwitchesItsMember() {
        QFETCH(QString, category);
        QFETCH(QString, box);
        QFETCH(TOctaroOption, option);
        Show();
        Category(category);
        QCheckBox* check = nullptr;
        // The box is found by its text, then must be the very one the form hands out for the
        // option.
        for (QCheckBox* each : Form->findChildren<QCheckBox*>())
            if (each->text() == box) check = each;
        QVERIFY(check);
        QCOMPARE(Form->OptionBox(option), check);
        // XOR with the option changes that one member only, so any other member changed by the
        // click fails the comparison; the second click must restore the state exactly.
        const TOctaroOptions before = Main->OctaroOptions();
        QCOMPARE(check->isChecked(), before.testFlag(option));
        // action
        Click(check);
        // check: that member only
        QCOMPARE(Main->OctaroOptions(), before ^ option);
        Click(check);
        QCOMPARE(Main->OctaroOptions(), before);
    }

    void theOptionEffectsReachTheWindows_data() {
        QTest::addColumn<TOctaroOption>("option");
        QTest::newRow("collapsing") << oWidgetAnim;
        QTest::newRow("on top") << oWidgetOnTop;
        QTest::newRow("focus glow") << oFocus;
        QTest::newRow("carets") << oAnimateCaret;
    }
    void theOptionEffectsReachTheWindows() {
        QFETCH(TOctaroOption, option);
        Show();
        QCheckBox* box = Form->OptionBox(option);
        // The category is chosen so the box is on the visible panel, since a click reaches only a
        // shown control.
        Category(option == oWidgetAnim || option == oWidgetOnTop ? "Widgets" : "Application");
        // The loop expects each of these boxes to start unchecked: the first click turns the
        // option on, the second off, with the checks after each.
        for (bool on : {true, false}) {
            // action
            Click(box);
            QCOMPARE(box->isChecked(), on);
            // check
            for (const char* id : WidgetIds) {
                // Every window in WidgetIds must follow at once, shown or not.
                TTemplateWidgetForm* window = Main->WidgetWindow(id);
                if (option == oWidgetAnim) QCOMPARE(window->Widget->Animated(), on);
                if (option == oWidgetOnTop)
                    QCOMPARE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
            }
            if (option == oFocus) {
                // the box the click focused glows, and nothing does with the option off
                QCOMPARE(Main->FocusGlow()->Glowing(), on ? box : nullptr);
                // The glow is the focused widget's graphics effect: moving focus to the confirm
                // button takes it off the box and puts it on the button, only while the option is
                // on.
                QCOMPARE(box->graphicsEffect() != nullptr, on);
                Form->BtnConfirm->setFocus();
                QCOMPARE(box->graphicsEffect() != nullptr, false);
                QCOMPARE(Form->BtnConfirm->graphicsEffect() != nullptr, on);
            }
            if (option == oAnimateCaret)
                QCOMPARE(QApplication::cursorFlashTime(), on ? PlatformFlashTime : 0);
        }
    }

    // Until an option changes, the windows keep their design states; the first change of any
    // member brings every effect.
    void designStatesHoldUntilTheFirstChange() {
        TTemplateWidgetForm* find = Main->WidgetWindow("ID_FIND");
        // The Find window starts on top and animated although the on-top option is off.
        QVERIFY(!Main->OctaroOptions().testFlag(oWidgetOnTop));
        QVERIFY(find->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(find->Widget->Animated());
        Show();
        // An unrelated member, the notifier, is enough to bring every effect, so the Find window
        // drops both states and the caret stops blinking.
        Click(Form->OptionBox(oNotify));
        QVERIFY(!find->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!find->Widget->Animated());
        QCOMPARE(QApplication::cursorFlashTime(), 0);
    }

    void eachLogBoxSwitchesItsCategory_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("category");
        QTest::newRow("tokens") << "Log parser tokens" << int(script::lcTokens);
        QTest::newRow("data") << "Log data creation" << int(script::lcNewData);
        QTest::newRow("errors") << "Log errors" << int(script::lcErrors);
        QTest::newRow("arguments") << "Log function argument linking" << int(script::lcNewArg);
        QTest::newRow("functions") << "Log function creation" << int(script::lcNewFunction);
    }
    void eachLogBoxSwitchesItsCategory() {
        QFETCH(QString, box);
        QFETCH(int, category);
        // The category travels as an int so the enum needs no meta-type of its own.
        const auto cat = script::TLogCat(category);
        script::TQuillet& engine = Main->ScriptHost().Engine();
        Show();
        Category("QUILLET engine");
        QCheckBox* check = Form->LogBox(cat);
        QCOMPARE(check->text(), box);
        const script::TLogLevel before = engine.LogLevel();
        QCOMPARE(check->isChecked(), before.Contains(cat));
        Click(check);
        // The click must flip only this category in the level, whatever it held before.
        script::TLogLevel expected = before;
        if (before.Contains(cat))
            expected.Exclude(cat);
        else
            expected.Include(cat);
        QVERIFY(engine.LogLevel() == expected);
    }

    void cancelTakesBackOptionsLoggingAndTheEditorsLook() {
        // Every value Cancel must restore is read before the window opens.
        script::TQuillet& engine = Main->ScriptHost().Engine();
        const TOctaroOptions options = Main->OctaroOptions();
        const script::TLogLevel logLevel = engine.LogLevel();
        const QFont font = Editor()->Font();
        const E::SDrawBorder borders = Editor()->DrawBorder();
        const QColor background = Editor()->BackgroundColor();
        const QBrush hexBrush = Editor()->BackBrushHex();
        const int historyLimit = Main->CommonHistoryLimit();
        // An existing empty file, queued as the answer of the file dialog BtnSel opens, so it is
        // accepted as the external editor.
        const QString editorFile = Dir.filePath("editor");
        QFile(editorFile).open(QIODevice::WriteOnly);
        Dialogs->FileNames.push_back(editorFile);
        Show();
        // action: one change on every panel
        Click(Form->OptionBox(oNotify));
        ClickItem(Form->ListStyle, "Flat style ( Blend )");
        Category("QUILLET engine");
        Click(Form->LogBox(script::lcTokens));
        Click(Control<QPushButton>("BtnSel"));
        Category("Editor visual");
        Form->EditorPage->TrkFontSize->setFocus();
        // Five steps of the font slider at 0.2 px each make the font exactly 1.0 px larger, as
        // checked further down.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(Form->EditorPage->TrkFontSize, Qt::Key_Right);
        Click(Form->EditorPage->ChkRows);
        ClickItem(Form->EditorPage->ColSel, "Background color");
        TypeInto(Form->EditorPage->ColorPanel1, "red");
        // Set on the editor directly, not through the page, to show that Cancel also restores what
        // the brush designer changes.
        Editor()->SetBackBrushHex(QColor(Qt::green)); // as the brush designer does
        Category("Documents");
        Form->TrkHistStep->setFocus();
        // One step of the history slider adds 256 to the limit, which Cancel keeps.
        QTest::keyClick(Form->TrkHistStep, Qt::Key_Right);
        // Checked before Cancel to show the changes reached the editor live.
        QCOMPARE(FontPixels(Editor()->Font()), FontPixels(font) + 1.0);
        QCOMPARE(Editor()->BackgroundColor(), QColor(Qt::red));
        Click(Form->BtnCancel);
        // check: taken back
        QVERIFY(!Window()->isVisible());
        // Taken back: the options, the engine's log level and the editor's font, borders and
        // colours.
        QCOMPARE(Main->OctaroOptions(), options);
        QVERIFY(engine.LogLevel() == logLevel);
        QCOMPARE(Editor()->Font(), font);
        QCOMPARE(Editor()->DrawBorder(), borders);
        QCOMPARE(Editor()->BackgroundColor(), background);
        QCOMPARE(Editor()->BackBrushHex(), hexBrush);
        // kept
        QCOMPARE(Main->VisualStyleName(), QString("Style_Blend"));
        // Kept after Cancel: the visual style, the external editor and the history limit stay as
        // set.
        QCOMPARE(Main->ExternalScriptEditor(), editorFile);
        QCOMPARE(Main->CommonHistoryLimit(), historyLimit + 256);
        // the boxes show what the user gave them until the window is shown again
        QVERIFY(!Form->OptionBox(oNotify)->isChecked());
        QVERIFY(Form->LogBox(script::lcTokens)->isChecked());
        // Showing the window again reloads every box from the live state.
        Show();
        QVERIFY(Form->OptionBox(oNotify)->isChecked());
        QVERIFY(!Form->LogBox(script::lcTokens)->isChecked());
    }

    // Changes already apply while the window is open, so Confirm only closes it and keeps them.
    void confirmOnlyCloses() {
        const TOctaroOptions options = Main->OctaroOptions();
        Show();
        Click(Form->OptionBox(oDragFile));
        Category("Editor visual");
        Click(Form->EditorPage->ChkColumns);
        Click(Form->BtnConfirm);
        QVERIFY(!Window()->isVisible());
        QCOMPARE(Main->OctaroOptions(), options | oDragFile);
        QVERIFY(Editor()->DrawBorder().testFlag(E::dbHexColumn));
    }

    // The slider's step of 0.2 px applies to the font as the window opens.
    void theFontSizeSnapsToTheSlidersStep_data() {
        // Both rows set 13.05 px from outside the widget; the second shows the window once first,
        // so the snap must happen at every showing, not only the first.
        QTest::addColumn<bool>("shownBefore");
        QTest::newRow("first showing") << false;
        QTest::newRow("showing again") << true;
    }
    void theFontSizeSnapsToTheSlidersStep() {
        QFETCH(bool, shownBefore);
        if (shownBefore) {
            Show();
            Click(Form->BtnConfirm);
        }
        QFont font = Editor()->Font();
        // 13.05 lies between the steps 13.0 and 13.2 and is nearest 13.0, which the font takes
        // once the window shows; the label prints one decimal.
        SetFontPixels(font, 13.05);
        Editor()->SetFont(font);
        QCOMPARE(FontPixels(Editor()->Font()), 13.05);
        Show();
        QCOMPARE(FontPixels(Editor()->Font()), 13.0);
        QCOMPARE(Form->EditorPage->LblFontSize->text(), QString("13.0px"));
    }

    void theFontListAndStyleBoxesSetTheEditorFont() {
        Show();
        Category("Editor visual");
        QListWidget* fonts = Form->EditorPage->ListFont;
        QVERIFY(fonts->count() > 0);
        // Picked from the list itself, so it is a family the page offers.
        const QString family = fonts->item(fonts->count() - 1)->text();
        ClickItem(fonts, family);
        QCOMPARE(Editor()->Font().family(), family);
        struct TRow {
            QCheckBox* Box;
            bool Bold, Italic;
        };
        const bool bold = Editor()->Font().bold();
        // Applied in order from the editor's own bold state b: Italic gives (b, italic), Bold
        // flips to (!b, italic), and Italic again leaves (!b, not italic); each box changes only
        // its own attribute.
        const TRow rows[] = {{Form->EditorPage->ChkItalic, bold, true},
                             {Form->EditorPage->ChkBold, !bold, true},
                             {Form->EditorPage->ChkItalic, !bold, false}};
        for (const TRow& row : rows) {
            Click(row.Box);
            QCOMPARE(Editor()->Font().bold(), row.Bold);
            QCOMPARE(Editor()->Font().italic(), row.Italic);
        }
    }

    void theBorderBoxesSetTheEditorsBorders_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<E::SDrawBorder>("start");
        QTest::addColumn<E::SDrawBorder>("expected");
        // The border state each row starts from unless it names its own.
        const E::SDrawBorder design = E::dbBorders | E::dbAddressRight | E::dbHexRight;
        QTest::newRow("rows on") << "ChkRows" << design << (design | E::dbRow);
        QTest::newRow("columns on") << "ChkColumns" << design << (design | E::dbHexColumn);
        QTest::newRow("external off")
            << "ChkBorders" << design << E::SDrawBorder(E::dbAddressRight | E::dbHexRight);
        QTest::newRow("panes off") << "ChkAddrHexChar" << design << E::SDrawBorder(E::dbBorders);
        // A box for two flags shows checked only when both are set: with only the hex line set it
        // is unchecked, so the click sets both; from the design state, where both are set, the
        // click clears both.
        QTest::newRow("panes on over a lone hex line")
            << "ChkAddrHexChar" << E::SDrawBorder(E::dbHexRight)
            << E::SDrawBorder(E::dbAddressRight | E::dbHexRight);
    }
    void theBorderBoxesSetTheEditorsBorders() {
        QFETCH(QString, box);
        QFETCH(E::SDrawBorder, start);
        QFETCH(E::SDrawBorder, expected);
        Editor()->SetDrawBorder(start);
        Show();
        Category("Editor visual");
        Click(Control<QCheckBox>(qPrintable(box)));
        QCOMPARE(Editor()->DrawBorder(), expected);
    }

    void theColourPickerSetsTheSelectedColour_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // the picker's text after choosing the item again
        QTest::newRow("caret by value") << "Caret color"
                                        << "#80102030"
                                        << "#80102030";
        // A named colour is shown back as #AARRGGBB with full alpha.
        QTest::newRow("borders by name") << "Borders color"
                                         << "red"
                                         << "#FFFF0000";
        // Text that names no colour leaves a colour of all zeros, fully transparent.
        QTest::newRow("background, unreadable") << "Background color"
                                                << "nonsense"
                                                << "#00000000";
    }
    void theColourPickerSetsTheSelectedColour() {
        QFETCH(QString, item);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Show();
        Category("Editor visual");
        TOptionsEditorPage* page = Form->EditorPage;
        ClickItem(page->ColSel, item);
        TypeInto(page->ColorPanel1, typed);
        // Indexed by the list's current row, so the picker's three items must be caret, borders
        // and background in that order.
        const QColor colors[] = {Editor()->CaretColor(), Editor()->BorderColor(),
                                 Editor()->BackgroundColor()};
        QCOMPARE(colors[page->ColSel->currentRow()].rgba(), QColor::fromString(shown).rgba());
        // Choosing another item and then this one again reloads the picker's text from the
        // editor's colour, so the text compared is what the editor holds, not what was typed.
        ClickItem(page->ColSel, page->ColSel->item((page->ColSel->currentRow() + 1) % 3)->text());
        ClickItem(page->ColSel, item);
        QCOMPARE(page->ColorPanel1->text(), shown);
    }

    void theBrushDesignerEditsTheEditorsBrushes() {
        Show();
        Category("Editor visual");
        // Proves the designer opened and was driven.
        bool seen = false;
        // the designer is modal: it is driven from inside its own loop, and always closed
        QTimer poll;
        // The designer runs its own modal loop, so the Click below returns only once it closes;
        // this timer fires inside that loop every 10 ms until the designer is the active modal
        // widget.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* designer = qobject_cast<TBrushDesigner*>(QApplication::activeModalWidget());
            if (!designer) return;
            poll.stop();
            seen = true;
            DriveBrushDesigner(*designer);
            // Rejected, yet the brushes set while it was open stay on the editor, as the checks
            // after the click show.
            designer->reject();
        });
        poll.start(10);
        Click(Form->EditorPage->BtnBrushes);
        QVERIFY(seen);
        const QGradient* gradient = Editor()->ForeBrushText().gradient();
        QVERIFY(gradient);
        QCOMPARE(gradient->stops().first().second, QColor::fromRgba(0xFFFFFFFF));
        QCOMPARE(gradient->stops().last().second, QColor::fromRgba(0xFF0000FF));
    }

    // Enter or the mouse leaving the box sets the external editor; a missing program is
    // refused, and an empty box stands for the desktop's text editor.
    void thePathBoxSetsTheExternalEditor_data() {
        // Each row commits the text by Enter or by the mouse leaving; the word EXISTING in a row
        // becomes the path of a file the test creates.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byLeaving");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("errors");
        const QStringList none;
        QTest::newRow("existing, Enter") << "EXISTING" << false << "EXISTING" << none;
        QTest::newRow("existing, leaving") << "EXISTING" << true << "EXISTING" << none;
        // A missing program leaves the external editor empty and reports one error.
        QTest::newRow("missing") << "/nonexistent/editor" << false << ""
                                 << QStringList{"the editor application does not exist, it has "
                                                "been set on Windows notepad"};
        // An empty box is taken without any error.
        QTest::newRow("empty") << "" << true << "" << none;
    }
    void thePathBoxSetsTheExternalEditor() {
        QFETCH(QString, typed);
        QFETCH(bool, byLeaving);
        QFETCH(QString, expected);
        QFETCH(QStringList, errors);
        const QString existing = Dir.filePath("my-editor");
        QFile(existing).open(QIODevice::WriteOnly);
        typed.replace("EXISTING", existing);
        expected.replace("EXISTING", existing);
        // A known value first, so both a change and its absence show in the box and in the
        // setting.
        Main->SetExternalScriptEditor("before");
        Show();
        Category("QUILLET engine");
        QCOMPARE(Form->Txtpath->text(), QString("before"));
        Form->Txtpath->setText(typed);
        if (byLeaving) {
            // The leave event is sent straight to the box, so no mouse has to move over it.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(Form->Txtpath, &leave);
        } else {
            Form->Txtpath->setFocus();
            QTest::keyClick(Form->Txtpath, Qt::Key_Return);
        }
        // The setting and the box agree after either way of committing.
        QCOMPARE(Main->ExternalScriptEditor(), expected);
        QCOMPARE(Form->Txtpath->text(), expected);
        QCOMPARE(Dialogs->Errors, errors);
    }

    void theHistorySlidersSetTheLimits() {
        Show();
        Category("Documents");
        // Sets both sliders from outside; the limit 2048 reaches the main window at once.
        Form->SetHistorySliders(2048, 64);
        QCOMPARE(Main->CommonHistoryLimit(), 2048);
        Form->TrkHistStep->setFocus();
        QTest::keyClick(Form->TrkHistStep, Qt::Key_Right);
        // One step right adds 256 to the limit, and the label shows the new value.
        QCOMPARE(Main->CommonHistoryLimit(), 2048 + 256);
        QCOMPARE(Form->LblHistStep->text(), QString("2304"));
        Form->TrkHistGroupThresh->setFocus();
        QTest::keyClick(Form->TrkHistGroupThresh, Qt::Key_Left);
        // One step left takes 16 from the threshold.
        QCOMPARE(Main->CommonGroupThresh(), 64 - 16);
        // values from elsewhere snap to the step and stay in the range
        struct TRow {
            int Limit, Thresh, EffectiveLimit, EffectiveThresh;
        };
        // Values snap to the nearest step and are held in range, the ends seen here being 512 and
        // 51712 for the limit, 16 and 1616 for the threshold: 1000 goes to 1024 (4 × 256) and 130
        // to 128 (8 × 16), 100 rises to 512 and 2 to 16, while 99999 comes down to 51712 and 5000
        // to 1616.
        for (TRow row :
             {TRow{1000, 2, 1024, 16}, TRow{100, 5000, 512, 1616}, TRow{99999, 130, 51712, 128}}) {
            Form->SetHistorySliders(row.Limit, row.Thresh);
            QCOMPARE(Main->CommonHistoryLimit(), row.EffectiveLimit);
            QCOMPARE(Main->CommonGroupThresh(), row.EffectiveThresh);
        }
    }

    void theStyleListSelectsTheStyleByNumber() {
        Show();
        const QString styles[] = {"Style_Air",    "Style_Extreme", "Style_Bee",
                                  "Style_Modern", "Style_Blend",   "Style_Vista"};
        // Six styles, the list's order matching the names: item i selects styles[i].
        QCOMPARE(Form->ListStyle->count(), 6);
        for (int i = 5; i >= 0; --i) {
            ClickItem(Form->ListStyle, Form->ListStyle->item(i)->text());
            QCOMPARE(Main->VisualStyleName(), styles[i]);
        }
        // "Flat style ( Blend )" is item 4.
        ClickItem(Form->ListStyle, "Flat style ( Blend )");
        QCOMPARE(Main->VisualStyleName(), QString("Style_Blend"));
    }

    void aCaughtShortcutReachesItsAction_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<TCellInput>("input");
        QTest::addColumn<QString>("shown");
        // A pressed combination becomes the cell's text in the standard form.
        QTest::newRow("pressed") << ActWidgetFormat
                                 << TCellInput{Qt::ControlModifier | Qt::Key_K, {}} << "Ctrl+K";
        // The cell lists the modifiers as Shift, Ctrl, Alt.
        QTest::newRow("pressed with every prefix")
            << ActWidgetScreenSets
            << TCellInput{Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::Key_J, {}}
            << "Shift+Ctrl+Alt+J";
        QTest::newRow("function key") << ActWidgetFormat << TCellInput{Qt::Key_F7, {}} << "F7";
        // Typed text is read whatever its case and shown in the standard form.
        QTest::newRow("typed in lower case")
            << ActDefaultScreenSet << TCellInput{{}, "ctrl+alt+m"} << "Ctrl+Alt+M";
        // Unreadable typed text leaves the cell and the action without a shortcut, and raises no
        // error.
        QTest::newRow("typed, unreadable")
            << ActWidgetFormat << TCellInput{{}, "ctrl+nothing"} << "";
    }
    void aCaughtShortcutReachesItsAction() {
        QFETCH(QString, action);
        QFETCH(TCellInput, input);
        QFETCH(QString, shown);
        // Kept in a variable so constData stays valid while it is used below.
        const QByteArray id = action.toLatin1();
        Show();
        Category("Shortcuts");
        const int row = ShortcutRow(id.constData());
        QVERIFY(row >= 0);
        // action
        EditShortcutCell(row, input);
        // check
        QCOMPARE(Form->ShortcutsPage->List->item(row, 1)->text(), shown);
        QAction* target = Main->Action(id.constData());
        // The action gets a shortcut exactly when the cell shows one.
        QCOMPARE(target->shortcut().isEmpty(), shown.isEmpty());
        // Taking a combination raises no error and keeps the window open.
        QVERIFY(Dialogs->Errors.isEmpty());
        QVERIFY(Window()->isVisible());
        Click(Form->BtnConfirm);
        // An empty shortcut leaves nothing to press.
        if (shown.isEmpty()) return;
        Main->activateWindow(); // as the desktop gives it back after a modal window
        QTRY_COMPARE(QApplication::activeWindow(), Main.get());
        QSignalSpy triggered(target, &QAction::triggered);
        // Sending the sequence to the main window must trigger the action exactly once.
        QTest::keySequence(Main.get(), target->shortcut());
        QCOMPARE(triggered.count(), 1);
    }

    // "Replace next" cannot take Ctrl+F from "Find/replace/goto"; "Reset to default" then
    // gives every action its design shortcut back, the shared one of two actions included.
    // What the widget changes is written to the settings file at exit and comes back at the next
    // start, in the live objects and in the widget's own controls.
    void whatItChangesSurvivesARestart() {
        Main->Updater(); // the deferred start-up: the data folder
        // The settings path is read only after that start-up has run.
        const QString settings = Main->Folders().AppDataPath + "/Settings.txt";
        Show();
        Click(Form->OptionBox(oDragFile));
        ClickItem(Form->ListStyle, Form->ListStyle->item(5)->text()); // Vista
        Category("Shortcuts");
        EditShortcutCell(ShortcutRow(ActWidgetFormat), {Qt::ControlModifier | Qt::Key_K, {}});
        Click(Form->BtnConfirm);

        // Closing the main window writes the settings file, which is read before the window is
        // dropped.
        QVERIFY(Main->close());
        const QByteArray text = test::ReadAll(settings);
        // cleanup and init play a restart within this test: the old window goes and a new one
        // reads the settings back.
        cleanup();
        init();
        Main->Updater();

        // The file is indented text with CR LF line ends; each line the changes must have written
        // is looked for as it stands.
        for (const char* line : {"  AllowFileDrop = True\r\n", "  StyleName = 'Style_Vista'\r\n",
                                 "    'ActWidgetFormat=Ctrl+K'\r\n"})
            QVERIFY2(text.contains(line), line);
        QVERIFY(Main->OctaroOptions() & oDragFile);
        QCOMPARE(Main->VisualStyleName(), QString("Style_Vista"));
        QCOMPARE(Main->Action(ActWidgetFormat)->shortcut(), QKeySequence("Ctrl+K"));
        Show();
        QVERIFY(Form->OptionBox(oDragFile)->isChecked());
        // The widget's own controls show the values read back too, the style list on row 5.
        QCOMPARE(Form->ListStyle->currentRow(), 5);
    }

    void aShortcutInUseIsRefused_data() {
        QTest::addColumn<TCellInput>("input");
        // Ctrl+F is held by "Find/replace/goto", whether it is pressed or typed in lower case.
        QTest::newRow("pressed") << TCellInput{Qt::ControlModifier | Qt::Key_F, {}};
        QTest::newRow("typed in another case") << TCellInput{{}, "ctrl+f"};
    }
    void aShortcutInUseIsRefused() {
        QFETCH(TCellInput, input);
        Show();
        Category("Shortcuts");
        QTableWidget* list = Form->ShortcutsPage->List;
        // Replace next is the action offered the taken shortcut.
        const int row = ShortcutRow(ActReplaceNext);
        EditShortcutCell(row, input);
        QCOMPARE(Dialogs->Errors,
                 QStringList{"This shortcut is already assigned to another action: "
                             "\"Find/replace/goto\""});
        // Refused: the cell stays empty and the action keeps no shortcut, while Find keeps Ctrl+F.
        QCOMPARE(list->item(row, 1)->text(), QString());
        QVERIFY(Main->Action(ActReplaceNext)->shortcut().isEmpty());
        QCOMPARE(Main->Action(ActWidgetFind)->shortcut(), QKeySequence("Ctrl+F"));
        // the row holding it is the one shown
        QCOMPARE(list->currentRow(), ShortcutRow(ActWidgetFind));
        // action
        EditShortcutCell(ShortcutRow(ActSave), TCellInput{Qt::Key_F8, {}});
        // Save was given F8 just before, so the reset has a changed action to restore as well as
        // the refused one.
        Click(Form->ShortcutsPage->BtnShortCutsRst);
        // check
        for (const TActionSpec& spec : ActionTable()) {
            // Every action in the table is checked, in the action and in its cell; both sides are
            // read as portable text, so they compare as key sequences, not as strings.
            QCOMPARE(Main->Action(spec.Name)->shortcut(),
                     QKeySequence(spec.Shortcut, QKeySequence::PortableText));
            QCOMPARE(QKeySequence::fromString(list->item(ShortcutRow(spec.Name), 1)->text(),
                                              QKeySequence::PortableText),
                     QKeySequence(spec.Shortcut, QKeySequence::PortableText));
        }
    }
};

QTEST_MAIN(OptionsWidgetTest)
#include "OptionsWidgetTest.moc"

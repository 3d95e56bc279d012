// The interpreter, the converter and the bit editor inside the main window: their commands, the
// refresh after caret moves as the options ask, and the converter and the bit editor writing
// into the document through its journal.
#include "InterpreterRows.h"
#include "MainFormTesting.h"
#include "MainUnit.h"
#include "Widget_BitEditor.h"
#include "Widget_Converter.h"
#include "Widget_Template.h"
#include "Widget_interpreter.h"
#include "vgDockArea.h"
#include "vgDockableWidget.h"
#include "vgHexEditor.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace octaro;
using octaro::test::ChooseItem;
using octaro::test::DocumentBytes;
using octaro::test::Retype;
using octaro::test::TScriptedDialogs;

namespace {

// Seven bytes written to the test file before every slot. The tests rely on byte 0 being 0x5A
// (bits 01011010) and byte 2 being 0x22 (decimal 34).
const QByteArray kBytes = QByteArray::fromHex("5A112233445566");

} // namespace

// Each slot gets a new main window with the seven bytes opened, because init and cleanup run
// around every slot.
class InspectorWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // Created in init and reset in cleanup, so no window, option or journal state carries from one
    // slot to the next.
    std::unique_ptr<TMainForm> Main;

    // The editor of the document that init opened, so it is only meaningful after init has
    // succeeded.
    TvgHexEditor* Editor() const { return Main->FocusedEditor(); }
    // Returns null when the window for the id is missing or hidden, or when its content is not a
    // Form. The callers check the result with QVERIFY before they use it.
    template <class Form>
    Form* Show(const char* action, const char* id) {
        Main->Action(action)->trigger();
        TTemplateWidgetForm* window = Main->WidgetWindow(id);
        return window && window->isVisible() ? qobject_cast<Form*>(window->Content()) : nullptr;
    }
    TBitEditorWidgetForm* BitEditor() {
        return Show<TBitEditorWidgetForm>(ActWidgetBitEditor, "ID_BIT");
    }
    TConverterWidgetForm* Converter() {
        return Show<TConverterWidgetForm>(ActWidgetConverter, "ID_CONV");
    }
    TInterpreterWidgetForm* Interpreter() {
        return Show<TInterpreterWidgetForm>(ActWidgetInterpret, "ID_INTER");
    }
    // UpdateActions runs first so the undo command's enabled state reflects the write just made;
    // the test then fails if nothing can be undone.
    void Undo() {
        Main->UpdateActions();
        QVERIFY(Main->Action(ActUndo)->isEnabled());
        Main->Action(ActUndo)->trigger();
    }

private slots:
    // Runs once before all slots, with the same temporary directory that later holds the test
    // file.
    void initTestCase() { test::UseFoldersIn(Dir); }
    // The window is shown and its deferred start-up is run before the file is opened, so each test
    // starts from a started window with one document.
    void init() {
        Main = std::make_unique<TMainForm>(std::make_unique<TScriptedDialogs>());
        Main->show();
        Main->Updater(); // the deferred start-up
        // The file is rewritten for every slot, so the writes made by one test never reach the
        // next.
        const QString path = Dir.filePath("bytes.bin");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kBytes);
        file.close();
        QVERIFY(Main->OpenFileInMemory(path));
    }
    // Destroying the window after each slot also drops its document and widgets.
    void cleanup() { Main.reset(); }

    // Qt runs eachCommandShowsItsWidget once for each row, with the command, the window id and the
    // expected caption.
    void eachCommandShowsItsWidget_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("caption");
        QTest::newRow("interpreter") << ActWidgetInterpret << "ID_INTER"
                                     << "Data interpreter";
        QTest::newRow("bit editor") << ActWidgetBitEditor << "ID_BIT"
                                    << "Bit editor";
        QTest::newRow("converter") << ActWidgetConverter << "ID_CONV"
                                   << "Converter";
    }
    void eachCommandShowsItsWidget() {
        QFETCH(QString, action);
        QFETCH(QString, id);
        QFETCH(QString, caption);
        Main->Action(action)->trigger();
        TTemplateWidgetForm* window = Main->WidgetWindow(id);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), caption);
    }

    // A caret move reaches the interpreter and the bit editor on the next tick, each only while
    // its option is set.
    void caretMovesRefreshAsTheOptionsSay_data() {
        // The inspect column sets oAutoInspect (interpreter) and bitRead sets oAutoBitRead (bit
        // editor).
        QTest::addColumn<bool>("inspect");
        QTest::addColumn<bool>("bitRead");
        QTest::newRow("both") << true << true;
        QTest::newRow("interpreter only") << true << false;
        QTest::newRow("bit editor only") << false << true;
        QTest::newRow("neither") << false << false;
    }
    void caretMovesRefreshAsTheOptionsSay() {
        QFETCH(bool, inspect);
        QFETCH(bool, bitRead);
        TInterpreterWidgetForm* interpreter = Interpreter();
        TBitEditorWidgetForm* bits = BitEditor();
        QVERIFY(interpreter && bits);
        // The options are set after both widgets are shown, so only the options decide whether a
        // caret move reaches the widgets.
        Main->SetOctaroOption(oAutoInspect, inspect);
        Main->SetOctaroOption(oAutoBitRead, bitRead);
        // The tick after moving to 0 gives the baseline texts that the unrefreshed widgets must
        // still show later.
        Editor()->SetCaretPosition(0);
        Main->Updater();
        const QString interpreted = interpreter->DataText(irUInt8);
        const QString field = bits->BitField->text();
        Editor()->SetCaretPosition(2);                         // the byte 22
        QCOMPARE(interpreter->DataText(irUInt8), interpreted); // not before the tick
        Main->Updater();
        // With the option set, the byte at position 2 reads as 0x22, which is 34 in decimal.
        QCOMPARE(interpreter->DataText(irUInt8), inspect ? QString("34") : interpreted);
        // 0x22 written as eight bits is 00100010.
        QCOMPARE(bits->BitField->text(), bitRead ? QString("00100010") : field);
        QCOMPARE(Main->CurrentDocument()->GetPos(), int64_t(2)); // read, not moved
    }

    // A value too long for its cell is read in the status label with the mouse over it.
    void interpreterCellShowsItsTextAsHint() {
        // docked: the hints of floating windows stay in their window
        TTemplateWidgetForm* window = Main->WidgetWindow("ID_INTER");
        window->Widget->SetAlign(vaTop);
        Main->RightDockArea()->AddObject(window->Widget);
        QVERIFY(Main->RightDockArea()->HasWidget("ID_INTER"));
        auto* interpreter = qobject_cast<TInterpreterWidgetForm*>(Main->WidgetContent("ID_INTER"));
        QVERIFY(interpreter);
        // Mouse moves only reach the grid once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(Main.get()));
        Editor()->SetCaretPosition(0);
        // A selection of seven bytes from position 0 covers the whole document. That is small
        // enough to be hashed before the refresh click returns.
        Editor()->SetSelCount(7);
        QTest::mouseClick(interpreter->Button1, Qt::LeftButton);
        QTableWidget* grid = interpreter->List;
        const QString md5 = interpreter->DataText(irMd5);
        // An MD5 is 32 hex digits, and with the 0x prefix the text is 34 characters.
        QVERIFY(md5.startsWith("0x") && md5.size() == 34);
        // The cell is scrolled into view and its centre is checked to be in the viewport, so the
        // mouse moves below really land on it.
        grid->scrollToItem(grid->item(irMd5, 1));
        const QRect cell = grid->visualItemRect(grid->item(irMd5, 1));
        QVERIFY(grid->viewport()->rect().contains(cell.center()));
        // The pointer moves twice inside the same cell, so the second move is a real change of
        // position over it.
        QTest::mouseMove(grid->viewport(), cell.topLeft() + QPoint(3, 3));
        QTest::mouseMove(grid->viewport(), cell.center());
        // The label is polled until it shows the whole digest.
        QTRY_COMPARE(Main->LblHints()->text(), md5);
    }

    // Written over the caret byte whatever the insert mode, told, and taken back by one undo.
    void bitEditorWritesTheCaretByte_data() {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("overwrite mode") << true;
        QTest::newRow("insert mode") << false;
    }
    void bitEditorWritesTheCaretByte() {
        QFETCH(bool, overwrite);
        TBitEditorWidgetForm* bits = BitEditor();
        QVERIFY(bits);
        // The mode is set before writing to show that the bit editor replaces the byte in both
        // modes.
        Editor()->SetOverwriteMode(overwrite);
        Editor()->SetCaretPosition(0);
        // Reading at the caret loads 0x5A, which is 01011010.
        QTest::mouseClick(bits->BtnRead, Qt::LeftButton);
        QCOMPARE(bits->BitField->text(), QString("01011010"));
        Retype(bits->BitField, "10100101");
        // 10100101 is 0xA5, which is 165 in decimal.
        QCOMPARE(bits->Label1->text(), QString("BYTE: 0xA5  -  165"));
        QTest::mouseClick(bits->BtnWrite, Qt::LeftButton);
        // Only byte 0 changes, so the document keeps its seven bytes even in insert mode.
        QByteArray expected = kBytes;
        expected[0] = char(0xA5);
        QCOMPARE(DocumentBytes(*Main).toHex(), expected.toHex());
        QCOMPARE(Main->LastNotification(), QString("new data written"));
        QCOMPARE(Main->CurrentDocument()->GetPos(), int64_t(0));
        // A single undo must restore all seven original bytes.
        Undo();
        QCOMPARE(DocumentBytes(*Main).toHex(), kBytes.toHex());
    }

    // Typed characters other than 0 and 1, and a ninth, are dropped; erasing still works.
    void bitFieldTakesEightBitsOnly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("label");
        // From "1a0 2-1" only 1, 0 and 1 are kept. Fewer than eight bits give the label the value
        // 0.
        QTest::newRow("bits among others") << "1a0 2-1"
                                           << "101"
                                           << "BYTE: 0x0  -  0";
        // The ninth character is dropped, which leaves 10000000, that is 0x80 or 128.
        QTest::newRow("a ninth bit") << "100000001"
                                     << "10000000"
                                     << "BYTE: 0x80  -  128";
        QTest::newRow("seven bits") << "1111111"
                                    << "1111111"
                                    << "BYTE: 0x0  -  0";
    }
    void bitFieldTakesEightBitsOnly() {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(QString, label);
        TBitEditorWidgetForm* bits = BitEditor();
        QVERIFY(bits);
        Retype(bits->BitField, typed);
        QCOMPARE(bits->BitField->text(), field);
        QCOMPARE(bits->Label1->text(), label);
        // Backspace removes the last bit of whatever the field kept.
        QTest::keyClick(bits->BitField, Qt::Key_Backspace);
        QCOMPARE(bits->BitField->text(), field.chopped(1));
    }

    void converterFieldsFollowEachOther_data() {
        // The item is the index in the type box: 0 and 1 are sint32 BE and LE, 2 is uint32 BE, 4
        // and 5 are float BE and LE.
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("typeHex"); // else the number is typed
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("other");
        QTest::newRow("sint32 be from hex") << 0 << true << "FFFFFFFF"
                                            << "-1";
        QTest::newRow("sint32 le from hex") << 1 << true << "01000000"
                                            << "1";
        QTest::newRow("uint32 be from hex") << 2 << true << "FFFFFFFF"
                                            << "4294967295";
        QTest::newRow("float be from hex") << 4 << true << "3F800000"
                                           << "1";
        QTest::newRow("float le from hex") << 5 << true << "0000803F"
                                           << "1";
        QTest::newRow("sint32 be to hex") << 0 << false << "1"
                                          << "00000001";
        QTest::newRow("sint32 le to hex") << 1 << false << "1"
                                          << "01000000";
        QTest::newRow("float be to hex") << 4 << false << "1"
                                         << "3F800000";
        // A number that cannot be read converts to eight zero digits.
        QTest::newRow("unreadable") << 0 << false << "1x"
                                    << "00000000";
    }
    void converterFieldsFollowEachOther() {
        QFETCH(int, item);
        QFETCH(bool, typeHex);
        QFETCH(QString, typed);
        QFETCH(QString, other);
        TConverterWidgetForm* converter = Converter();
        QVERIFY(converter);
        ChooseItem(converter->SelConvTyp, item);
        // Typing in one field fills the other field at once, with no button click.
        Retype(typeHex ? converter->HexTxt : converter->NumTxt, typed);
        QCOMPARE((typeHex ? converter->NumTxt : converter->HexTxt)->text(), other);
        // the field written from the other keeps its text: no conversion back
        QCOMPARE((typeHex ? converter->HexTxt : converter->NumTxt)->text(), typed);
    }

    // After another item is chosen, a double click converts the field again.
    void converterDoubleClickConvertsAgain() {
        TConverterWidgetForm* converter = Converter();
        QVERIFY(converter);
        // As sint32 BE, FFFFFFFF is -1.
        Retype(converter->HexTxt, "FFFFFFFF");
        QCOMPARE(converter->NumTxt->text(), QString("-1"));
        // Choosing uint32 BE does not by itself convert again, so the number field still holds -1
        // until the double click.
        ChooseItem(converter->SelConvTyp, 2);
        QTest::mouseDClick(converter->HexTxt, Qt::LeftButton);
        QCOMPARE(converter->NumTxt->text(), QString("4294967295"));
    }

    void converterWritesAtTheCaret_data() {
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QByteArray>("expected");
        // With the caret at 1, the four bytes replace 11 22 33 44 and the length stays at seven.
        QTest::newRow("overwrite")
            << true << "DE AD BE EF" << QByteArray::fromHex("5ADEADBEEF5566");
        // In insert mode the four bytes go in before 11, which makes eleven bytes.
        QTest::newRow("insert") << false << "DE AD BE EF"
                                << QByteArray::fromHex("5ADEADBEEF112233445566");
        // Only AB is written, so it replaces the single byte 11.
        QTest::newRow("odd digit ignored")
            << true << "ABC" << QByteArray::fromHex("5AAB2233445566");
    }
    void converterWritesAtTheCaret() {
        QFETCH(bool, overwrite);
        QFETCH(QString, hex);
        QFETCH(QByteArray, expected);
        TConverterWidgetForm* converter = Converter();
        QVERIFY(converter);
        Editor()->SetOverwriteMode(overwrite);
        Editor()->SetCaretPosition(1);
        Retype(converter->HexTxt, hex);
        QTest::mouseClick(converter->BtnWrite, Qt::LeftButton);
        QCOMPARE(DocumentBytes(*Main).toHex(), expected.toHex());
        // Writing leaves the caret at position 1.
        QCOMPARE(Main->CurrentDocument()->GetPos(), int64_t(1));
        // One undo takes back the whole write, whether it replaced or inserted.
        Undo();
        QCOMPARE(DocumentBytes(*Main).toHex(), kBytes.toHex());
    }
};

// Creates the application and runs every private slot, with init and cleanup around each one.
QTEST_MAIN(InspectorWindowTest)
#include "InspectorWindowTest.moc"

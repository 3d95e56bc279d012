// The "Find / Replace" form driven with the keyboard and the mouse: what it writes into the
// search options, what the other boxes show, and what it asks of the main window.
#include "EditorFixture.h"
#include "SearchStruct.h"
#include "Widget_find.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace octaro;

namespace {

struct TFormFixture {
    TFormFixture() {
        // The form keeps a reference to Search and calls the lambda each time it needs the editor,
        // so every edit lands in the fixture's own Search and every Goto moves Document's editor,
        // with nothing copied out.
        Form = std::make_unique<TFindWidgetForm>(
            Search, [this] { return Document.Editor.get(); }, &FindNext, &ReplaceNext);
        // Shown so the children have a geometry and can take focus, which the keyboard, mouse and
        // wheel helpers below rely on.
        Form->show();
    }
    template <class W = QWidget>
    W* Child(const QString& name) const {
        W* widget = Form->findChild<W*>(name);
        // qFatal stops the whole run rather than failing one test, so a renamed control shows up
        // at once under its name.
        if (!widget) qFatal("no control %s", qPrintable(name));
        return widget;
    }
    QLineEdit* Box(const QString& name) const { return Child<QLineEdit>(name); }
    // Replaces the box's text by typing, key by key.
    void Type(const QString& box, const QString& text) {
        QLineEdit* edit = Box(box);
        edit->setFocus();
        // Select all and Delete first empty the box; that deletion is itself an edit, so the form
        // sees an empty text before the first typed character.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // one key event per character, with its text, as a keyboard layout sends it
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    void Click(const QString& name) {
        // Fails fatally for a control that is not a button, so Click cannot be used on the line
        // edits.
        auto* button = Child<QAbstractButton>(name);
        // the check box indicator sits at the left; a push button takes a click anywhere
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    void Wheel(int delta) {
        QLineEdit* edit = Box("AddressField");
        const QPointF at = edit->rect().center();
        // A direct wheel event at the box's centre with an angle delta of (0, delta); 120 is one
        // notch by Qt's convention, so 120 is one step up and -240 two steps down.
        QWheelEvent wheel(at, edit->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(edit, &wheel);
    }

    TSearchStruct Search;
    QAction FindNext{"Find next"};
    QAction ReplaceNext{"Replace next"};
    test::TEditorFixture Document{test::Counting(256)};
    // Declared last, so it is built after Search, the two actions and Document, and destroyed
    // before them: the form never outlives what it points to.
    std::unique_ptr<TFindWidgetForm> Form;
};

// Only buttons and line edits have a text here; any other widget gives an empty string, so a row
// for another kind of control can only expect "".
QString TextOf(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    return {};
}

} // namespace

// Each slot builds its own fixture, so no test sees another's typing; each _data slot feeds rows
// to the slot of the same name.
class FindWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void groupsAndLabels();
    void typingUpdatesTheSearch();
    void checkBoxesSetOptions_data();
    void checkBoxesSetOptions();
    void rangeBoxSetsTheRange();
    void maskBoxesFollowEachOther_data();
    void maskBoxesFollowEachOther();
    void formShowsTheSearchItIsGiven();
    void gotoByButtonAndEnter();
    void wheelOverTheAddressSteps();
    void recentListButtons_data();
    void recentListButtons();
    void commandButtonsFollowTheirActions();
    void hintsGoToTheMainWindow();
};

void FindWidgetTest::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    // Each row gives an object name, the text the control shows and its status tip; an empty hint
    // means the control has no status tip at all.
    QTest::newRow("AddressField") << "AddressField"
                                  << ""
                                  << "";
    QTest::newRow("BtnGoto") << "BtnGoto"
                             << "Goto"
                             << "goto specified position";
    QTest::newRow("TxtFind") << "TxtFind"
                             << ""
                             << "hexadecimal string or text to find";
    QTest::newRow("BtnMRUFind") << "BtnMRUFind"
                                << ""
                                << "most recent searches list";
    QTest::newRow("TxtReplace") << "TxtReplace"
                                << ""
                                << "hexadecimal string or text to replace with";
    QTest::newRow("BtnMRUREplace") << "BtnMRUREplace"
                                   << ""
                                   << "most recent replacements list";
    QTest::newRow("find-next") << "BtnFindNext"
                               << "Find next"
                               << "find next record";
    QTest::newRow("replace-next") << "BtnReplaceNext"
                                  << "Replace next"
                                  << "replace next record";
    QTest::newRow("ChkDir") << "ChkDir"
                            << "Backward"
                            << "search from current position to document origin";
    QTest::newRow("ChkText")
        << "ChkText"
        << "As Text"
        << "consider the text to find as a string instead of a hexadecimal chain";
    QTest::newRow("ChkMask") << "ChkMask"
                             << "Masking"
                             << "during the chain comparaison, each byte compared to the mask is "
                                "considered as equal to the mask";
    QTest::newRow("ChkUni") << "ChkUni"
                            << "Unicode Text"
                            << "search for an unicode string";
    QTest::newRow("ChkRange") << "ChkRange"
                              << "only next 10 MB"
                              << "limitoperation to next or previous 10 MB";
    QTest::newRow("TxtBytemask") << "TxtBytemask"
                                 << "FF"
                                 << "";
    // The char box shows the mask byte as a Latin-1 character: byte FF appears as "ÿ", just as
    // 0x41 appears as "A" further down.
    QTest::newRow("TxtCharMask") << "TxtCharMask"
                                 << "ÿ"
                                 << "";
}

void FindWidgetTest::controls() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    TFormFixture f;
    QWidget* control = f.Child(name);
    QCOMPARE(TextOf(control), text);
    QCOMPARE(control->statusTip(), hint);
    // Hints reach the user only through status tips, so every tooltip must stay empty.
    QVERIFY(control->toolTip().isEmpty());
}

void FindWidgetTest::groupsAndLabels() {
    TFormFixture f;
    QStringList groups;
    for (QGroupBox* group : f.Form->findChildren<QGroupBox*>())
        groups << group->title();
    // The lists come in the order findChildren returns them, so reordering the form's construction
    // changes the expected order even when the titles stay the same.
    QCOMPARE(groups, QStringList({"Goto offset", "Find/Replace", "Options"}));
    QStringList labels;
    for (QLabel* label : f.Form->findChildren<QLabel*>())
        labels << label->text();
    QCOMPARE(labels, QStringList({"Masking byte", "Masking char"}));
}

void FindWidgetTest::typingUpdatesTheSearch() {
    TFormFixture f;

    f.Type("TxtFind", "41 4é");
    // FindWide keeps the text as typed, FindText keeps it as single bytes ("é" becomes 0xE9), and
    // FindBytes reads it as hex: the space is skipped, and the test expects "41 4é" to give 0x41
    // followed by 0x40.
    QCOMPARE(f.Search.FindWide, QString("41 4é"));
    QCOMPARE(f.Search.FindText, QByteArray("41 4\xE9"));
    QCOMPARE(f.Search.FindBytes, QByteArray::fromHex("4140"));

    f.Type("TxtReplace", "5859");
    QCOMPARE(f.Search.ReplaceWide, QString("5859"));
    QCOMPARE(f.Search.ReplaceText, QByteArray("5859"));
    QCOMPARE(f.Search.ReplaceBytes, QByteArray::fromHex("5859"));

    // every change counts, a deletion too
    QTest::keyClick(f.Box("TxtReplace"), Qt::Key_Backspace);
    // After Backspace the box reads "585", and the bytes are expected to be 0x58 alone.
    QCOMPARE(f.Search.ReplaceBytes, QByteArray::fromHex("58"));
}

void FindWidgetTest::checkBoxesSetOptions_data() {
    QTest::addColumn<QString>("name");
    // The index points into the list that options() returns below, in that same order.
    QTest::addColumn<int>("field"); // 0 Backward, 1 AsText, 2 Masking, 3 Unicode
    QTest::newRow("ChkDir") << "ChkDir" << 0;
    QTest::newRow("ChkText") << "ChkText" << 1;
    QTest::newRow("ChkMask") << "ChkMask" << 2;
    QTest::newRow("ChkUni") << "ChkUni" << 3;
}

void FindWidgetTest::checkBoxesSetOptions() {
    QFETCH(QString, name);
    QFETCH(int, field);
    TFormFixture f;
    auto options = [&] {
        return QList<bool>{f.Search.Backward, f.Search.AsText, f.Search.Masking, f.Search.Unicode};
    };
    // A fresh fixture starts with all four options false, so after each click only the clicked
    // box's own option may differ.
    QList<bool> expected(4, false);

    f.Click(name);
    expected[field] = true;
    QCOMPARE(options(), expected);

    // The second click clears the option again and leaves the others untouched.
    f.Click(name);
    expected[field] = false;
    QCOMPARE(options(), expected);
}

void FindWidgetTest::rangeBoxSetsTheRange() {
    TFormFixture f;
    // Range starts at 0, checking the box sets 10'000'000 and unchecking it sets -1, so the
    // unchecked state after a click is not the same value as the initial one.
    QCOMPARE(f.Search.Range, 0);
    f.Click("ChkRange");
    QCOMPARE(f.Search.Range, 10'000'000);
    f.Click("ChkRange");
    QCOMPARE(f.Search.Range, -1);
}

void FindWidgetTest::maskBoxesFollowEachOther_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("otherText");
    QTest::addColumn<int>("maskByte");

    // The byte box takes hex with a 0x prefix or a plain decimal number ("33" is 0x21, shown as
    // "!"), and the char box takes a single character, which the byte box then shows as 0x21.
    QTest::newRow("byte-box-0x41") << "TxtBytemask"
                                   << "0x41"
                                   << "TxtCharMask"
                                   << "A" << 0x41;
    QTest::newRow("byte-box-decimal") << "TxtBytemask"
                                      << "33"
                                      << "TxtCharMask"
                                      << "!" << 0x21;
    QTest::newRow("char-box-!") << "TxtCharMask"
                                << "!"
                                << "TxtBytemask"
                                << "0x21" << 0x21;
}

void FindWidgetTest::maskBoxesFollowEachOther() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, other);
    QFETCH(QString, otherText);
    QFETCH(int, maskByte);
    TFormFixture f;

    f.Type(box, typed);

    QCOMPARE(f.Box(other)->text(), otherText);
    QCOMPARE(int(f.Search.MaskByte), maskByte);
    // the box typed in keeps what was typed, key after key
    QCOMPARE(f.Box(box)->text(), typed);
}

void FindWidgetTest::formShowsTheSearchItIsGiven() {
    TSearchStruct search;
    search.SetFind("4142");
    search.Backward = true;
    search.SetRangeLimited(true);
    search.MaskByte = 0x21;
    QAction findNext, replaceNext;
    // Built with an empty editor getter and never shown; the checks read only what the constructor
    // fills in from search.
    TFindWidgetForm form(search, {}, &findNext, &replaceNext);

    QCOMPARE(form.findChild<QLineEdit*>("TxtFind")->text(), QString("4142"));
    QVERIFY(form.findChild<QCheckBox*>("ChkDir")->isChecked());
    QVERIFY(form.findChild<QCheckBox*>("ChkRange")->isChecked());
    QCOMPARE(form.findChild<QLineEdit*>("TxtBytemask")->text(), QString("0x21"));
    QCOMPARE(form.findChild<QLineEdit*>("TxtCharMask")->text(), QString("!"));
    // Filling the two mask boxes from MaskByte must not write a different value back into it.
    QCOMPARE(int(search.MaskByte), 0x21);
}

void FindWidgetTest::gotoByButtonAndEnter() {
    TFormFixture f;
    TvgHexEditor& editor = *f.Document.Editor;

    f.Type("AddressField", "0x20");
    f.Click("BtnGoto");
    // "0x20" and "x40" are both read as hex, giving 32 and 64.
    QCOMPARE(editor.CaretPosition(), 0x20);

    f.Type("AddressField", "x40");
    // Enter in the address box works like the Goto button.
    QTest::keyClick(f.Box("AddressField"), Qt::Key_Return);
    QCOMPARE(editor.CaretPosition(), 0x40);

    f.Type("AddressField", "zz");
    f.Click("BtnGoto");
    // An address that cannot be read leaves the caret where it was.
    QCOMPARE(editor.CaretPosition(), 0x40);
}

void FindWidgetTest::wheelOverTheAddressSteps() {
    TFormFixture f;
    f.Type("AddressField", "16");

    f.Wheel(120);
    // The wheel writes the address back as "x" followed by eight hex digits.
    QCOMPARE(f.Box("AddressField")->text(), QString("x00000017"));
    f.Wheel(-240);
    QCOMPARE(f.Box("AddressField")->text(), QString("x00000008"));
    // the wheel writes the address; only Goto moves the caret
    QCOMPARE(f.Document.Editor->CaretPosition(), 0);

    f.Type("AddressField", "zz");
    f.Wheel(120);
    // Text that cannot be read as an address is left as it is by the wheel.
    QCOMPARE(f.Box("AddressField")->text(), QString("zz"));
}

void FindWidgetTest::recentListButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("otherBox");
    QTest::addColumn<bool>("searches");

    QTest::newRow("recent-searches") << "BtnMRUFind"
                                     << "TxtFind"
                                     << "TxtReplace" << true;
    QTest::newRow("recent-replacements") << "BtnMRUREplace"
                                         << "TxtReplace"
                                         << "TxtFind" << false;
}

void FindWidgetTest::recentListButtons() {
    QFETCH(QString, button);
    QFETCH(QString, box);
    QFETCH(QString, otherBox);
    QFETCH(bool, searches);
    TFormFixture f;
    // The spies exist before the click, so they catch the single request the click should cause.
    QSignalSpy searchList(f.Form.get(), &TFindWidgetForm::RecentSearchesRequested);
    QSignalSpy replacementList(f.Form.get(), &TFindWidgetForm::RecentReplacementsRequested);
    QSignalSpy& ownList = searches ? searchList : replacementList;
    QSignalSpy& otherList = searches ? replacementList : searchList;

    // action
    f.Click(button);

    // check: its own list pops up, below the button, and only that one
    QWidget* clicked = f.Child(button);
    QCOMPARE(ownList.count(), 1);
    // The signal carries the global position of the button's bottom-left corner, where the list is
    // meant to open.
    QCOMPARE(ownList[0][0].toPoint(), clicked->mapToGlobal(QPoint(0, clicked->height())));
    QCOMPARE(otherList.count(), 0);

    // action: an entry chosen from that list
    searches ? f.Form->SetFindText("4142") : f.Form->SetReplaceText("4142");

    // check: it goes to its own box, and from there to the search
    QCOMPARE(f.Box(box)->text(), QString("4142"));
    QVERIFY(f.Box(otherBox)->text().isEmpty());
    QCOMPARE(searches ? f.Search.FindBytes : f.Search.ReplaceBytes, QByteArray::fromHex("4142"));
    // The other side of the search stays empty, so the setters do not cross over between find and
    // replace.
    QVERIFY((searches ? f.Search.ReplaceBytes : f.Search.FindBytes).isEmpty());
}

void FindWidgetTest::commandButtonsFollowTheirActions() {
    TFormFixture f;
    QSignalSpy findNext(&f.FindNext, &QAction::triggered);
    QSignalSpy replaceNext(&f.ReplaceNext, &QAction::triggered);

    f.Click("BtnFindNext");
    f.Click("BtnReplaceNext");
    // Each button triggers only its own action, once per click.
    QCOMPARE(findNext.count(), 1);
    QCOMPARE(replaceNext.count(), 1);

    f.FindNext.setEnabled(false);
    // A button follows the enabled state of its own action and ignores the other one.
    QVERIFY(!f.Child("BtnFindNext")->isEnabled());
    QVERIFY(f.Child("BtnReplaceNext")->isEnabled());
    f.FindNext.setEnabled(true);
    QVERIFY(f.Child("BtnFindNext")->isEnabled());
}

void FindWidgetTest::hintsGoToTheMainWindow() {
    TFormFixture f;
    QSignalSpy hints(f.Form.get(), &TFindWidgetForm::HintChanged);
    QWidget* box = f.Child("TxtFind");

    QTest::mouseMove(box, box->rect().center());

    // A hover may send several hints, so the check looks only at the last one, which should be the
    // box's status tip.
    QVERIFY(!hints.isEmpty());
    QCOMPARE(hints.last()[0].toString(), QString("hexadecimal string or text to find"));
}

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(FindWidgetTest)
#include "FindWidgetTest.moc"

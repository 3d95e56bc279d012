// The drawn menus: item layout and heights, binding to actions, separators, clicks on enabled
// and disabled items, keyboard navigation and width propagation.
#include "vgMenu.h"

#include <QAction>
#include <QtTest>
#include <memory>

using namespace octaro;

namespace {

// A menu under a shown host, its items made from captions: "-" is a separator, a caption
// starting with "~" a hidden action's item, with "!" a disabled action's item.
class TMenuFixture {
public:
    // Owns the menu and every action through Qt parenting, so they are deleted together with the
    // fixture.
    QWidget Host;
    TvgMenu* Menu;
    // The actions in caption order, with separators left out; Actions[0] belongs to the first
    // caption that is not a separator.
    std::vector<QAction*> Actions;

    // itemHeight defaults to 24 here, while a bare menu's default is 22, so layouts use 24 unless
    // a row asks otherwise.
    explicit TMenuFixture(const QStringList& captions, double itemHeight = 24) {
        Host.resize(400, 300);
        Host.show();
        Menu = new TvgMenu(&Host);
        Menu->SetItemHeight(itemHeight);
        for (const QString& caption : captions) {
            if (caption == "-") {
                Menu->AddSeparator();
                continue;
            }
            // The marker character is dropped from the text, so "~Redo" makes an action named
            // Redo.
            auto* action = new QAction(caption.mid(IsMarked(caption) ? 1 : 0), &Host);
            // Visibility and enabled state are set on the action only; the item is expected to
            // follow them.
            action->setVisible(!caption.startsWith('~'));
            action->setEnabled(!caption.startsWith('!'));
            Actions.push_back(action);
            Menu->AddItem(action);
        }
    }
    // Looks items up by their shown text and returns the first match, or nullptr when none
    // matches; separators answer to "-".
    TvgMenuItem* Item(const QString& text) const {
        for (TvgMenuItem* item : Menu->Items())
            if (item->Text() == text) return item;
        return nullptr;
    }
    // The shown items' tops, in menu order.
    QList<int> Tops() const {
        QList<int> tops;
        for (TvgMenuItem* item : Menu->Items())
            if (!item->isHidden()) tops << item->y();
        return tops;
    }
    void Open() {
        // Pops the menu up at the host and waits until it is exposed before any checks run.
        Menu->Popup(&Host);
        QVERIFY(QTest::qWaitForWindowExposed(Menu));
    }

private:
    static bool IsMarked(const QString& caption) {
        return caption.startsWith('~') || caption.startsWith('!');
    }
};

} // namespace

class MenuTest : public QObject {
    Q_OBJECT

private slots:
    // A menu keeps a 5-px top margin and stacks its shown items with no gap: Save at 5, the 5-high
    // separator at 29, Close at 34. The menu ends at 34 + 24 = 58, with no bottom margin.
    void layout_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<double>("itemHeight");
        QTest::addColumn<QList<int>>("tops");
        QTest::addColumn<int>("height");
        QTest::newRow("two-items-and-a-separator-at-24")
            << QStringList{"Save", "-", "Close"} << 24.0 << QList<int>{5, 29, 34} << 58;
        QTest::newRow("default-height-22")
            << QStringList{"Copy", "Cut"} << 22.0 << QList<int>{5, 27} << 49;
        // Separators ignore the item height: 5, 10 and 15, then 15 + 40 = 55.
        QTest::newRow("separators-stay-5-at-any-height")
            << QStringList{"-", "-", "Paste"} << 40.0 << QList<int>{5, 10, 15} << 55;
        // The hidden Redo takes no place: 5 + 24 + 24 = 53.
        QTest::newRow("a-hidden-item-takes-no-place")
            << QStringList{"Undo", "~Redo", "Delete history"} << 24.0 << QList<int>{5, 29} << 53;
        QTest::newRow("empty-menu-is-its-top-margin") << QStringList{} << 24.0 << QList<int>{} << 5;
    }
    void layout() {
        QFETCH(QStringList, captions);
        QFETCH(double, itemHeight);
        QFETCH(QList<int>, tops);
        QFETCH(int, height);
        // action
        TMenuFixture fixture(captions, itemHeight);
        // check
        QCOMPARE(fixture.Tops(), tops);
        QCOMPARE(fixture.Menu->height(), height);
        // Every item starts at the menu's left edge.
        for (TvgMenuItem* item : fixture.Menu->Items())
            QCOMPARE(item->x(), 0);
        // check: opening lays out the same way
        fixture.Open();
        // Popping up must not move the items from where they were placed when they were added.
        QCOMPARE(fixture.Tops(), tops);
        QCOMPARE(fixture.Menu->height(), height);
    }

    void itemHeightIsClamped_data() {
        QTest::addColumn<double>("requested");
        QTest::addColumn<double>("stored");
        // Requested heights are clamped into the range 10 to 50; the two ends themselves are kept.
        QTest::newRow("60-is-50") << 60.0 << 50.0;
        QTest::newRow("4-is-10") << 4.0 << 10.0;
        QTest::newRow("50-is-kept") << 50.0 << 50.0;
        QTest::newRow("10-is-kept") << 10.0 << 10.0;
        QTest::newRow("24-is-kept") << 24.0 << 24.0;
    }
    void itemHeightIsClamped() {
        QFETCH(double, requested);
        QFETCH(double, stored);
        TMenuFixture fixture({"Find next", "-", "Select all"});
        // action
        fixture.Menu->SetItemHeight(requested);
        // check
        QCOMPARE(fixture.Menu->ItemHeight(), stored);
        // Items follow the clamped height while the separator keeps its fixed height, so the menu
        // is 5 + stored + 5 + stored.
        QCOMPARE(fixture.Item("Find next")->height(), int(stored));
        QCOMPARE(fixture.Item("-")->height(), TvgMenuItem::SeparatorHeight);
        QCOMPARE(fixture.Menu->height(), 5 + 2 * int(stored) + 5);
    }

    void itemFollowsItsAction() {
        // An empty fixture gives a menu under a shown host, to which the test adds its own action.
        TMenuFixture fixture({});
        QAction save("Save document");
        save.setStatusTip("save current document");
        save.setShortcut(QKeySequence("Ctrl+S"));
        // action
        TvgMenuItem* item = fixture.Menu->AddItem(&save);
        // check
        QCOMPARE(item->Action(), &save);
        QCOMPARE(item->Text(), "Save document");
        QCOMPARE(item->Hint(), "save current document");
        QCOMPARE(item->ShortCutText(), "Ctrl+S");
        QVERIFY(item->isEnabled());
        // action: the command gets another shortcut without telling anyone
        {
            // Blocking the action's signals means the item hears nothing of the new shortcut.
            const QSignalBlocker quiet(&save);
            save.setShortcut(QKeySequence("Ctrl+Shift+S"));
        }
        // check: shown from the next layout on
        QCOMPARE(item->ShortCutText(), "Ctrl+S");
        // AlignItems reads the action again, which picks up the new shortcut.
        fixture.Menu->AlignItems();
        QCOMPARE(item->ShortCutText(), "Ctrl+Shift+S");
        // action
        save.setEnabled(false);
        save.setText("Save");
        // check
        QVERIFY(!item->isEnabled());
        QCOMPARE(item->Text(), "Save");
        // action: unbinding
        item->SetAction(nullptr);
        // check
        QCOMPARE(item->Text(), "");
        // Unbinding clears the text and the shortcut instead of keeping the last values.
        QCOMPARE(item->ShortCutText(), "");
        save.trigger(); // no longer followed: must not reach the item
        QCOMPARE(item->Text(), "");
    }

    void shortcutTextParsesBothWays_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("ctrl-alt-letter")
            << "Ctrl+Alt+S" << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S);
        QTest::newRow("shift-function-key") << "Shift+F9" << QKeySequence(Qt::SHIFT | Qt::Key_F9);
        QTest::newRow("function-key-alone") << "F3" << QKeySequence(Qt::Key_F3);
        QTest::newRow("none") << "" << QKeySequence();
    }
    void shortcutTextParsesBothWays() {
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        TvgMenuItem item;
        // action / check: text to shortcut
        item.SetShortCutText(text);
        // Parsing must give the same key sequence as the modifier flags do, and an empty text
        // gives an empty sequence.
        QCOMPARE(item.ShortCut(), shortcut);
        // action / check: shortcut to text
        item.SetShortCutText("Ctrl+Q");
        item.SetShortCut(shortcut);
        QCOMPARE(item.ShortCutText(), text);
    }

    void dashMakesASeparatorAndBack() {
        TMenuFixture fixture({"Copy", "Paste"});
        TvgMenuItem* copy = fixture.Item("Copy");
        // An image index and a shortcut are set so the test can see the separator clear them.
        copy->SetImageIndex(3);
        QCOMPARE(copy->ShortCutText(), "");
        copy->SetShortCutText("Ctrl+C");
        // action
        copy->SetText("-");
        // check
        QVERIFY(copy->IsSeparator());
        QCOMPARE(copy->Action(), nullptr);
        QCOMPARE(copy->ImageIndex(), -1);
        QCOMPARE(copy->ShortCut(), QKeySequence());
        QCOMPARE(copy->height(), 5);
        // The menu shrinks to 5 + 5 + 24 = 34, and Paste moves up to 10.
        QCOMPARE(fixture.Menu->height(), 5 + 5 + 24);
        QCOMPARE(fixture.Item("Paste")->y(), 10);
        // action
        copy->SetText("Copy");
        // check
        QVERIFY(!copy->IsSeparator());
        QCOMPARE(copy->height(), 24);
        // Back at 24 high, the menu is 5 + 24 + 24 = 53.
        QCOMPARE(fixture.Menu->height(), 58 - 5);
        // action / check: the flag says the same as the dash
        copy->SetIsSeparator(true);
        QCOMPARE(copy->Text(), "-");
        copy->SetIsSeparator(false);
        // Clearing the flag empties the text rather than bringing back "Copy".
        QCOMPARE(copy->Text(), "");
        QCOMPARE(copy->height(), 24);
    }

    void click_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("triggered");
        QTest::addColumn<bool>("openAfter");
        QTest::newRow("enabled-item-triggers-and-closes") << true << 1 << false;
        QTest::newRow("disabled-item-does-nothing") << false << 0 << true;
    }
    void click() {
        QFETCH(bool, enabled);
        QFETCH(int, triggered);
        QFETCH(bool, openAfter);
        TMenuFixture fixture({"Undo", "Redo"});
        QAction* undo = fixture.Actions[0];
        undo->setEnabled(enabled);
        QSignalSpy triggers(undo, &QAction::triggered);
        // The action's triggered signal and the item's OnClick are both counted, and the two
        // counts must agree.
        QSignalSpy clicks(fixture.Item("Undo"), &TvgMenuItem::OnClick);
        fixture.Open();
        // action
        QTest::mouseClick(fixture.Item("Undo"), Qt::LeftButton, {}, QPoint(20, 12));
        // check
        QCOMPARE(triggers.count(), triggered);
        QCOMPARE(clicks.count(), triggered);
        // A disabled item leaves the menu open.
        QCOMPARE(fixture.Menu->IsOpen(), openAfter);
    }

    void itemWithSubMenuOpensItAndStaysOpen() {
        TMenuFixture fixture({"Recent"});
        // sub is declared after the fixture, so it is destroyed before the host that is its
        // parent.
        TvgMenu sub(&fixture.Host);
        sub.AddItem(new QAction("a.bin", &sub));
        TvgMenuItem* recent = fixture.Item("Recent");
        recent->SetSubMenu(&sub);
        fixture.Open();
        // action
        recent->Click();
        // check
        QVERIFY(sub.IsOpen());
        QVERIFY(fixture.Menu->IsOpen());
        QCOMPARE(sub.PlacementTarget(), recent);
        // action: a click in the submenu closes both
        sub.Items().first()->Click();
        // check
        QVERIFY(!sub.IsOpen());
        QVERIFY(!fixture.Menu->IsOpen());
    }

    // With the captions below, only Copy, Paste and Find next can be reached; the separators, the
    // disabled Cut and the hidden Undo are stepped over.
    void keyboard_data() {
        QTest::addColumn<QString>("keys"); // D down, U up
        QTest::addColumn<QString>("highlighted");
        QTest::newRow("down-starts-at-the-first") << "D"
                                                  << "Copy";
        QTest::newRow("down-skips-separator-and-disabled") << "DD"
                                                           << "Paste";
        QTest::newRow("down-skips-hidden") << "DDD"
                                           << "Find next";
        QTest::newRow("down-wraps-to-the-first") << "DDDD"
                                                 << "Copy";
        QTest::newRow("up-starts-at-the-last") << "U"
                                               << "Find next";
        QTest::newRow("up-skips-back") << "UU"
                                       << "Paste";
        // Down highlights Copy, then Up wraps past the top to Find next.
        QTest::newRow("up-wraps-to-the-last") << "DU"
                                              << "Find next";
    }
    void keyboard() {
        QFETCH(QString, keys);
        QFETCH(QString, highlighted);
        // The "!" and "~" captions give a disabled Cut and a hidden Undo.
        TMenuFixture fixture({"Copy", "-", "!Cut", "Paste", "~Undo", "-", "Find next"});
        fixture.Open();
        // action
        for (QChar key : keys)
            QTest::keyClick(fixture.Menu, key == 'D' ? Qt::Key_Down : Qt::Key_Up);
        // check: the highlight and the one glow
        TvgMenuItem* item = fixture.Menu->Highlighted();
        // Exactly one item glows, and it is the highlighted one.
        QVERIFY(item);
        QCOMPARE(item->Text(), highlighted);
        for (TvgMenuItem* each : fixture.Menu->Items())
            QCOMPARE(each->Glowing(), each == item);
        // action: Return runs the highlighted command
        QSignalSpy triggers(item->Action(), &QAction::triggered);
        // Return triggers the highlighted item's action, closes the menu and clears every glow.
        QTest::keyClick(fixture.Menu, Qt::Key_Return);
        // check
        QCOMPARE(triggers.count(), 1);
        QVERIFY(!fixture.Menu->IsOpen());
        for (TvgMenuItem* each : fixture.Menu->Items())
            QVERIFY(!each->Glowing());
    }

    void escapeClosesAndClearsTheGlow() {
        TMenuFixture fixture({"Copy", "Paste"});
        fixture.Open();
        QTest::keyClick(fixture.Menu, Qt::Key_Down);
        // Down first highlights Copy and makes it glow, so Escape has something to clear.
        QVERIFY(fixture.Item("Copy")->Glowing());
        QSignalSpy triggers(fixture.Actions[0], &QAction::triggered);
        // action
        QTest::keyClick(fixture.Menu, Qt::Key_Escape);
        // check
        QVERIFY(!fixture.Menu->IsOpen());
        QCOMPARE(triggers.count(), 0);
        QVERIFY(!fixture.Item("Copy")->Glowing());
        // Escape also leaves no item highlighted.
        QCOMPARE(fixture.Menu->Highlighted(), nullptr);
    }

    void widthReachesEveryItem() {
        TMenuFixture fixture({"Bookmarks", "-", "Options"});
        // action
        fixture.Menu->SetWidth(307);
        // check
        for (TvgMenuItem* item : fixture.Menu->Items())
            QCOMPARE(item->width(), 307);
        // action: an item added later takes the width too
        TvgMenuItem* later = fixture.Menu->AddItem(new QAction("Converter", &fixture.Host));
        // check
        QCOMPARE(later->width(), 307);
        // action: the open menu resized
        fixture.Open();
        // Resizing the open menu directly, not through SetWidth, also reaches the items.
        fixture.Menu->resize(224, fixture.Menu->height());
        // check
        for (TvgMenuItem* item : fixture.Menu->Items())
            QCOMPARE(item->width(), 224);
    }

    void opensBelowItsTarget() {
        TMenuFixture fixture({"Copy"});
        auto* button = new QWidget(&fixture.Host);
        // The button sits at (30, 10) in the host and is 60 × 20.
        button->setGeometry(30, 10, 60, 20);
        button->show();
        // action
        fixture.Menu->Popup(button);
        QVERIFY(QTest::qWaitForWindowExposed(fixture.Menu));
        // check
        QCOMPARE(fixture.Menu->PlacementTarget(), button);
        // The menu's top-left is the button's bottom-left in screen coordinates: local (0, 20) is
        // just under the 20-px-high button.
        QCOMPARE(fixture.Menu->pos(), button->mapToGlobal(QPoint(0, 20)));
    }

    void defaults() {
        TvgMenu menu;
        // Fill and stroke are compared as packed RGBA values.
        QCOMPARE(menu.Fill().rgba(), 0x80808080u);
        QCOMPARE(menu.Stroke().rgba(), 0xFF000000u);
        QCOMPARE(menu.StrokeWidth(), 1.0);
        QVERIFY(menu.RoundCorners());
        QVERIFY(menu.UseStyleBrushes());
        // A bare menu's item height is 22, though a bare item is 24 high.
        QCOMPARE(menu.ItemHeight(), 22.0);
        QVERIFY(!menu.DisplayImageColumn());
        // The menu is a popup window.
        QVERIFY(menu.windowFlags().testFlag(Qt::Popup));
        TvgMenuItem item;
        QCOMPARE(item.size(), QSize(200, 24));
        QCOMPARE(item.ImageIndex(), -1);
        QVERIFY(item.AutoTranslate());
    }
};

QTEST_MAIN(MenuTest)
#include "MenuTest.moc"

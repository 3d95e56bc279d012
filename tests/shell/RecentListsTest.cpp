// The recent lists in the window: their menus beside the open buttons and the find and replace
// boxes, clicked as a user would, and their files from one run to the next.
#include "ActionIds.h"
#include "MainFormTesting.h"
#include "MainUnit.h"
#include "StateStreams.h"
#include "Widget_Template.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

using namespace octaro;
using namespace octaro::test;

namespace {

QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* item : menu->actions())
        captions << item->text();
    return captions;
}

} // namespace

class RecentListsTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    TScriptedDialogs* Dialogs = nullptr;
    std::unique_ptr<TMainForm> Main;

    QString DataPath() const { return FindAppFolders(Main->AppName()).AppDataPath; }
    QMenu* Menu(const char* name) const { return Main->findChild<QMenu*>(name); }
    // The button of a widget, its window shown and the mouse moved onto it, then clicked.
    void ClickListButton(const char* widgetAction, const char* widget, const QString& button) {
        Main->Updater(); // started: the widget is where the arrangement puts it
        Main->Action(widgetAction)->trigger();
        auto* target = Main->WidgetContent(widget)->findChild<QToolButton*>(button);
        QVERIFY(target);
        QVERIFY(QTest::qWaitForWindowExposed(target->window()));
        QTest::mouseMove(target);
        QTest::mouseClick(target, Qt::LeftButton);
    }
    // The item with `caption` of an open menu, clicked.
    void ClickItem(QMenu* menu, const QString& caption) {
        QTRY_VERIFY(menu->isVisible());
        for (QAction* item : menu->actions())
            if (item->text() == caption) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
                return;
            }
        QFAIL(qPrintable("no item " + caption + " in " + Captions(menu).join(", ")));
    }

private slots:
    void initTestCase() { UseFoldersIn(Dir); }
    void init() { Main = NewMainForm(Dialogs); }
    void cleanup() { Main.reset(); }

    void fileMenuOpensAsItsButtonSays_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("fromDisk");
        QTest::newRow("beside-open-in-memory") << "BtnMRUOpenFileMemory" << false;
        QTest::newRow("beside-open-from-disk") << "BtnMRUOpenFileStandard" << true;
    }
    // The entries show short names with the whole path as their hint; the one clicked opens in
    // memory or from disk after the small button the mouse was on.
    void fileMenuOpensAsItsButtonSays() {
        QFETCH(QString, button);
        QFETCH(bool, fromDisk);
        const QString shortFile = Dir.filePath("a.bin");
        const QString longFile = Dir.filePath("a-folder-name-long-enough/recent.bin");
        QDir(Dir.path()).mkpath("a-folder-name-long-enough");
        WriteAll(shortFile, "1");
        WriteAll(longFile, "2");
        Main->RecentLists().FileMRU->Insert(0, shortFile);
        Main->RecentLists().FileMRU->Insert(0, longFile);
        const QString shown = longFile.left(3) + ".../recent.bin";
        QVERIFY(shortFile.size() > 24);

        // action
        ClickListButton(ActWidgetFile, "ID_FILE", button);
        QMenu* menu = Menu("Menu_MRUFiles");
        ClickItem(menu, shown);

        // check
        QCOMPARE(Captions(menu), QStringList({shown, shortFile.left(3) + ".../a.bin"}));
        QCOMPARE(menu->actions()[0]->statusTip(), longFile);
        QCOMPARE(Main->DocumentCount(), 1);
        QCOMPARE(dynamic_cast<TStateFileStream*>(Main->CurrentDocument()) != nullptr, fromDisk);
        QCOMPARE(DocumentBytes(*Main), QByteArray("2"));
        // opened again: already first, the list stays as it was
        QCOMPARE(Main->RecentLists().FileMRU->Strings(), QStringList({longFile, shortFile}));
    }

    void findMenusFillTheirBoxes_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("box");
        QTest::newRow("searches") << "BtnMRUFind"
                                  << "Menu_MRUFind"
                                  << "TxtFind";
        QTest::newRow("replacements") << "BtnMRUREplace"
                                      << "Menu_MRUReplace"
                                      << "TxtReplace";
    }
    // Both lists hold the same texts; the box of the button clicked takes the entry, shown with
    // its ampersand, and the other box keeps its text.
    void findMenusFillTheirBoxes() {
        QFETCH(QString, button);
        QFETCH(QString, menu);
        QFETCH(QString, box);
        for (TMRUList* list :
             {Main->RecentLists().FindMRU.get(), Main->RecentLists().ReplaceMRU.get()})
            for (const char* text : {"41 42", "R&D", "r&d"})
                list->Insert(0, text);

        // action
        ClickListButton(ActWidgetFind, "ID_FIND", button);
        QMenu* popup = Main->findChild<QMenu*>(menu);
        ClickItem(popup, "R&&D");

        // check
        QCOMPARE(Captions(popup), QStringList({"r&&d", "R&&D", "41 42"}));
        QWidget* find = Main->WidgetContent("ID_FIND");
        for (const char* name : {"TxtFind", "TxtReplace"})
            QCOMPARE(find->findChild<QLineEdit*>(name)->text(),
                     name == box ? QString("R&D") : QString());
        QCOMPARE(box == "TxtFind" ? Main->Search().FindText : Main->Search().ReplaceText,
                 QByteArray("R&D"));
    }

    // What the last run left is loaded at start-up without the files gone since and without
    // repeats, and written back at exit.
    void listsComeBackAtTheNextStart() {
        const QString kept = Dir.filePath("kept.bin"), gone = Dir.filePath("gone.bin");
        WriteAll(kept, "1");
        const QString data = DataPath();
        WriteAll(data + "/MostRecentsFiles.txt", (gone + "\r\n" + kept + "\r\n").toUtf8());
        WriteAll(data + "/MostRecentsSearches.txt", "abc\r\nABC\r\nabc\r\n");
        QFile::remove(data + "/MostRecentsReplacements.txt");

        // action
        Main->Updater(); // the deferred start-up
        Main->RecentLists().ReplaceMRU->Insert(0, "4142");
        QVERIFY(Main->close());

        // check
        QCOMPARE(Captions(Menu("Menu_MRUFiles")), QStringList{ShortName(kept)});
        QCOMPARE(Captions(Menu("Menu_MRUFind")), QStringList({"abc", "ABC"}));
        QCOMPARE(ReadAll(data + "/MostRecentsFiles.txt"), (kept + "\r\n").toUtf8());
        QCOMPARE(ReadAll(data + "/MostRecentsSearches.txt"), QByteArray("abc\r\nABC\r\n"));
        QCOMPARE(ReadAll(data + "/MostRecentsReplacements.txt"), QByteArray("4142\r\n"));
        QCOMPARE(Dialogs->Errors, QStringList());
    }

    // Lists that cannot be written are told of once, and the window still closes.
    void failedWritesAtExitAreToldOnce() {
        Main->Updater();
        const QString data = Main->Folders().AppDataPath;
        for (const char* name :
             {"MostRecentsFiles.txt", "MostRecentsSearches.txt", "MostRecentsReplacements.txt"}) {
            QFile::remove(data + "/" + name);
            QVERIFY(QDir(data).mkdir(name)); // a folder where the file goes
        }

        QVERIFY(Main->close());

        QCOMPARE(Dialogs->Errors.size(), 1);
        QVERIFY2(Dialogs->Errors[0].startsWith("Cannot create file \"" + data +
                                               "/MostRecentsFiles.txt\". "),
                 qPrintable(Dialogs->Errors[0]));
        for (const char* name :
             {"MostRecentsFiles.txt", "MostRecentsSearches.txt", "MostRecentsReplacements.txt"})
            QDir(data).rmdir(name);
    }
};

QTEST_MAIN(RecentListsTest)
#include "RecentListsTest.moc"

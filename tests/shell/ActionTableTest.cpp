// The main window's action table against the places that name its actions: the window's own
// actions, the three drawn menus and the shortcuts in force.
#include "MainActions.h"
#include "MainFormTesting.h"
#include "MainMenus.h"
#include "vgMenu.h"

#include <QAction>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace octaro;
using namespace octaro::test;

namespace {

QString KeyText(const QKeySequence& keys) {
    return keys.toString(QKeySequence::PortableText);
}

QSet<QString> TableIds() {
    QSet<QString> ids;
    for (const TActionSpec& spec : ActionTable())
        ids << spec.Name;
    return ids;
}

} // namespace

class ActionTableTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> Main;
    QTemporaryDir Dir;

private slots:
    void initTestCase() {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            qputenv(name, Dir.filePath(QString("env-") + name).toUtf8());
    }
    void init() {
        Main = std::make_unique<TMainForm>();
        Main->show(); // its menus open
    }
    void cleanup() { Main.reset(); }

    // Each row makes one action of the window under its id, and the window has no other.
    void everyRowIsOneActionOfTheWindow() {
        QSet<QString> ids;
        for (const TActionSpec& spec : ActionTable()) {
            QVERIFY2(!ids.contains(spec.Name), spec.Name);
            ids << spec.Name;
            QAction* action = Main->Action(spec.Name);
            QVERIFY2(action, spec.Name);
            QCOMPARE(action->objectName(), QString(spec.Name));
        }
        QSet<QString> windowActions;
        for (QAction* action : Main->actions())
            windowActions << action->objectName();
        QCOMPARE(windowActions, ids);
    }

    // A menu names rows of the table only, and draws each of its shown actions, in its order,
    // bound to the window's action of that id.
    void theMenusDrawActionsOfTheTable() {
        const QSet<QString> ids = TableIds();
        for (const TMenuSpec& spec : MenuTable()) {
            TvgMenu* menu = OpenCaptionMenu(*Main, spec.Button, spec.Menu);
            QVERIFY2(menu, spec.Menu);
            QList<QAction*> named;
            for (const char* id : spec.Actions) {
                if (!*id) continue; // a separator
                QVERIFY2(ids.contains(id), id);
                if (Main->Action(id)->isVisible()) named << Main->Action(id);
            }
            QList<QAction*> drawn;
            for (TvgMenuItem* item : menu->Items())
                if (!item->IsSeparator()) drawn << item->Action();
            QCOMPARE(drawn, named);
        }
    }

    // Every action holds the shortcut its row gives, so a text the key parser cannot read
    // shows here; its menu item shows the same; and no two actions share one.
    void theShortcutsAgreeAndNoneIsShared() {
        QMap<QString, QString> owners; // shortcut -> action id
        for (const TActionSpec& spec : ActionTable()) {
            const QString keys = KeyText(Main->Action(spec.Name)->shortcut());
            QCOMPARE(keys, QString(spec.Shortcut));
            if (keys.isEmpty()) continue;
            QVERIFY2(!owners.contains(keys),
                     qPrintable(keys + " of " + spec.Name + " and " + owners.value(keys)));
            owners.insert(keys, spec.Name);
        }
        for (const TMenuSpec& spec : MenuTable())
            for (TvgMenuItem* item : OpenCaptionMenu(*Main, spec.Button, spec.Menu)->Items())
                if (!item->IsSeparator())
                    QCOMPARE(item->ShortCutText(), KeyText(item->Action()->shortcut()));
    }
};

QTEST_MAIN(ActionTableTest)
#include "ActionTableTest.moc"

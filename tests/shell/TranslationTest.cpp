// Every text goes through one lookup: English as written while no language is chosen, the
// carried French table once it is put in force, and a text the table lacks unchanged.
#include "ActionIds.h"
#include "MainFormTesting.h"
#include "MainUnit.h"
#include "Translate.h"
#include "Widget_Template.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace octaro;
using namespace octaro::test;

class TranslationTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

    struct TSeen {
        QString Action, Hint, Menu, Caption, Button, Error;
    };
    // The texts of one window made while the language in force is in force.
    TSeen Seen() {
        TScriptedDialogs* said = nullptr;
        const auto main = NewMainForm(said, TShowing::Hidden);
        main->OpenFileInMemory(Dir.filePath("missing.bin"));
        return {main->Action(ActSave)->text(),
                main->Action(ActSave)->statusTip(),
                main->findChild<QToolButton*>("BtnMenuFile")->text(),
                main->WidgetWindow("ID_FIND")->windowTitle(),
                main->WidgetContent("ID_FIND")->findChild<QPushButton*>("BtnFindNext")->text(),
                said->Errors.value(0)};
    }

private slots:
    void initTestCase() { UseFoldersIn(Dir); }
    void cleanup() { QVERIFY(LoadLanguage("")); }

    void eachKindOfTextFollowsTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("errorEnd");
        QTest::newRow("english-while-none-is-chosen") << ""
                                                      << "Save document"
                                                      << "save current document"
                                                      << "File"
                                                      << "Find / Replace"
                                                      << "Find next"
                                                      << "\" has not been opened";
        QTest::newRow("french-table") << "fr"
                                      << "Enregistrer le document"
                                      << "enregistrer le document courant"
                                      << "Fichier"
                                      << "Chercher / Remplacer"
                                      << "Chercher le suivant"
                                      << "\" n'a pas été ouvert";
    }
    // Captions, hints, menus, widget titles, the controls of widget forms and messages all
    // reach the lookup: the language in force shows in each.
    void eachKindOfTextFollowsTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, action);
        QFETCH(QString, hint);
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QString, button);
        QFETCH(QString, errorEnd);
        if (!language.isEmpty()) QVERIFY(LoadLanguage(language)); // none chosen: as written
        const TSeen seen = Seen();
        QCOMPARE(seen.Action, action);
        QCOMPARE(seen.Hint, hint);
        QCOMPARE(seen.Menu, menu);
        QCOMPARE(seen.Caption, caption);
        QCOMPARE(seen.Button, button);
        QVERIFY2(seen.Error.endsWith(errorEnd), qPrintable(seen.Error));
        // a text the table lacks stays as written
        if (!language.isEmpty()) QCOMPARE(Tr("a text of no table"), QString("a text of no table"));
    }

    void aLanguageWithoutTableIsRefused() {
        QVERIFY(!LoadLanguage("de"));
        QCOMPARE(Tr("document saved"), QString("document saved"));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"

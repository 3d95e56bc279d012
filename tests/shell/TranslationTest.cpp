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

    void englishWhileNoLanguageIsChosen() {
        const TSeen seen = Seen();
        QCOMPARE(seen.Action, QString("Save document"));
        QCOMPARE(seen.Hint, QString("save current document"));
        QCOMPARE(seen.Menu, QString("File"));
        QCOMPARE(seen.Caption, QString("Find / Replace"));
        QCOMPARE(seen.Button, QString("Find next"));
        QVERIFY2(seen.Error.endsWith("\" has not been opened"), qPrintable(seen.Error));
    }

    // Captions, hints, menus, widget titles, the controls of widget forms and messages all
    // reach the lookup: the French table shows in each.
    void theCarriedTableReachesEveryKindOfText() {
        QVERIFY(LoadLanguage("fr"));
        const TSeen seen = Seen();
        QCOMPARE(seen.Action, QString("Enregistrer le document"));
        QCOMPARE(seen.Hint, QString("enregistrer le document courant"));
        QCOMPARE(seen.Menu, QString("Fichier"));
        QCOMPARE(seen.Caption, QString("Chercher / Remplacer"));
        QCOMPARE(seen.Button, QString("Chercher le suivant"));
        QVERIFY2(seen.Error.endsWith("\" n'a pas été ouvert"), qPrintable(seen.Error));
        QCOMPARE(Tr("a text of no table"), QString("a text of no table"));
    }

    void aLanguageWithoutTableIsRefused() {
        QVERIFY(!LoadLanguage("de"));
        QCOMPARE(Tr("document saved"), QString("document saved"));
    }
};

QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"

// The tools at start: only those in sight are built; the others come with their first use and
// then show what they would have shown had they been there all along, option effects included.
#include "MainFormTesting.h"
#include "OptionLimits.h"
#include "StateStream.h"
#include "StyleSheets.h"
#include "Widget_BitEditor.h"
#include "Widget_Options.h"
#include "Widget_Template.h"
#include "Widget_compare.h"
#include "Widget_history.h"
#include "Widget_interpreter.h"
#include "vgCustomClasses.h"
#include "vgDockableWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>

using namespace octaro;
using namespace octaro::test;

namespace {

// The tools built so far, found without building any.
QStringList BuiltTools(const TMainForm& main) {
    QStringList ids;
    for (const TTemplateWidgetForm* window : main.findChildren<TTemplateWidgetForm*>())
        ids << window->Widget->UniqueID();
    ids.sort();
    return ids;
}

// What the tool shows, as texts.
QStringList Shown(TMainForm& main, const QString& id) {
    QStringList texts;
    QWidget* content = main.WidgetContent(id);
    if (auto* compare = qobject_cast<TCompareWidgetForm*>(content)) {
        for (const QComboBox* box : {compare->SelDoc1, compare->SelDoc2})
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
    } else if (auto* history = qobject_cast<THistoryWidgetForm*>(content)) {
        const QAbstractItemModel& model = *history->List->Model();
        for (int row = 0; row < model.rowCount(); ++row)
            for (int column = 0; column < model.columnCount(); ++column)
                texts << model.index(row, column).data().toString();
    } else if (auto* interpreter = qobject_cast<TInterpreterWidgetForm*>(content)) {
        for (int row = 0; row < interpreter->List->rowCount(); ++row)
            texts << interpreter->DataText(row);
    } else if (auto* bits = qobject_cast<TBitEditorWidgetForm*>(content)) {
        texts << bits->BitField->text();
    }
    return texts;
}

// Two documents, some edits, the caret moved, and the tick that follows.
void Work(TMainForm& main) {
    AddMemoryDocument(main, QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8), "first");
    TStateStream& second =
        AddMemoryDocument(main, QByteArray("\x5A\x11\x22\x33\x44\x55\x66\x77", 8), "second");
    second.SetPos(4);
    second.Overwrite("\xAA\xBB", 2, true);
    main.FocusedEditor()->SetCaretPosition(2);
    main.Updater();
}

// Dialogs that note whether the sheet was on when a box came.
class TSheetWatch : public TScriptedDialogs {
public:
    QStringList SheetsAtBoxes;
    void Error(QWidget* parent, const QString& text) override {
        SheetsAtBoxes << qApp->styleSheet();
        TScriptedDialogs::Error(parent, text);
    }
};

bool Styled(const QWidget& control) {
    return control.style()->inherits("QStyleSheetStyle");
}

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QString Data; // the data folder
    TScriptedDialogs* Dialogs = nullptr;

private slots:
    void initTestCase() {
        UseFoldersIn(Dir);
        Data = FindAppFolders(AppNameOf(QCoreApplication::applicationFilePath())).AppDataPath;
        QVERIFY(!Data.isEmpty());
    }
    // each start begins from an application without a sheet, as a process does
    void init() { qApp->setStyleSheet(QString()); }
    void cleanup() {
        QFile::remove(Data + "/Settings.txt");
        QFile::remove(Data + "/CurrentScreenSet.txt");
    }

    void onlyTheToolsInSightAreBuilt() {
        auto main = NewMainForm(Dialogs);
        // the start-up docks the arrangement
        QTRY_VERIFY(main->LeftDockArea()->HasWidget("ID_FILE"));
        QCOMPARE(BuiltTools(*main),
                 (QStringList{"ID_BOOK", "ID_DOC", "ID_EDIT", "ID_FILE", "ID_FIND", "ID_FORMAT"}));
        QVERIFY(!main->findChild<TOptionsWidgetForm*>());

        main->Action(ActWidgetCmp)->trigger();
        main->Action(ActWidgetCmp)->trigger();

        QVERIFY(BuiltTools(*main).contains("ID_COMP"));
        QCOMPARE(BuiltTools(*main).count("ID_COMP"), 1);
        QVERIFY(main->WidgetWindow("ID_COMP")->isVisible());
        main->Action(ActWidgetOptions)->trigger();
        QVERIFY(main->findChild<TOptionsWidgetForm*>());
        QVERIFY(main->OptionsWindow()->isVisible());
    }

    // The style the settings file names is on the arranged window once, docked tools included.
    void theArrangedWindowTakesTheStyleOfTheSettings() {
        WriteAll(Data + "/Settings.txt",
                 "object TOctaroPersistence\r\n  StyleName = 'Style_Bee'\r\nend\r\n");
        auto main = NewMainForm(Dialogs, TShowing::Hidden);
        QVERIFY(!Styled(*main->FocusedEditor()));

        main->Updater(); // the start-up

        QCOMPARE(main->VisualStyleName(), QString("Style_Bee"));
        QCOMPARE(qApp->styleSheet(), TStyleSheets().Sheet(VisualStyleIndex("Style_Bee")));
        QVERIFY(main->LeftDockArea()->HasWidget("ID_FIND"));
        for (const char* id : {"ID_FIND", "ID_DOC", "ID_BOOK"})
            QVERIFY2(Styled(*main->WidgetContent(id)->findChild<QWidget*>()), id);
        QCOMPARE(Dialogs->Errors, QStringList());
    }

    // A box of the start-up comes over the styled window.
    void aBoxOfTheStartUpFindsTheStyleOn() {
        WriteAll(Data + "/CurrentScreenSet.txt", "damaged");
        auto owned = std::make_unique<TSheetWatch>();
        TSheetWatch& dialogs = *owned;
        TMainForm main(std::move(owned));

        main.Updater();

        QCOMPARE(dialogs.Errors.size(), 1);
        QCOMPARE(dialogs.SheetsAtBoxes, QStringList{TStyleSheets().Sheet(0)});
        QVERIFY(main.LeftDockArea()->HasWidget("ID_FIND")); // the default stood in
    }

    // The same work seen by a tool there from the start and by one built after it.
    void aToolBuiltLateShowsWhatItWouldHaveShown_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("comparator") << "ID_COMP";
        QTest::newRow("history") << "ID_HIST";
        QTest::newRow("interpreter") << "ID_INTER";
        QTest::newRow("bit editor") << "ID_BIT";
    }
    void aToolBuiltLateShowsWhatItWouldHaveShown() {
        QFETCH(QString, id);
        TScriptedDialogs* unused = nullptr;
        auto early = NewMainForm(Dialogs, TShowing::Hidden);
        auto late = NewMainForm(unused, TShowing::Hidden);
        QVERIFY(early->WidgetWindow(id));
        const QStringList before = Shown(*early, id);
        // action
        Work(*early);
        Work(*late);
        QVERIFY(!BuiltTools(*late).contains(id));
        // check
        const QStringList shown = Shown(*early, id);
        QVERIFY(shown != before);
        QCOMPARE(Shown(*late, id), shown);
        // and from then on the late one follows as the other
        for (TMainForm* main : {early.get(), late.get()}) {
            AddMemoryDocument(*main, QByteArray("\x10\x20\x30\x40\x50\x60\x70", 7), "third");
            main->FocusedEditor()->SetCaretPosition(5);
            main->Updater();
        }
        QVERIFY(Shown(*early, id) != shown);
        QCOMPARE(Shown(*late, id), Shown(*early, id));
    }

    // After the first change of the options, a window built later takes their effects as the
    // windows already there did.
    void optionEffectsReachAWindowBuiltLater_data() {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("on");
        QTest::newRow("notifier off") << int(oNotify) << false;
        QTest::newRow("on top") << int(oWidgetOnTop) << true;
        QTest::newRow("animation") << int(oWidgetAnim) << true;
        QTest::newRow("focus effect") << int(oFocus) << true;
    }
    void optionEffectsReachAWindowBuiltLater() {
        QFETCH(int, option);
        QFETCH(bool, on);
        auto main = NewMainForm(Dialogs, TShowing::Hidden);
        TTemplateWidgetForm* early = main->WidgetWindow("ID_HIST");
        // action
        main->SetOctaroOption(TOctaroOption(option), on);
        TTemplateWidgetForm* late = main->WidgetWindow("ID_COMP");
        // check: as the window there before, and as the options say
        const TOctaroOptions options = main->OctaroOptions();
        for (TTemplateWidgetForm* window : {early, late}) {
            QCOMPARE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                     options.testFlag(oWidgetOnTop));
            QCOMPARE(window->Widget->Animated(), options.testFlag(oWidgetAnim));
            QCOMPARE(window->findChild<QPushButton*>()->property("DisableFocusEffect").toBool(),
                     !options.testFlag(oFocus));
        }
        const auto* box = main->OptionsForm()->findChild<QCheckBox*>();
        QCOMPARE(box->property("DisableFocusEffect").toBool(), !options.testFlag(oFocus));
    }

    // Before the first change the windows keep what they were made with.
    void windowsBuiltBeforeAnyChangeKeepTheirDesign() {
        auto main = NewMainForm(Dialogs, TShowing::Hidden);
        TTemplateWidgetForm* window = main->WidgetWindow("ID_COMP");
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window->Widget->Animated());
        QVERIFY(!window->findChild<QPushButton*>()->property("DisableFocusEffect").isValid());
    }

    // The options widget built after the limits were set shows them and changes nothing.
    void theOptionsBuiltLateShowTheLimitsInForce() {
        auto main = NewMainForm(Dialogs, TShowing::Hidden);
        main->SetHistoryLimit(4096);
        main->SetGroupThresh(64);

        TOptionsWidgetForm* form = main->OptionsForm();

        QCOMPARE(form->TrkHistStep->value(), SliderTicks(HistoryLimitRange, 4096));
        QCOMPARE(form->TrkHistGroupThresh->value(), SliderTicks(GroupThreshRange, 64));
        QCOMPARE(form->LblHistStep->text(), QString("4096"));
        QCOMPARE(form->LblHistGroupThresh->text(), QString("64"));
        QCOMPARE(main->CommonHistoryLimit(), 4096);
        QCOMPARE(main->CommonGroupThresh(), 64);
        // set while the widget is there: its sliders follow
        main->SetGroupThresh(256);
        QCOMPARE(form->LblHistGroupThresh->text(), QString("256"));
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"

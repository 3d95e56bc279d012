// The "Editor fast options" widget in the main window, driven with the mouse and the keyboard:
// the controls follow the current document's view, each change goes to the editor at once, and
// "Set as default" gives the layout of the documents opened afterwards.
#include "MainFormTesting.h"
#include "MainUnit.h"
#include "Widget_Template.h"
#include "Widget_format.h"
#include "vgCustomClasses.h"
#include "vgHexEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace octaro;
using octaro::test::ChooseItem;
using octaro::test::TScriptedDialogs;

Q_DECLARE_METATYPE(THexLayout)

namespace {

// Replaces the box's text as a user does: select all, type, Enter.
void TypeInto(QSpinBox* spin, const QString& text) {
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Enter);
}

void ClickArrow(QSpinBox* spin, bool up) {
    const QPoint at(spin->width() - 5, up ? 4 : spin->height() - 4);
    QTest::mouseClick(spin, Qt::LeftButton, {}, at);
}

bool SameLayout(const THexLayout& a, const THexLayout& b) {
    return a.GroupPerRow == b.GroupPerRow && a.BytesPerGroup == b.BytesPerGroup &&
           a.TopSpacing == b.TopSpacing && a.GroupSpacing == b.GroupSpacing &&
           a.PaneMargin == b.PaneMargin;
}

QString Text(const THexLayout& l) {
    return QString("(%1, %2, %3, %4, %5)")
        .arg(l.GroupPerRow)
        .arg(l.BytesPerGroup)
        .arg(l.TopSpacing)
        .arg(l.GroupSpacing)
        .arg(l.PaneMargin);
}

} // namespace

class FormatWidgetTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    std::unique_ptr<TMainForm> Main;
    TRowFormaterWidgetForm* Form = nullptr;
    int Files = 0;

    TvgHexEditor* Editor() const { return Main->FocusedEditor(); }
    void Open() {
        const QString path = Dir.filePath(QString("doc%1.bin").arg(++Files));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(300, 'a'));
        file.close();
        Main->OpenFileInMemory(path);
    }
    // A click on the document's row of the "Documents" widget.
    void ClickDocument(int row) {
        auto* list = Main->WidgetContent("ID_DOC")->findChild<QTableWidget*>("List");
        const QRect rect = list->visualItemRect(list->item(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(Main->CurrentIndex(), row);
    }
    void CompareLayout(const THexLayout& expected) {
        QVERIFY2(SameLayout(Editor()->Layout(), expected),
                 qPrintable(Text(Editor()->Layout()) + " != " + Text(expected)));
    }

private slots:
    void initTestCase() { test::UseFoldersIn(Dir); }
    void init() {
        Main = std::make_unique<TMainForm>(std::make_unique<TScriptedDialogs>());
        Main->show();
        // started, then every widget back in its own window: the form floats
        Main->Updater();
        Main->LeftDockArea()->UndockAll();
        Main->RightDockArea()->UndockAll();
        Main->Action(ActWidgetFormat)->trigger();
        TTemplateWidgetForm* window = Main->WidgetWindow("ID_FORMAT");
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QString("Editor fast options"));
        QVERIFY(QTest::qWaitForWindowExposed(window, 15000)); // slow on a busy machine
        Form = qobject_cast<TRowFormaterWidgetForm*>(Main->WidgetContent("ID_FORMAT"));
        QVERIFY(Form);
    }
    void cleanup() { Main.reset(); }

    void theControlsStartAsDesigned() {
        QCOMPARE(Form->SpinBytesperGroup->value(), 1);
        QCOMPARE(Form->SpinGroupsPerRow->value(), 16);
        QCOMPARE(Form->SpinSpacing->value(), 5);
        QCOMPARE(Form->SpinTopSpacing->value(), 2);
        QVERIFY(!Form->ChkDynaMark->isChecked());
        QVERIFY(!Form->ChkChangeMark->isChecked());
        QStringList items;
        for (int i = 0; i < Form->SelConvList->count(); ++i)
            items << Form->SelConvList->itemText(i);
        QCOMPARE(items, (QStringList{"no conversion", "ANSI to MAC", "MAC to ANSI", "ANSI to BCD",
                                     "BCD to ANSI", "ANSI to OEM", "OEM to ANSI"}));
        QCOMPARE(Form->SelConvList->currentIndex(), 0);
    }

    // Each spin box, by typing, by its arrows, and at its limits.
    void eachSpinBoxRewritesTheEditorsLayout_data() {
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("arrows"); // clicks on the up (+) or down (-) arrow afterwards
        QTest::addColumn<THexLayout>("expected");
        QTest::newRow("bytes per group") << "SpinBytesperGroup"
                                         << "4" << 0 << THexLayout{16, 4, 2.0f, 5.0f, 8.0f};
        QTest::newRow("bytes per group stop at 16")
            << "SpinBytesperGroup"
            << "15" << 3 << THexLayout{16, 16, 2.0f, 5.0f, 8.0f};
        QTest::newRow("bytes per group stop at 1")
            << "SpinBytesperGroup"
            << "2" << -3 << THexLayout{16, 1, 2.0f, 5.0f, 8.0f};
        QTest::newRow("groups per row") << "SpinGroupsPerRow"
                                        << "8" << 1 << THexLayout{9, 1, 2.0f, 5.0f, 8.0f};
        QTest::newRow("groups per row stop at 1")
            << "SpinGroupsPerRow"
            << "1" << -2 << THexLayout{1, 1, 2.0f, 5.0f, 8.0f};
        QTest::newRow("group spacing") << "SpinSpacing"
                                       << "12" << 0 << THexLayout{16, 1, 2.0f, 12.0f, 8.0f};
        QTest::newRow("group spacing stops at 30")
            << "SpinSpacing"
            << "29" << 4 << THexLayout{16, 1, 2.0f, 30.0f, 8.0f};
        QTest::newRow("top spacing") << "SpinTopSpacing"
                                     << "7" << 0 << THexLayout{16, 1, 7.0f, 5.0f, 8.0f};
        QTest::newRow("top spacing stops at 0") << "SpinTopSpacing"
                                                << "1" << -3 << THexLayout{16, 1, 0.0f, 5.0f, 8.0f};
        QTest::newRow("top spacing stops at 15")
            << "SpinTopSpacing"
            << "14" << 2 << THexLayout{16, 1, 15.0f, 5.0f, 8.0f};
    }
    void eachSpinBoxRewritesTheEditorsLayout() {
        QFETCH(QString, spin);
        QFETCH(QString, typed);
        QFETCH(int, arrows);
        QFETCH(THexLayout, expected);
        Open();
        auto* box = Form->findChild<QSpinBox*>(spin);
        QVERIFY(box);
        TypeInto(box, typed);
        for (int i = 0; i < std::abs(arrows); ++i)
            ClickArrow(box, arrows > 0);
        CompareLayout(expected);
    }

    // With no document open there is still the one editor view to act on.
    void theWidgetActsOnTheEditorWithoutADocument() {
        QCOMPARE(Main->DocumentCount(), 0);
        TypeInto(Form->SpinGroupsPerRow, "4");
        QCOMPARE(int(Editor()->Layout().GroupPerRow), 4);
        QTest::mouseClick(Form->ChkDynaMark, Qt::LeftButton);
        QVERIFY(Editor()->DynamicByteMarkup());
    }

    void theCheckBoxesSwitchTheMarkups() {
        Open();
        QVERIFY(Editor()->ChangesMarkup()); // the view's own default
        QVERIFY(Form->ChkChangeMark->isChecked());
        QTest::mouseClick(Form->ChkChangeMark, Qt::LeftButton);
        QVERIFY(!Editor()->ChangesMarkup());
        QTest::mouseClick(Form->ChkDynaMark, Qt::LeftButton);
        QVERIFY(Editor()->DynamicByteMarkup());
        QVERIFY(!Editor()->ChangesMarkup());
        QTest::mouseClick(Form->ChkDynaMark, Qt::LeftButton);
        QVERIFY(!Editor()->DynamicByteMarkup());
    }

    void theListSetsTheConversion() {
        Open();
        for (int item : {3, 6, 0, 1}) {
            ChooseItem(Form->SelConvList, item);
            QCOMPARE(int(Editor()->CharConversion()), item);
        }
    }

    // A user conversion has no item: the list shows none, and any item chosen then applies.
    void aConversionWithoutItemShowsNoneUntilOneIsChosen() {
        Open();
        Open();
        Editor()->SetCharConversion(cAnsiToUser);
        ClickDocument(0);
        ClickDocument(1);
        QCOMPARE(Form->SelConvList->currentIndex(), -1);
        TypeInto(Form->SpinBytesperGroup, "2"); // keeps the conversion the list cannot show
        QCOMPARE(Editor()->CharConversion(), cAnsiToUser);
        ChooseItem(Form->SelConvList, 0);
        QCOMPARE(Editor()->CharConversion(), cNone);
    }

    // Activating a document shows its view's values, rounded, and writes nothing back.
    void activatingADocumentShowsItsLayout() {
        Open();
        Editor()->ApplyLayout({8, 4, 2.5f, 3.5f, 8.0f});
        Editor()->SetDynamicByteMarkup(true);
        Open();
        ClickDocument(0);
        QCOMPARE(Form->SpinBytesperGroup->value(), 4);
        QCOMPARE(Form->SpinGroupsPerRow->value(), 8);
        QCOMPARE(Form->SpinTopSpacing->value(), 2); // halves go to even
        QCOMPARE(Form->SpinSpacing->value(), 4);
        QVERIFY(Form->ChkDynaMark->isChecked());
        CompareLayout({8, 4, 2.5f, 3.5f, 8.0f});
        // any change rewrites the whole layout from the four boxes
        ClickArrow(Form->SpinGroupsPerRow, true);
        CompareLayout({9, 4, 2.0f, 4.0f, 8.0f});
    }

    // A document that receives the default layout shows it, not the previous document's.
    void aNewDocumentShowsTheLayoutItReceived() {
        Open();
        TypeInto(Form->SpinBytesperGroup, "4");
        Open();
        CompareLayout({16, 1, 2.0f, 5.0f, 8.0f});
        QCOMPARE(Form->SpinBytesperGroup->value(), 1);
    }

    void setAsDefaultShapesOnlyTheDocumentsOpenedAfterwards() {
        Open();
        Editor()->ApplyLayout({16, 1, 2.5f, 5.0f, 8.0f}); // changed by other means: not shown
        Form->SpinGroupsPerRow->blockSignals(true);
        Form->SpinGroupsPerRow->setValue(8); // a value not yet applied
        Form->SpinGroupsPerRow->blockSignals(false);
        QTest::mouseClick(Form->BtnDefSet, Qt::LeftButton);
        QCOMPARE(Main->LastNotification(), QString("default row format set"));
        CompareLayout({16, 1, 2.5f, 5.0f, 8.0f}); // the editor is left alone
        TypeInto(Form->SpinBytesperGroup, "2");
        Open();
        CompareLayout({8, 1, 2.0f, 5.0f, 8.0f});
        ClickDocument(0);
        CompareLayout({8, 2, 2.0f, 5.0f, 8.0f}); // the open one kept its own
    }

    // Docked at the bottom of the right area by the first start's arrangement; its hints go to
    // the main window's status label, never to tooltips.
    void itDocksOnTheRightAndItsHintsGoToTheStatusLabel() {
        Main->Action(ActDefaultScreenSet)->trigger(); // as at the first start
        QVERIFY(Main->RightDockArea()->HasWidget("ID_FORMAT"));
        QCOMPARE(Main->WidgetWindow("ID_FORMAT")->Widget->Align(), vaBottom);
        auto* label = Main->findChild<QLabel*>("LblHints");
        const std::pair<QWidget*, QString> hinted[] = {
            {Form->ChkDynaMark, "activate dynamic byte highlighting"},
            {Form->ChkChangeMark, "activate changes highlighting"},
            {Form->BtnDefSet, "defines current values as model for the new editors"},
            {Form->SelConvList, "character conversion"}};
        // the Bookmarks above leave it less than its form's height: it scrolls
        auto* frame =
            qobject_cast<QScrollArea*>(Main->WidgetWindow("ID_FORMAT")->Widget->ContentFrame());
        for (auto [control, hint] : hinted) {
            frame->ensureWidgetVisible(control);
            QTest::mouseMove(control, control->rect().center());
            QTRY_COMPARE(label->text(), hint);
            QVERIFY(control->toolTip().isEmpty());
        }
    }
};

QTEST_MAIN(FormatWidgetTest)
#include "FormatWidgetTest.moc"

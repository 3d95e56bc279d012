// The bookmarks widget driven like a user does: the number turned with the arrow keys, the
// buttons clicked, the comment typed, over a real editor and document.
#include "Bookmarks.h"
#include "StateStreams.h"
#include "Widget_Bookmarks.h"
#include "vgHexEditor.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace octaro;

class BookmarksWidgetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TvgHexEditor> Editor;
    std::unique_ptr<TStateMemoryStream> Document;
    std::unique_ptr<TBookmarksWidgetForm> Form;
    QStringList Notes;

    void TypeComment(const QString& text) {
        if (!Form->ChkMode->isChecked()) ClickMode(); // the comment box takes text in edit mode
        Form->BookTextEdit->selectAll();
        QTest::keyClick(Form->BookTextEdit, Qt::Key_Delete);
        QTest::keyClicks(Form->BookTextEdit, text);
        ClickMode();
    }
    void TurnTo(int number) {
        while (Form->SpinBookIndex->value() < number) {
            const int before = Form->SpinBookIndex->value();
            QTest::keyClick(Form->SpinBookIndex, Qt::Key_Up);
            if (Form->SpinBookIndex->value() <= before) return; // held back
        }
        while (Form->SpinBookIndex->value() > number)
            QTest::keyClick(Form->SpinBookIndex, Qt::Key_Down);
    }
    void Select(qint64 start, int count) {
        Editor->SetSelStart(start);
        Editor->SetSelCount(count);
    }
    void ClickMode() {
        QTest::mouseClick(Form->ChkMode, Qt::LeftButton, {}, {8, Form->ChkMode->height() / 2});
    }
    void ClickSet() { QTest::mouseClick(Form->BtnSetBookmark, Qt::LeftButton); }
    void ClickDelete() { QTest::mouseClick(Form->BtnClearBookmark, Qt::LeftButton); }
    // adds bookmarks with those numbers, bookmark n starting at 10 * n
    void AddNumbered(std::initializer_list<int> numbers) {
        for (int n : numbers)
            Editor->AddBookmark(n, QString("mark %1").arg(n), 10 * n + 1, 10 * n);
    }

private slots:
    void init() {
        Editor = std::make_unique<TvgHexEditor>();
        Document = std::make_unique<TStateMemoryStream>();
        const QByteArray bytes(100, 'x');
        Document->Write(bytes.constData(), int32_t(bytes.size()));
        Editor->SetStream(Document.get());
        Editor->SetCaretPosition(0);
        Notes.clear();
        Form = std::make_unique<TBookmarksWidgetForm>(TBookmarksWidgetForm::THost{
            [this] { return Editor.get(); }, [this](const QString& text) { Notes << text; }});
        Form->show();
    }

    void controlsAtCreation() {
        QVERIFY(!Form->ChkMode->isChecked());
        QCOMPARE(Form->SpinBookIndex->minimum(), 0);
        QCOMPARE(Form->SpinBookIndex->maximum(), 9);
        // the number is turned, never typed
        QTest::keyClicks(Form->SpinBookIndex, "7");
        QCOMPARE(Form->SpinBookIndex->value(), 0);
    }

    void setAddsThenUpdates() {
        // action: a selection of 4 bytes at 20, commented
        Select(20, 4);
        TypeComment("header");
        TurnTo(0);
        ClickSet();
        // check
        TBookmark* mark = Editor->FindBookmark(0);
        QVERIFY(mark);
        QCOMPARE(mark->Start(), 20);
        QCOMPARE(mark->Stop(), 23);
        QCOMPARE(mark->Comment(), "header");
        QCOMPARE(Notes, QStringList{"bookmark added"});
        // action: set again without selection and with the comment box emptied
        Select(30, 0);
        TypeComment("");
        ClickSet();
        // check: the same bookmark, an empty range, its comment cleared
        QCOMPARE(Editor->Bookmarks()->Count(), 1);
        QCOMPARE(mark->Start(), 30);
        QCOMPARE(mark->Stop(), 29);
        QCOMPARE(mark->Comment(), QString());
        QCOMPARE(Notes.last(), "bookmark updated");
    }

    void deleteRemovesAndAlwaysNotifies() {
        AddNumbered({0, 1});
        TurnTo(1);
        ClickDelete();
        QVERIFY(!Editor->HasBookmark(1));
        QVERIFY(Editor->HasBookmark(0));
        QCOMPARE(Notes, QStringList{"bookmark deleted"});
        // no bookmark 1 any more: still said
        ClickDelete();
        QCOMPARE(Notes, (QStringList{"bookmark deleted", "bookmark deleted"}));
        QCOMPARE(Editor->Bookmarks()->Count(), 1);
    }

    // Turning from 0 up visits every number on the way; bookmark n starts at 10 * n.
    void visiting_data() {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("turnTo");
        QTest::addColumn<int>("shown"); // the spin box after turning
        QTest::addColumn<qint64>("caret");
        QTest::addColumn<QString>("comment");
        QTest::newRow("visit-1") << QList<int>{0, 1} << 1 << 1 << qint64(10) << "mark 1";
        QTest::newRow("past-count-held-at-count")
            << QList<int>{0, 1} << 3 << 2 << qint64(10) << "mark 1";
        QTest::newRow("gap-unreachable") << QList<int>{0, 5} << 5 << 2 << qint64(77) << "";
        QTest::newRow("none-held-at-0") << QList<int>{} << 4 << 0 << qint64(77) << "";
    }
    void visiting() {
        QFETCH(QList<int>, numbers);
        QFETCH(int, turnTo);
        QFETCH(int, shown);
        QFETCH(qint64, caret);
        QFETCH(QString, comment);
        for (int n : numbers)
            AddNumbered({n});
        Editor->SetCaretPosition(77);
        TurnTo(turnTo);
        QCOMPARE(Form->SpinBookIndex->value(), shown);
        QCOMPARE(Editor->CaretPosition(), caret);
        QCOMPARE(Form->BookTextEdit->toPlainText(), comment);
    }

    void visitingBackDown() {
        AddNumbered({0, 1, 2});
        TurnTo(2);
        QCOMPARE(Editor->CaretPosition(), 20);
        TurnTo(0);
        QCOMPARE(Editor->CaretPosition(), 0);
        QCOMPARE(Form->BookTextEdit->toPlainText(), "mark 0");
    }

    void editModeTurnsWithoutMoving() {
        AddNumbered({0, 1});
        Editor->SetCaretPosition(55);
        ClickMode();
        QVERIFY(Form->ChkMode->isChecked());
        QVERIFY(Form->BookTextEdit->isEnabled());
        TurnTo(5); // not held back in edit mode
        QCOMPARE(Form->SpinBookIndex->value(), 5);
        QCOMPARE(Editor->CaretPosition(), 55);
        // a new number set from edit mode: the number a visit cannot reach
        Select(40, 2);
        ClickSet();
        QCOMPARE(Editor->FindBookmark(5)->Start(), 40);
        ClickMode();
        QVERIFY(!Form->BookTextEdit->isEnabled());
    }
};

QTEST_MAIN(BookmarksWidgetTest)
#include "BookmarksWidgetTest.moc"

// The data interpreter over a real editor: its buttons, the byte order box, the checksums of a
// selection (at once for a small one, off the UI thread for a large one), a newer refresh
// dropping an older hash, and a hash whose document went away.
#include "InterpreterRows.h"
#include "StateStreams.h"
#include "Widget_interpreter.h"
#include "vgHexEditor.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QPushButton>
#include <QtTest>
#include <zlib.h>

using namespace octaro;

namespace {

void Fill(TStateMemoryStream& document, const QByteArray& bytes) {
    document.Write(bytes.constData(), int32_t(bytes.size()));
    document.SetPos(0);
}

// Many blocks of the hasher, more than it reads ahead, so the hash runs beside the event loop.
QByteArray LargeBytes(qsizetype size = 6 * 1024 * 1024 + 77) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 131 >> 3);
    return bytes;
}

QString Md5Text(const QByteArray& bytes) {
    return "0x" + QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper();
}

QString JamCrcText(const QByteArray& bytes) {
    const auto crc =
        ~uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
    return QString("0x%1").arg(crc, 8, 16, QChar('0')).toUpper().replace("0X", "0x");
}

} // namespace

class InterpreterWidgetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TvgHexEditor> Editor;
    std::unique_ptr<TStateMemoryStream> Document;
    std::unique_ptr<TInterpreterWidgetForm> Form;

    void Show(const QByteArray& bytes, int64_t caret = 0, int selCount = 0) {
        Document = std::make_unique<TStateMemoryStream>();
        Fill(*Document, bytes);
        Editor->SetStream(Document.get());
        Editor->SetCaretPosition(caret);
        Editor->SetSelCount(selCount);
    }
    void ClickRefresh() { QTest::mouseClick(Form->Button1, Qt::LeftButton); }
    QString Data(int row) const { return Form->DataText(row); }

private slots:
    void init() {
        Editor = std::make_unique<TvgHexEditor>();
        Editor->resize(600, 400);
        Form = std::make_unique<TInterpreterWidgetForm>(
            TInterpreterWidgetForm::THost{[this] { return Editor.get(); }});
        Form->show();
    }
    void cleanup() {
        Form.reset();
        Editor.reset();
        Document.reset();
    }

    // The box switches the byte order at once; ticked, the bytes read least significant first.
    void endianBoxSwitchesTheOrder() {
        Show(QByteArray::fromHex("0102030405060708"));
        ClickRefresh();
        QCOMPARE(Data(irUInt16), QString("258"));
        QTest::mouseClick(Form->ChkEndian, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(Form->ChkEndian->isChecked());
        QCOMPARE(Data(irUInt16), QString("513"));
        QCOMPARE(Data(irUInt64), QString("578437695752307201"));
        // the document was read, not moved
        QCOMPARE(Document->GetPos(), int64_t(0));
    }

    void withoutDocumentOrAtTheEndEverythingIsNotAvailable() {
        ClickRefresh();
        for (int row = 0; row < irRowCount; ++row)
            QCOMPARE(Data(row), QString("N/A"));
        Show(QByteArray::fromHex("0102"), 2);
        ClickRefresh();
        for (int row = 0; row < irRowCount; ++row)
            QCOMPARE(Data(row), QString("N/A"));
    }

    // A selection of a few bytes is hashed before the refresh returns.
    void checksumsOfTheNineDigits() {
        Show("123456789", 0, 9);
        ClickRefresh();
        QCOMPARE(Data(irCrc16), QString("0x4B37"));
        QCOMPARE(Data(irCrc32), QString("0x340BC6D9"));
        QCOMPARE(Data(irMd5), QString("0x25F9E794323B453885F5181F1B624D0B"));
        QVERIFY(!Form->Hashing());
    }

    // A selection that does not start at the caret (a whole row, everything) is hashed where it
    // lies, while the other rows read at the caret.
    void checksumsCoverTheSelectionWhereverTheCaretIs() {
        Show("123456789abc", 10);
        Editor->SetSelStart(0);
        Editor->SetSelCount(9);
        ClickRefresh();
        QCOMPARE(Data(irCrc32), QString("0x340BC6D9"));
        QCOMPARE(Data(irUInt8), QString("98")); // "b"
    }

    // A large selection shows "..." while the window goes on, then the values of every byte.
    void largeSelectionIsHashedBesideTheEventLoop() {
        const QByteArray bytes = LargeBytes();
        Show(bytes, 0, int(bytes.size()));
        ClickRefresh();
        QVERIFY(Form->Hashing());
        for (int row : {irCrc16, irCrc32, irMd5})
            QCOMPARE(Data(row), QString("..."));
        QCOMPARE(Data(irUInt8), QString::number(uint8_t(bytes[0]))); // the rest is there
        QTRY_VERIFY_WITH_TIMEOUT(!Form->Hashing(), 20000);
        QCOMPARE(Data(irMd5), Md5Text(bytes));
        QCOMPARE(Data(irCrc32), JamCrcText(bytes));
    }

    // The hash of the old selection never overwrites the values of the new one.
    void newerRefreshDropsTheOlderHash() {
        QByteArray bytes = LargeBytes();
        bytes.replace(0, 9, "123456789");
        Show(bytes, 0, int(bytes.size()));
        ClickRefresh();
        QVERIFY(Form->Hashing());
        Editor->SetSelCount(9);
        ClickRefresh();
        QVERIFY(!Form->Hashing());
        QCOMPARE(Data(irCrc32), QString("0x340BC6D9"));
        QTest::qWait(1500); // far longer than the old hash takes
        QCOMPARE(Data(irCrc16), QString("0x4B37"));
        QCOMPARE(Data(irCrc32), QString("0x340BC6D9"));
        QCOMPARE(Data(irMd5), QString("0x25F9E794323B453885F5181F1B624D0B"));
    }

    // The editor moved to another document while the hash ran: the rows follow that one,
    // whether the old selection was still being read or read to its end already.
    void documentLeftDuringTheHash_data() {
        QTest::addColumn<qsizetype>("size");
        QTest::newRow("still-reading") << qsizetype(6 * 1024 * 1024 + 77);
        QTest::newRow("read-ahead-to-the-end") << qsizetype(1024 * 1024 + 77);
    }
    void documentLeftDuringTheHash() {
        QFETCH(qsizetype, size);
        const QByteArray bytes = LargeBytes(size);
        Show(bytes, 0, int(bytes.size()));
        ClickRefresh();
        QVERIFY(Form->Hashing());
        auto old = std::move(Document);
        Show("123456789", 0, 9);
        old.reset();
        QTRY_COMPARE(Data(irCrc32), QString("0x340BC6D9"));
        QVERIFY(!Form->Hashing());
        QCOMPARE(Data(irUInt8), QString("49"));
        QCOMPARE(Data(irMd5), QString("0x25F9E794323B453885F5181F1B624D0B"));
    }
};

QTEST_MAIN(InterpreterWidgetTest)
#include "InterpreterWidgetTest.moc"

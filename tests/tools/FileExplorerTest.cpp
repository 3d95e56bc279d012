// The file explorer over real folders: the texts of the information rows as a table, a fixture
// file checked against stat and filefrag, failures shown as text or as nothing, the tree's
// placeholders, and a folder of 100,000 files listed while the event loop keeps running.
#include "FileInfoTexts.h"
#include "FileNameModel.h"
#include "Widget_FileExplorer.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace octaro;

namespace {

// Fills the file with size bytes of 'q', creating it or cutting it to that size; a failed open
// ends only this helper early, and the failure is still recorded against the running test.
void WriteFile(const QString& path, qsizetype size) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'q'));
}

// Builds only the fields the size and location texts read; with no extent given, the file has no
// mapped first extent, as in the "empty-no-extent" row.
TFileDetails Details(int64_t size, int64_t cluster, std::optional<TFileExtent> extent = {}) {
    TFileDetails details;
    details.Size = size;
    details.ClusterSize = cluster;
    details.FirstExtent = extent;
    return details;
}

} // namespace

// Needed so QTest::addColumn and QFETCH can carry these types as data columns.
Q_DECLARE_METATYPE(std::optional<TFileTime>)
Q_DECLARE_METATYPE(TFileDetails)

class FileExplorerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFileExplorerWidgetForm> Form;
    // Made new in init for each test and removed in cleanup, so no test sees another's files.
    std::unique_ptr<QTemporaryDir> Dir;
    // Collects, in order, every text the form hands to the host callback.
    QStringList Notes;

    // a top-level item for the folder, selected as a click does
    QTreeWidgetItem* OpenFolder(const QString& path) {
        // Made with the tree as parent, so it becomes a top-level item owned by the tree; the form
        // reads the folder from PathRole, not from the shown text.
        auto* item = new QTreeWidgetItem(Form->Folders);
        item->setText(0, path);
        item->setData(0, TFileExplorerWidgetForm::PathRole, path);
        // Making it current starts the folder's work: its sub-folders appear in the tree and its
        // files start listing, which may finish only after the event loop runs.
        Form->Folders->setCurrentItem(item);
        return item;
    }
    // Polls with the event loop running, up to 60 seconds, until the form reports the listing
    // done.
    void ListAll() { QTRY_VERIFY_WITH_TIMEOUT(!Form->Files->Listing(), 60000); }
    void ClickFile(const QString& name) {
        // Looks for the first row whose shown name is exactly this name; a missing name fails with
        // the name in the message.
        const QModelIndexList found =
            Form->Files->match(Form->Files->index(0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        // Scrolling first keeps the row's rectangle inside the viewport, so the click lands on it
        // even in a long list.
        Form->ListFiles->scrollTo(found.first());
        QTest::mouseClick(Form->ListFiles->viewport(), Qt::LeftButton, {},
                          Form->ListFiles->visualRect(found.first()).center());
    }
    // The order is created, modified, accessed, size, location, matching the five failure texts in
    // vanishedFileShowsTheFailureText.
    QStringList InfoTexts() const {
        return {Form->Lblcreated->text(), Form->LblModified->text(), Form->LblAccess->text(),
                Form->LblSize->text(), Form->LblLoc->text()};
    }

private slots:
    // A fresh form for each test, shown at a fixed size so rows and boxes sit where the clicks
    // expect them.
    void init() {
        Dir = std::make_unique<QTemporaryDir>();
        Notes.clear();
        Form = std::make_unique<TFileExplorerWidgetForm>(
            TFileExplorerWidgetForm::THost{[this](const QString& text) { Notes << text; }});
        Form->resize(506, 657);
        Form->show();
    }
    // The form goes first, then the owner regains read, write and search rights on the whole
    // folder, so removing it also works after a test has cleared those rights.
    void cleanup() {
        Form.reset();
        if (Dir) {
            // a test may take the owner's rights away
            QProcess::execute("chmod", {"-R", "u+rwx", Dir->path()});
            Dir.reset();
        }
    }

    void timeTexts_data() {
        QTest::addColumn<std::optional<TFileTime>>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("no-birth-time") << std::optional<TFileTime>() << "N/A";
        // 2026-12-14 02:05:07.123 UTC, shown as stored, not in local time
        QTest::newRow("utc-fields") << std::optional<TFileTime>(TFileTime{1797213907, 123456789})
                                    << "14 / 12 / 2026 at 2:5:7:123";
        QTest::newRow("epoch") << std::optional<TFileTime>(TFileTime{0, 0})
                               << "01 / 01 / 1970 at 0:0:0:0";
    }
    // The day and month are zero-padded, the time fields are not, and nanoseconds are cut to
    // milliseconds: 123456789 shows as 123.
    void timeTexts() {
        QFETCH(std::optional<TFileTime>, time);
        QFETCH(QString, text);
        QCOMPARE(FileTimeText(time), text);
    }

    // The rows show the rules: the second size is the size rounded up to whole clusters, 4097 over
    // 4096 giving 2 clusters or 8192; the first cluster is the offset divided by the cluster size,
    // 0x5000 / 4096 = 0x5; the hint says defragmented when the first extent is at least the file's
    // size, 65536 covering 10 but 4096 not covering 4097.
    void sizeAndLocationTexts_data() {
        QTest::addColumn<TFileDetails>("details");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<qint64>("offset");
        // The GOTO offset is written in decimal, 0x5000 appearing as 20480.
        const QString whole = "the file is defragmented, edition in raw disk access is possible "
                              "(GOTO %1 )";
        const QString broken =
            "the file is fragmented, edition in raw disk access is not recommended";
        QTest::newRow("one-byte-one-cluster")
            << Details(1, 4096, TFileExtent{0x5000, 4096}) << "1 bytes / 4096 bytes"
            << "cluster count: 1 first cluster: 0x5 disk offset: 0x5000" << whole.arg(20480)
            << qint64(20480);
        QTest::newRow("first-extent-shorter")
            << Details(4097, 4096, TFileExtent{0x2000, 4096}) << "4097 bytes / 8192 bytes"
            << "cluster count: 2 first cluster: 0x2 disk offset: 0x2000" << broken
            << qint64(0x2000);
        QTest::newRow("preallocated-tail")
            << Details(10, 4096, TFileExtent{0x3000, 65536}) << "10 bytes / 4096 bytes"
            << "cluster count: 1 first cluster: 0x3 disk offset: 0x3000" << whole.arg(0x3000)
            << qint64(0x3000);
        // Every number here passes 32 bits: 5,000,000,000 bytes need 1,220,704 clusters of 4096,
        // that is 5,000,003,584 bytes.
        QTest::newRow("past-4-gib")
            << Details(5'000'000'000, 4096, TFileExtent{0x100000000, 5'000'001'536})
            << "5000000000 bytes / 5000003584 bytes"
            << "cluster count: 1220704 first cluster: 0x100000 disk offset: 0x100000000"
            << whole.arg(0x100000000) << qint64(0x100000000);
        // A file of no size and no extent: no clusters, no hint and offset 0.
        QTest::newRow("empty-no-extent") << Details(0, 4096) << "0 bytes / 0 bytes"
                                         << "N/A" << QString() << qint64(0);
    }
    void sizeAndLocationTexts() {
        QFETCH(TFileDetails, details);
        QFETCH(QString, size);
        QFETCH(QString, location);
        QFETCH(QString, hint);
        QFETCH(qint64, offset);
        QCOMPARE(FileSizeText(details), size);
        const TLocationRow row = FileLocationRow(details);
        QCOMPARE(row.Text, location);
        QCOMPARE(row.Hint, hint);
        QCOMPARE(row.DiskOffset, offset);
    }

    // The texts are looked up as written, and the numbers keep 64 bits in a translated text.
    void translatedTextsKeepTheirNumbers() {
        // Answers only the two source texts; any other lookup gets a null string, which leaves the
        // source text in use.
        struct TTable : QTranslator {
            QString translate(const char*, const char* source, const char*, int) const override {
                const QHash<QString, QString> table{
                    {"%d bytes / %d bytes", "%d octets / %d octets"},
                    {"cluster count: %d first cluster: 0x%x disk offset: 0x%x",
                     "clusters : %d premier : 0x%x position : 0x%x"}};
                return table.value(source);
            }
            bool isEmpty() const override { return false; }
        } table;
        QCoreApplication::installTranslator(&table);
        // The same past-4-GiB details as in the table, so a number cut to 32 bits would show in
        // the translated text.
        const TFileDetails details =
            Details(5'000'000'000, 4096, TFileExtent{0x100000000, 5'000'001'536});
        const QString size = FileSizeText(details);
        const QString location = FileLocationRow(details).Text;
        // Removed before any comparison, since a failing QCOMPARE returns at once and would leave
        // the translator installed for the tests after it.
        QCoreApplication::removeTranslator(&table);
        QCOMPARE(size, "5000000000 octets / 5000003584 octets");
        QCOMPARE(location, "clusters : 1220704 premier : 0x100000 position : 0x100000000");
    }

    // A fixture file's rows against what stat and filefrag say of it.
    void fileRowsMatchTheSystem() {
        const QString path = Dir->filePath("fixture.bin");
        WriteFile(path, 5000);
        OpenFolder(Dir->path());
        ListAll();
        ClickFile("fixture.bin");
        struct stat info {};
        // Reads the file's modification time from the system, at nanosecond precision, to format
        // it the same way as the form does.
        QCOMPARE(stat(path.toLocal8Bit().constData(), &info), 0);
        const std::optional<TFileTime> modified =
            TFileTime{info.st_mtim.tv_sec, uint32_t(info.st_mtim.tv_nsec)};
        QCOMPARE(Form->LblModified->text(), FileTimeText(modified));
        QVERIFY(Form->Lblcreated->text() != "impossible to retrieve file infos");
        QVERIFY(Form->LblSize->text().startsWith("5000 bytes / "));
        QVERIFY(!Form->ChkReadOnly->isChecked());
        QVERIFY(!Form->ChkHidden->isChecked());
        // hints go to the status line, never to tooltips
        QCOMPARE(Form->statusTip(), path);
        const QModelIndex entry = Form->ListFiles->currentIndex();
        QCOMPARE(entry.data(Qt::StatusTipRole).toString(), path);
        QVERIFY(entry.data(Qt::ToolTipRole).isNull());
        QVERIFY(Form->LblLoc->toolTip().isEmpty());
        // filefrag -b1 -v: the first extent's physical offset in bytes
        QProcess filefrag;
        // With -b1 the extents are listed in bytes, so the physical start compares directly with
        // DiskOffset.
        filefrag.start("filefrag", {"-b1", "-v", path});
        if (!filefrag.waitForFinished() || filefrag.exitCode() != 0)
            QSKIP("filefrag cannot map files here");
        // Matches extent 0 starting at logical byte 0 and captures its physical start.
        const QRegularExpression extent(R"(^\s*0:\s+0\.\.\s*\d+:\s+(\d+)\.\.)",
                                        QRegularExpression::MultilineOption);
        const auto match = extent.match(QString::fromLocal8Bit(filefrag.readAllStandardOutput()));
        if (!match.hasMatch()) {
            // filefrag shows no first extent for the file, and the row must then say N/A.
            QCOMPARE(Form->LblLoc->text(), "N/A"); // no extent of its own
            return;
        }
        QCOMPARE(Form->DiskOffset, match.captured(1).toLongLong());
        QVERIFY(Form->LblLoc->statusTip().startsWith("the file is "));
        // a double click copies the decimal offset, not the hexadecimal one shown
        QTest::mouseDClick(Form->LblLoc, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QString::number(Form->DiskOffset));
        QCOMPARE(Notes, QStringList{"file offset value copied"});
    }

    // A file gone between the listing and the click: the rows say so, the boxes stay.
    void vanishedFileShowsTheFailureText() {
        // Both files are in the listing before anything changes on disk.
        WriteFile(Dir->filePath("kept"), 1);
        WriteFile(Dir->filePath("gone"), 1);
        OpenFolder(Dir->path());
        ListAll();
        // Leaving only the owner's read right makes the read-only box checked, a state that
        // differs from the default.
        QFile::setPermissions(Dir->filePath("kept"), QFile::ReadOwner);
        ClickFile("kept");
        const bool readOnly = Form->ChkReadOnly->isChecked();
        QVERIFY(readOnly);
        // Removed after listing, so the name is still clickable while the file is gone.
        QFile::remove(Dir->filePath("gone"));
        ClickFile("gone");
        QCOMPARE(InfoTexts(), QStringList(5, "impossible to retrieve file infos"));
        // The box keeps the state the previous file gave it instead of being reset.
        QCOMPARE(Form->ChkReadOnly->isChecked(), readOnly);
    }

    void readOnlyBoxWritesTheOwnersRight() {
        const QString path = Dir->filePath("doc.txt");
        WriteFile(path, 3);
        OpenFolder(Dir->path());
        ListAll();
        ClickFile("doc.txt");
        // Clicking 8 pixels in, at mid-height, hits the box's indicator; each click flips the
        // owner's write right on the file.
        QTest::mouseClick(Form->ChkReadOnly, Qt::LeftButton, {},
                          {8, Form->ChkReadOnly->height() / 2});
        QVERIFY(!(QFile::permissions(path) & QFile::WriteOwner));
        QTest::mouseClick(Form->ChkReadOnly, Qt::LeftButton, {},
                          {8, Form->ChkReadOnly->height() / 2});
        QVERIFY(QFile::permissions(path) & QFile::WriteOwner);
        QVERIFY(!Form->ChkSystem->isEnabled());
        QVERIFY(!Form->ChkHidden->isEnabled());
    }

    void hiddenFileAndDraggedPath() {
        WriteFile(Dir->filePath(".dotted"), 2);
        OpenFolder(Dir->path());
        ListAll();
        ClickFile(".dotted");
        QVERIFY(Form->ChkHidden->isChecked());
        // The mime data a drag would carry, owned here; it holds the full path both as text and as
        // a file URL.
        std::unique_ptr<QMimeData> mime(Form->Files->mimeData({Form->ListFiles->currentIndex()}));
        QCOMPARE(mime->text(), Dir->filePath(".dotted"));
        QCOMPARE(mime->urls(), QList<QUrl>{QUrl::fromLocalFile(Dir->filePath(".dotted"))});
    }

    // Folders listed in the file system's order; files stay out of the tree, folders out of
    // the list; a sub-folder with sub-folders of its own gets a placeholder.
    void treeShowsExpandersBeforeOpening() {
        QDir dir(Dir->path());
        QVERIFY(dir.mkpath("a/deep"));
        QVERIFY(dir.mkpath("b"));
        WriteFile(Dir->filePath("a/file"), 1);
        QTreeWidgetItem* root = OpenFolder(Dir->path());
        QCOMPARE(root->childCount(), 2);
        // The file system's order is not fixed, so a and b are told apart by name.
        QTreeWidgetItem* a = root->child(0)->text(0) == "a" ? root->child(0) : root->child(1);
        QTreeWidgetItem* b = a == root->child(0) ? root->child(1) : root->child(0);
        QCOMPARE(a->childCount(), 1);
        // a has a sub-folder, so it gets one empty placeholder child; b has none and gets no
        // child.
        QCOMPARE(a->child(0)->text(0), QString()); // the placeholder
        QCOMPARE(b->childCount(), 0);
        // Choosing a replaces the placeholder with its real sub-folder, whose status tip holds the
        // full path.
        Form->Folders->setCurrentItem(a);
        QCOMPARE(a->childCount(), 1);
        QCOMPARE(a->child(0)->text(0), "deep");
        QCOMPARE(a->child(0)->statusTip(0), Dir->filePath("a/deep"));
        ListAll();
        QCOMPARE(Form->Files->rowCount(), 1);
        QCOMPARE(Form->Files->index(0).data().toString(), "file");
    }

    // Left folds and Right unfolds the chosen folder, and neither walks the tree.
    void arrowKeysFoldAndUnfold() {
        QVERIFY(QDir(Dir->path()).mkpath("a/deep"));
        QTreeWidgetItem* root = OpenFolder(Dir->path());
        // The second Right, on an already unfolded folder, must neither fold it nor move to a
        // child.
        for (int round = 0; round < 2; ++round) {
            QTest::keyClick(Form->Folders, Qt::Key_Right);
            QVERIFY(root->isExpanded());
            QCOMPARE(Form->Folders->currentItem(), root);
        }
        Form->Folders->setCurrentItem(root->child(0));
        QTest::keyClick(Form->Folders, Qt::Key_Left); // folded already: stays, no step up
        QCOMPARE(Form->Folders->currentItem(), root->child(0));
        Form->Folders->setCurrentItem(root);
        QTest::keyClick(Form->Folders, Qt::Key_Left);
        QVERIFY(!root->isExpanded());
    }

    void unreadableFolderShowsNothing_data() {
        QTest::addColumn<bool>("removed"); // else its rights are taken away
        QTest::newRow("removed") << true;
        QTest::newRow("no-permission") << false;
    }
    void unreadableFolderShowsNothing() {
        QFETCH(bool, removed);
        // Cleared rights do not stop the superuser from reading, so that row would prove nothing.
        if (!removed && geteuid() == 0) QSKIP("the superuser reads any folder");
        const QString path = Dir->filePath("locked");
        QVERIFY(QDir().mkpath(path + "/inner"));
        WriteFile(path + "/file", 1);
        if (removed)
            QVERIFY(QDir(path).removeRecursively());
        else
            QVERIFY(QFile::setPermissions(path, {}));
        // Opening a folder that is gone or unreadable must still end the listing, with no
        // sub-folders and no files.
        QTreeWidgetItem* item = OpenFolder(path);
        ListAll();
        QCOMPARE(item->childCount(), 0);
        QCOMPARE(Form->Files->rowCount(), 0);
    }

    // The list grows in batches while the event loop runs: a timer fires before it is complete.
    void hugeFolderListsWithoutBlocking() {
        const int count = 100000;
        // Empty files, each only created and closed.
        for (int i = 0; i < count; ++i) {
            const QByteArray name = Dir->filePath(QString("f%1").arg(i)).toLocal8Bit();
            const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
            QVERIFY(fd >= 0);
            ::close(fd);
        }
        int rowsWhenTimerRan = -1;
        // A zero timeout fires on the next pass of the event loop, which can only come while the
        // listing is unfinished if the listing gives control back between batches.
        QTimer::singleShot(0, this, [&] { rowsWhenTimerRan = Form->Files->rowCount(); });
        OpenFolder(Dir->path());
        // The listing has not finished by the time OpenFolder returns.
        QVERIFY(Form->Files->rowCount() < count);
        QTRY_VERIFY(rowsWhenTimerRan >= 0);
        QVERIFY(rowsWhenTimerRan < count);
        ListAll();
        QCOMPARE(Form->Files->rowCount(), count);
    }

    void showingBuildsTheTreeOnce() {
        // A form of its own, with a host that discards notes, so its first show can be watched.
        Form.reset(new TFileExplorerWidgetForm({[](const QString&) {}}));
        Form->show();
        QVERIFY(Form->Folders->topLevelItemCount() >= 1);
        QCOMPARE(Form->Folders->topLevelItem(0)->text(0), "/");
        auto* extra = new QTreeWidgetItem(Form->Folders);
        Form->hide();
        Form->show();
        // The extra item is still last after hiding and showing again, so the second show added no
        // items after it.
        QCOMPARE(Form->Folders->indexOfTopLevelItem(extra), Form->Folders->topLevelItemCount() - 1);
    }
};

// Builds the application object and runs each private slot as a test, with init before and cleanup
// after each, once per data row.
QTEST_MAIN(FileExplorerTest)
#include "FileExplorerTest.moc"

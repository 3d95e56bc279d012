// The three tools that create documents, inside the main window: the memory data generator,
// the advanced file opener with its modes reaching the file's handle, and the disk opener with
// its read-only rules, disk images and the volumes that cannot be opened or written.
#include "MainFormTesting.h"
#include "MainUnit.h"
#include "StateStream.h"
#include "Widget_Disk.h"
#include "Widget_FileOpen.h"
#include "Widget_MemoryData.h"
#include "Widget_Template.h"
#include "platform/File.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace octaro;
using octaro::test::TScriptedDialogs;

namespace {

// QTest clicks at the widget's centre when no position is given, so the button must be shown for
// the click to land.
void Click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// On the box itself: a check box stretched in its layout takes clicks only near its text.
void Tick(QCheckBox* box) {
    // Six pixels in from the left, halfway down, which lands on the box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// visualItemRect is in viewport coordinates, so the click goes to the viewport; nothing scrolls
// here, so the row must already be in view.
void ClickRow(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// The document's name as its infos give it; for a memory document that is its alias.
QString Name(TStateStream* document) {
    TStateStreamInfos infos;
    document->GetInfos(infos);
    return QString::fromStdString(infos.FileName);
}

} // namespace

// A new main window is built for each test in init and dropped in cleanup, so no document, option
// or list carries over from one test to the next; Dir lives for the whole run.
class OpenerWidgetsTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // Null until init; from then on it is the scripted dialogs set up with the new window, where
    // errors and confirmations are read and the file names a dialog answers are queued.
    TScriptedDialogs* Dialogs = nullptr;
    std::unique_ptr<TMainForm> Main;

    // The window is shown before its content is used; qobject_cast gives nullptr when the content
    // is not a Form.
    template <class Form>
    Form* Content(const char* id) {
        TTemplateWidgetForm* window = Main->WidgetWindow(id);
        window->show(); // its controls take clicks only in sight
        return qobject_cast<Form*>(Main->WidgetContent(id));
    }
    // The newest error, or an empty string when there is none, so it can also be printed in a
    // failing check's message.
    QString LastError() const {
        return Dialogs->Errors.isEmpty() ? QString() : Dialogs->Errors.last();
    }

private slots:
    void initTestCase() { test::UseFoldersIn(Dir); }
    void init() { Main = test::NewMainForm(Dialogs); }
    void cleanup() { Main.reset(); }

    // Each tool is reached by two commands, and each command must bring its window from hidden to
    // visible.
    void commandsShowTheirTools_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("id");
        QTest::newRow("new-memory") << ActNewMemory << "ID_MEMDT";
        QTest::newRow("memory-widget") << ActWidgetMemData << "ID_MEMDT";
        QTest::newRow("open-with-options") << ActOpenFileAdvanced << "ID_FILEOP";
        QTest::newRow("file-open-widget") << ActWidgetFileOpen << "ID_FILEOP";
        QTest::newRow("open-volume") << ActOpenDisk << "ID_DISK";
        QTest::newRow("disk-widget") << ActWidgetDisk << "ID_DISK";
    }
    void commandsShowTheirTools() {
        QFETCH(QString, action);
        QFETCH(QString, id);
        QVERIFY(Main->Action(action)->isVisible());
        QVERIFY(!Main->WidgetWindow(id)->isVisible());
        Main->Action(action)->trigger();
        QVERIFY(Main->WidgetWindow(id)->isVisible());
    }

    // --- memory data generator ---

    void generatesDocumentsOfTheChosenKind_data() {
        // Rows cover size 0, odd sizes and 16384; content "any" leaves the bytes unchecked, and
        // with both boxes ticked the random content wins over zeroing.
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("clean");
        QTest::addColumn<bool>("randomize");
        QTest::addColumn<QString>("content"); // "zero", "random" or "any"
        QTest::newRow("empty") << 0 << false << false << "any";
        QTest::newRow("empty-random") << 0 << false << true << "random";
        QTest::newRow("one-zero") << 1 << true << false << "zero";
        QTest::newRow("odd-size-zeroed") << 13 << true << false << "zero";
        QTest::newRow("largest-random") << 16384 << false << true << "random";
        QTest::newRow("odd-size-random") << 4099 << false << true << "random";
        QTest::newRow("both-ticked-is-random") << 16384 << true << true << "random";
        QTest::newRow("untouched") << 128 << false << false << "any";
    }
    void generatesDocumentsOfTheChosenKind() {
        QFETCH(int, size);
        QFETCH(bool, clean);
        QFETCH(bool, randomize);
        QFETCH(QString, content);
        auto* form = Content<TMemoryDataWidgetForm>("ID_MEMDT");
        // action
        test::Retype(form->NumberBox->findChild<QLineEdit*>(), QString::number(size));
        // Ticked only when the row asks, so the other rows see the boxes as the widget starts.
        if (clean) Tick(form->ChkClean);
        if (randomize) Tick(form->ChkRnd);
        Click(form->BtnGenerate);
        // check
        QCOMPARE(Main->DocumentCount(), 1);
        TStateStream* document = Main->CurrentDocument();
        // The alias box is left as the widget starts, and its text names the document.
        QCOMPARE(Name(document), QString("Alias"));
        const QByteArray bytes = test::DocumentBytes(*Main);
        QCOMPARE(bytes.size(), size);
        if (content == "zero") QCOMPARE(bytes, QByteArray(size, '\0'));
        if (content == "random") {
            // The random bytes are expected never to reach 0xFF.
            QVERIFY(!bytes.contains('\xFF'));
            // A zeroed buffer would fail this: for 4099 random bytes fewer than 256 may be zero,
            // 4099 / 16 rounding down to 256.
            if (size > 0) QVERIFY(bytes.count('\0') < size / 16); // not zeroed afterwards
        }
        // The new document starts with no undo entries and never enters the recent files list.
        QCOMPARE(document->UndoList().Count(), 0); // generated content is no change to undo
        QCOMPARE(Main->RecentLists().FileMRU->Count(), 0);
        QCOMPARE(Main->LastNotification(), QString("new memory document created"));
    }

    // An empty alias takes "new memory data" and a running number; the number counts every
    // document generated, named or not, so the third one is 2, not 1.
    void unnamedDocumentsTakeTheRunningNumber() {
        auto* form = Content<TMemoryDataWidgetForm>("ID_MEMDT");
        form->AliasBox->clear();
        Click(form->BtnGenerate);
        test::Retype(form->AliasBox, "mine");
        Click(form->BtnGenerate);
        form->AliasBox->clear();
        Click(form->BtnGenerate);
        QCOMPARE(Main->DocumentCount(), 3);
        QCOMPARE(Name(Main->Document(0)), QString("new memory data 0"));
        QCOMPARE(Name(Main->Document(1)), QString("mine"));
        // a named document counts too
        QCOMPARE(Name(Main->Document(2)), QString("new memory data 2"));
    }

    // --- advanced file opener ---

    // The modes chosen in the widget reach the file's handle: a second open of the file is
    // refused or granted as the first one's access and sharing say.
    void fileOpenerModesReachTheHandle_data() {
        // shareRow is the row clicked in the share list, -1 for none; the rows show row 0 sharing
        // nothing, row 1 sharing reads and row 2 sharing reads and writes. access and share are
        // what the widget must report before opening; the second pair is a later open tried on the
        // same file.
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("shareRow");
        QTest::addColumn<uint>("access");
        QTest::addColumn<uint>("share");
        QTest::addColumn<uint>("secondAccess");
        QTest::addColumn<uint>("secondShare");
        QTest::addColumn<bool>("granted");
        const uint r = GENERIC_READ, rw = GENERIC_READ | GENERIC_WRITE;
        const uint sr = FILE_SHARE_READ, srw = FILE_SHARE_READ | FILE_SHARE_WRITE;
        // Read-only with no sharing: any second open is refused, even a reader's.
        QTest::newRow("read-only-no-share") << true << 0 << r << 0u << r << srw << false;
        // The widget's start state: write access, sharing reads only.
        QTest::newRow("default-lets-readers-in") << false << 1 << rw << sr << r << srw << true;
        QTest::newRow("default-keeps-writers-out") << false << 1 << rw << sr << rw << srw << false;
        // Refused because the second opener will not share writing, yet the first already holds
        // write access.
        QTest::newRow("writer-refuses-reader-denying-write")
            << false << 1 << rw << sr << r << sr << false;
        // Admitted since the first opener only reads, so denying writers takes nothing from it.
        QTest::newRow("read-only-admits-reader-denying-write")
            << true << 1 << r << sr << r << sr << true;
        QTest::newRow("share-all-admits-writers") << false << 2 << rw << srw << rw << srw << true;
        // With no row chosen the share mode is zero, so even a second reader is refused.
        QTest::newRow("no-row-chosen-shares-nothing")
            << false << -1 << rw << 0u << r << srw << false;
    }
    void fileOpenerModesReachTheHandle() {
        QFETCH(bool, readOnly);
        QFETCH(int, shareRow);
        QFETCH(uint, access);
        QFETCH(uint, share);
        QFETCH(uint, secondAccess);
        QFETCH(uint, secondShare);
        QFETCH(bool, granted);
        const QString path = test::MakeFile(Dir, "shared.bin", "0123456789");
        auto* form = Content<TFileopenWidgetForm>("ID_FILEOP");
        // Checked before any input, so every row starts from the same modes.
        QCOMPARE(form->Access(), GENERIC_READ | GENERIC_WRITE); // as the widget starts
        QCOMPARE(form->ShareMode(), FILE_SHARE_READ);
        // action
        test::Retype(form->TxtFile, path);
        // Read-only takes write access out of what the widget reports.
        if (readOnly) Tick(form->ChkReadonly);
        if (shareRow >= 0)
            ClickRow(form->ListShareMode, shareRow);
        else
            form->ListShareMode->clearSelection();
        QCOMPARE(form->Access(), access);
        QCOMPARE(form->ShareMode(), share);
        Click(form->BtnOpen);
        // check
        QVERIFY2(Dialogs->Errors.isEmpty(), qPrintable(LastError()));
        QCOMPARE(Main->DocumentCount(), 1);
        // A file document is named by its full path.
        QCOMPARE(Name(Main->CurrentDocument()), path);
        // The first document is still open here, so its handle is what grants or refuses this
        // second open.
        const TFile second =
            TFile::Open(path.toStdString(), secondAccess, secondShare, TDisposition::OpenExisting);
        QCOMPARE(second.IsValid(), granted);
        // Opening from the widget adds the file to the recent files list once.
        QCOMPARE(Main->RecentLists().FileMRU->Count(), 1);
    }

    // The path is typed one character at a time; Open is enabled only when the text names an
    // existing file, so every shorter prefix, the folders along the way among them, leaves it
    // disabled.
    void openFileIsEnabledAtTheLetterThatNamesAFile() {
        const QString path = test::MakeFile(Dir, "ab.bin", "x");
        auto* form = Content<TFileopenWidgetForm>("ID_FILEOP");
        // Starts disabled, with no file named.
        QVERIFY(!form->BtnOpen->isEnabled());
        form->TxtFile->clear();
        // Focused first so the key clicks reach the box.
        form->TxtFile->setFocus();
        for (QChar c : path) {
            QTest::keyClick(form->TxtFile, c.toLatin1());
            // the folder on the way is no file to open
            QCOMPARE(form->BtnOpen->isEnabled(), form->TxtFile->text() == path);
        }
        QVERIFY(form->BtnOpen->isEnabled());
    }

    void selectFileNamesTheChosenFile() {
        const QString path = test::MakeFile(Dir, "chosen.bin", "x");
        auto* form = Content<TFileopenWidgetForm>("ID_FILEOP");
        // The scripted file dialog answers the first Select with this path.
        Dialogs->FileNames = {path};
        Click(form->BtnSelect);
        QCOMPARE(form->TxtFile->text(), path);
        QVERIFY(form->BtnOpen->isEnabled());
        Click(form->BtnSelect); // cancelled: the name stays
        QCOMPARE(form->TxtFile->text(), path);
    }

    void filesThatCannotBeOpenedAreReported_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("deleted-after-naming") << "deleted";
        QTest::newRow("held-without-sharing") << "held";
    }
    // The name is accepted first, with Open enabled; only then does the file go away or get held,
    // so the failure shows when Open is clicked.
    void filesThatCannotBeOpenedAreReported() {
        QFETCH(QString, failure);
        const QString path = test::MakeFile(Dir, "a.bin", "data");
        auto* form = Content<TFileopenWidgetForm>("ID_FILEOP");
        test::Retype(form->TxtFile, path);
        QVERIFY(form->BtnOpen->isEnabled());
        // Kept alive until the test ends, so the handle opened without sharing still holds the
        // file when Open is clicked.
        TFile holder;
        if (failure == "deleted")
            QFile::remove(path);
        else
            holder = TFile::Open(path.toStdString(), GENERIC_READ, 0, TDisposition::OpenExisting);
        Click(form->BtnOpen);
        QCOMPARE(Main->DocumentCount(), 0);
        // The message names the file by its name only, not its full path, and no document is
        // added.
        QCOMPARE(LastError(), QString("\"a.bin\" cannot be open"));
    }

    // --- disk opener ---

    void readOnlyFollowsTheChosenDevice() {
        // The form is built on its own with three callbacks: one noting each device opened and
        // whether read-only, one returning a fixed image path, and one counting listings and
        // returning these three devices.
        std::vector<TBlockDevice> devices(3);
        devices[0].Name = "loop1", devices[0].Path = "/dev/loop1", devices[0].ReadOnly = true;
        devices[1].Name = "sda", devices[1].Path = "/dev/sda";
        // Three kinds: a device that is itself read-only, a fixed disk and an optical drive.
        devices[2].Name = "sr0", devices[2].Path = "/dev/sr0", devices[2].Optical = true;
        QStringList opened;
        int listings = 0;
        TDiskWidgetForm form({[&](const QString& path, bool readOnly) {
                                  opened << path + (readOnly ? " ro" : " rw");
                              },
                              [] { return QString("/tmp/disk.img"); },
                              [&] {
                                  ++listings;
                                  return devices;
                              }});
        form.resize(257, 200);
        form.show();
        QCOMPARE(listings, 1); // showing the form fills the list
        QCOMPARE(form.ListDisk->count(), 3);
        Click(form.BtnOpen);
        QVERIFY(opened.isEmpty()); // nothing without a choice
        // The row to click, whether the user ticks Read-only after it, then the box's expected
        // state and the open call expected from clicking Open.
        const struct {
            int Row;
            bool TickFirst, Checked, Enabled;
            const char* Opened;
        } steps[] = {
            {2, false, true, false, "/dev/sr0 ro"},   // an optical drive
            {1, false, false, true, "/dev/sda rw"},   // a fixed one clears and frees it again
            {1, true, true, true, "/dev/sda ro"},     // the user's own tick holds
            {0, false, true, false, "/dev/loop1 ro"}, // a read-only device
            {1, false, false, true, "/dev/sda rw"},
        };
        // Steps run in order and build on each other: the user's tick at step three does not
        // outlive the read-only device of step four, since choosing the fixed disk again at step
        // five clears the box and frees it.
        for (const auto& step : steps) {
            ClickRow(form.ListDisk, step.Row);
            if (step.TickFirst) Tick(form.ChkReadOnly);
            QCOMPARE(form.ChkReadOnly->isChecked(), step.Checked);
            QCOMPARE(form.ChkReadOnly->isEnabled(), step.Enabled);
            Click(form.BtnOpen);
            QCOMPARE(opened.last(), QString(step.Opened));
        }
        // Refresh lists the devices again.
        Click(form.BtnRefresh);
        QCOMPARE(listings, 2);
        // The image path comes from the chooser callback and opens writable, since the last step
        // left Read-only unticked.
        Click(form.BtnImage);
        QCOMPARE(opened.last(), QString("/tmp/disk.img rw"));
    }

    void opensADiskImageChosenAsAFile() {
        // 32 KiB of one repeated byte, so the last check can compare the whole document.
        const QString image = test::MakeFile(Dir, "disk.img", QByteArray(8 * 4096, '\x33'));
        auto* form = Content<TDiskWidgetForm>("ID_DISK");
        // Ticked before choosing the image, so it opens read-only.
        Tick(form->ChkReadOnly);
        Dialogs->FileNames = {image};
        Click(form->BtnImage);
        QCOMPARE(Main->DocumentCount(), 1);
        TStateStreamInfos infos;
        Main->CurrentDocument()->GetInfos(infos);
        QCOMPARE(infos.Size, 8 * 4096);
        // Flag set marks the document read-only.
        QVERIFY(infos.Flag); // read-only
        // No confirmation is asked for a read-only image.
        QVERIFY(Dialogs->Confirmations.isEmpty());
        QCOMPARE(test::DocumentBytes(*Main), QByteArray(8 * 4096, '\x33'));
    }

    void volumesThatCannotBeOpenedAreReported_data() {
        // A missing image, asked for read-only and writable, and a folder in place of a volume.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("vanished-read-only") << "gone.img" << true;
        QTest::newRow("vanished-writable") << "gone.img" << false;
        QTest::newRow("a-folder") << "folder" << true;
    }
    void volumesThatCannotBeOpenedAreReported() {
        QFETCH(QString, name);
        QFETCH(bool, readOnly);
        // The folder is made for every row; on later rows it already exists and mkdir only returns
        // false.
        QDir(Dir.path()).mkdir("folder");
        const QString path = Dir.filePath(name);
        // Must fail, add no document and ask nothing.
        QVERIFY(!Main->OpenVolume(path, readOnly, 512));
        QCOMPARE(Main->DocumentCount(), 0);
        QVERIFY(Dialogs->Confirmations.isEmpty()); // nothing to confirm on what cannot open
        QVERIFY2(LastError().startsWith(QuotedName(path) + "has not been opened"),
                 qPrintable(LastError()));
    }

    // A mounted device cannot be locked for writing: it opens read-only at once, says why, and
    // never asks to write.
    void aMountedDeviceOpensReadOnly() {
        // Skipped where /dev/loop0 cannot be opened for reading; the probe is closed at once.
        const int probe = ::open("/dev/loop0", O_RDONLY);
        if (probe < 0) QSKIP("no readable /dev/loop0 on this machine");
        ::close(probe);
        // One line in the mounts table format: device, mount point, file system, options and the
        // two numeric fields, listing /dev/loop0 as mounted.
        const QString mounts = test::MakeFile(Dir, "mounts", "/dev/loop0 /mnt/test ext4 rw 0 0\n");
        TBlockDeviceSources sources;
        // Mounts are read from this file instead of the system's table.
        sources.Mounts = mounts.toStdString();
        Main->SetBlockDeviceSources(sources);
        // Asked for writable, it must still open, read-only, and say why in a notification.
        QVERIFY(Main->OpenVolume("/dev/loop0", false));
        QVERIFY(Dialogs->Confirmations.isEmpty());
        TStateStreamInfos infos;
        Main->CurrentDocument()->GetInfos(infos);
        QVERIFY(infos.Flag);
        QCOMPARE(Main->LastNotification(),
                 QuotedName("/dev/loop0") +
                     "is mounted: opened read-only, a mounted volume cannot be locked for writing");
    }
};

QTEST_MAIN(OpenerWidgetsTest)
#include "OpenerWidgetsTest.moc"

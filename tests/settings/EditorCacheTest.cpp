// The editor cache on disk: entries named by the key of the path's bytes, read, written whole,
// and cleared.
#include "FileEditorCache.h"
#include "persistence/EditorCacheKey.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace octaro;

class EditorCacheTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Data; // the data folder, new for each test
    QString Folder() const { return Data->filePath("Editor cache"); }

private slots:
    void init() { Data = std::make_unique<QTemporaryDir>(); }

    void theKeyIsTheDigestOfThePathsBytes_data() {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << QByteArray("") << "D41D8CD98F00B204E9800998ECF8427E";
        QTest::newRow("abc") << QByteArray("abc") << "900150983CD24FB0D6963F7D28E17F72";
        QTest::newRow("byte-above-127") << QByteArray("\xE9") << "3406877694691DDD1DFB0ACA54681407";
    }
    void theKeyIsTheDigestOfThePathsBytes() {
        QFETCH(QByteArray, path);
        QFETCH(QString, key);
        QCOMPARE(QString::fromStdString(EditorCacheKey({path.constData(), size_t(path.size())})),
                 key);
    }

    // The entry of a name is the key of the bytes the file system is given for it; another
    // spelling of the same file is another entry.
    void eachSpellingOfAPathHasItsOwnEntry() {
        TFileEditorCache cache(Folder());
        QCOMPARE(cache.EntryPath("/tmp/\u00e9.bin"),
                 Folder() + "/5889C535CEA091BE16DF29E1F59A8B41");
        QVERIFY(cache.SaveCachedView("/data/x.bin", "view").isEmpty());
        for (const char* other : {"/DATA/x.bin", "/data/./x.bin", "/data//x.bin"}) {
            QVERIFY(!cache.HasCachedView(other));
            QByteArray state("untouched");
            cache.LoadCachedView(other, state);
            QCOMPARE(state, QByteArray("untouched"));
        }
        QVERIFY(cache.HasCachedView("/data/x.bin"));
    }

    // The first view kept makes the folder; a later one replaces the entry whole.
    void aViewKeptComesBackAndReplacesTheOneBefore() {
        TFileEditorCache cache(Folder());
        QVERIFY(!QFileInfo::exists(Folder()));
        QVERIFY(cache.SaveCachedView("/data/x.bin", "a longer first view").isEmpty());
        QVERIFY(cache.SaveCachedView("/data/x.bin", "second").isEmpty());
        QByteArray state;
        cache.LoadCachedView("/data/x.bin", state);
        QCOMPARE(state, QByteArray("second"));
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).size(),
                 1); // no temporary left
    }

    void aViewThatCannotBeKeptSaysWhy_data() {
        QTest::addColumn<QString>("blocker"); // what stands in the way of the entry
        QTest::newRow("data-folder-missing") << "data";
        QTest::newRow("folder-is-a-file") << "folder";
        QTest::newRow("entry-is-a-folder") << "entry";
    }
    // The reason is told and no file is left behind.
    void aViewThatCannotBeKeptSaysWhy() {
        QFETCH(QString, blocker);
        const QString folder =
            blocker == "data" ? Data->filePath("missing/Editor cache") : Folder();
        TFileEditorCache cache(folder);
        if (blocker == "folder") {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (blocker == "entry") {
            QVERIFY(QDir().mkpath(cache.EntryPath("/data/x.bin")));
        }

        // action
        const QString refusal = cache.SaveCachedView("/data/x.bin", "view");

        // check
        QVERIFY(!refusal.isEmpty());
        QVERIFY(!QFileInfo(folder).isDir() ||
                QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QVERIFY(!QFileInfo::exists(Data->filePath("missing")));
    }

    // Every file of the folder goes, kept views and strangers alike; folders stay.
    void clearingRemovesEveryFileOfTheFolder() {
        TFileEditorCache cache(Folder());
        QVERIFY(cache.SaveCachedView("/data/x.bin", "view").isEmpty());
        QVERIFY(cache.SaveCachedView("/data/y.bin", "view").isEmpty());
        QFile stranger(Folder() + "/.note.txt");
        QVERIFY(stranger.open(QIODevice::WriteOnly));
        stranger.close();
        QVERIFY(QDir().mkdir(Folder() + "/sub"));

        // action
        cache.ClearCachedViews();

        // check
        QVERIFY(!cache.HasCachedView("/data/x.bin"));
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QVERIFY(QFileInfo(Folder() + "/sub").isDir());
    }

    void clearingAMissingFolderDoesNothing() {
        TFileEditorCache cache(Folder());
        cache.ClearCachedViews();
        QVERIFY(!QFileInfo::exists(Folder()));
    }
};

QTEST_GUILESS_MAIN(EditorCacheTest)
#include "EditorCacheTest.moc"

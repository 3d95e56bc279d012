// Finding the data and documents folders: the configuration file first, the XDG folders after,
// created on a first start.
#include "Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace octaro;

// Home is created once per test object, so folders made by one slot remain for the next; init only
// resets the environment and removes the configuration file.
class FoldersTest : public QObject {
    Q_OBJECT

    QTemporaryDir Home;
    // the name the octaro executable finds its folders by
    const QString Name = AppNameOf(OCTARO_EXECUTABLE);

    // The configuration file lies at config/<name>/<name>.conf under XDG_CONFIG_HOME.
    QString Config() const { return Home.filePath("config/" + Name + "/" + Name + ".conf"); }
    void WriteConfig(const QString& text) {
        QDir().mkpath(QFileInfo(Config()).path());
        QFile file(Config());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

private slots:
    void init() {
        qputenv("XDG_CONFIG_HOME", Home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", Home.filePath("data").toUtf8());
        // The documents folder is found under HOME, at Documents/<name>.
        qputenv("HOME", Home.path().toUtf8()); // the documents folder lies under it
        // Removing the file makes each slot start without a configuration, even after one was
        // written.
        QFile::remove(Config());
    }

    void theNameIsTheExecutablesCutAtItsFirstDot() {
        QCOMPARE(Name, QString("octaro"));
        // The folder part is dropped and the name is cut at its first dot, so every suffix goes.
        QCOMPARE(AppNameOf("/opt/tools/octaro.v2.bin"), QString("octaro"));
    }

    void aFirstStartCreatesTheFoldersWithTheirContent() {
        TAppFolders folders = FindAppFolders(Name);
        QVERIFY(folders.Error.isEmpty());
        QCOMPARE(folders.AppDataPath, Home.filePath("data/" + Name));
        QCOMPARE(folders.AppDocsPath, Home.filePath("Documents/" + Name));
        QVERIFY(QFileInfo(folders.AppDataPath + "/ScreenSets").isDir());
        QVERIFY(QFileInfo(folders.PlugDir()).isDir());
        QVERIFY(QFileInfo(folders.ExtDir()).isDir());
        QVERIFY(QFileInfo(folders.SlideShowDir()).isDir());
        // The documents path has no trailing slash, and the next slot shows a configured trailing
        // slash is trimmed too.
        QVERIFY(!folders.AppDocsPath.endsWith('/'));
    }

    void theConfigurationFileMovesTheFolders() {
        QDir().mkpath(Home.filePath("elsewhere/data"));
        QDir().mkpath(Home.filePath("elsewhere/docs"));
        WriteConfig("DataPath=" + Home.filePath("elsewhere/data") +
                    "\nDocsPath=" + Home.filePath("elsewhere/docs") + "/\n");
        TAppFolders folders = FindAppFolders(Name);
        QCOMPARE(folders.AppDataPath, Home.filePath("elsewhere/data"));
        QCOMPARE(folders.AppDocsPath, Home.filePath("elsewhere/docs"));
    }

    // A configured folder that does not exist falls back to the XDG folder and is not created.
    void aConfiguredFolderThatDoesNotExistIsIgnored() {
        WriteConfig("DataPath=" + Home.filePath("nowhere") + "\n");
        TAppFolders folders = FindAppFolders(Name);
        QCOMPARE(folders.AppDataPath, Home.filePath("data/" + Name));
        QVERIFY(!QFileInfo::exists(Home.filePath("nowhere")));
    }

    void aFolderThatCannotBeMadeIsReported() {
        // A plain file at the XDG data location prevents the data folder from being made under it.
        QFile blocker(Home.filePath("blocked"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where a folder should be
        blocker.close();
        qputenv("XDG_DATA_HOME", Home.filePath("blocked").toUtf8());
        TAppFolders folders = FindAppFolders(Name);
        // The error text is compared word for word.
        QCOMPARE(folders.Error, Name + " datas location not found, application will stop. "
                                       "Please reinstall the software");
    }
};

QTEST_GUILESS_MAIN(FoldersTest)
#include "FoldersTest.moc"

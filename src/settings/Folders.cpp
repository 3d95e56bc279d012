/*
 * Settles the data and documents folders. A folder named in the configuration file wins and is
 * used as it is; otherwise the default folder is made along with its subfolders. The data folder
 * is settled first, and a failure there returns before the documents folder is looked at.
 */
#include "Folders.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace octaro {

namespace {

// The value of a key of the configuration file when it names an existing folder.
QString ConfiguredFolder(const QString& appName, const QString& key) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           "/" + appName + "/" + appName + ".conf";
    if (!QFileInfo::exists(config)) return {};
    const QString value = QSettings(config, QSettings::IniFormat).value(key).toString();
    // cleanPath drops a trailing separator, so "/srv/data/" becomes "/srv/data" and paths joined
    // with "/" keep a single separator.
    return !value.isEmpty() && QFileInfo(value).isDir() ? QDir::cleanPath(value) : QString();
}

bool MakeFolders(const QString& root, const QStringList& children) {
    QDir dir;
    // mkpath also succeeds on a folder that already exists, so folders made by an earlier run
    // pass.
    if (!dir.mkpath(root)) return false;
    for (const QString& child : children)
        if (!dir.mkpath(root + "/" + child)) return false;
    return true;
}

} // namespace

QString AppNameOf(const QString& executablePath) {
    // For "/opt/tool/editor.bin.x" this gives "editor".
    return QFileInfo(executablePath).fileName().section('.', 0, 0);
}

TAppFolders FindAppFolders(const QString& appName) {
    TAppFolders folders;
    folders.AppDataPath = ConfiguredFolder(appName, "DataPath");
    if (folders.AppDataPath.isEmpty()) {
        folders.AppDataPath =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" + appName;
        if (!MakeFolders(folders.AppDataPath, {"ScreenSets", "PlugObj"})) {
            folders.Error =
                appName + " " +
                "datas location not found, application will stop. Please reinstall the software";
            // AppDocsPath stays empty on this return.
            return folders;
        }
    }
    folders.AppDocsPath = ConfiguredFolder(appName, "DocsPath");
    if (folders.AppDocsPath.isEmpty()) {
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documents.isEmpty()) documents = QDir::homePath() + "/Documents";
        folders.AppDocsPath = documents + "/" + appName;
        if (!MakeFolders(folders.AppDocsPath, {"Scripts/Externals", "SlideShow"}))
            folders.Error = appName + " " +
                            " documents location not found, application will stop. Please "
                            "reinstall the software";
    }
    // Error may be set here while both paths are filled in.
    return folders;
}

} // namespace octaro

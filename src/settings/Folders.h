// The data folder (settings, screen sets, recent lists, editor cache, plug-ins) and the
// documents folder (scripts, pictures): found once at start-up.
#pragma once

#include <QString>

namespace octaro {

struct TAppFolders {
    QString AppDataPath; // no trailing separator
    QString AppDocsPath;
    QString Error; // the message to show when a folder cannot be had; empty otherwise

    QString ExtDir() const { return AppDocsPath + "/Scripts/Externals"; }
    QString PlugDir() const { return AppDataPath + "/PlugObj"; }
    QString SlideShowDir() const { return AppDocsPath + "/SlideShow"; }
};

// The name the folders are found by: the executable's file name cut at its first ".".
QString AppNameOf(const QString& executablePath);

// The folders for `appName`: the keys "DataPath" and "DocsPath" of the read-only file
// $XDG_CONFIG_HOME/<appName>/<appName>.conf when they name existing folders, otherwise
// $XDG_DATA_HOME/<appName> and the documents folder + /<appName>. A missing default folder is
// created with its default content (there is no installer to make it); when that fails, Error
// holds the message that ends the program.
TAppFolders FindAppFolders(const QString& appName);

} // namespace octaro

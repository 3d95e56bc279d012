// The settings file: read once in the deferred start-up, written at exit with the arrangement
// and the recent lists.
#include "FilerErrors.h"
#include "MainUnit.h"
#include "OctaroPersistence.h"
#include "Translate.h"

#include <QFile>
#include <QFileInfo>

namespace octaro {

// A file that cannot be read costs nothing of the settings in force, and is not overwritten at
// exit: it goes aside, so that the user can look at it, and the start-up goes on.
void TMainForm::LoadSettingsFile(const QString& fileName) {
    if (!QFileInfo::exists(fileName)) return;
    TOctaroPersistence settings(*this);
    try {
        settings.LoadFromFile(fileName);
    } catch (const EReadError& error) {
        const QString aside = fileName + ".damaged";
        QFile::remove(aside);
        FKeepSettingsFile = !QFile::rename(fileName, aside);
        ShowError(
            QuotedName(fileName) + QString::fromStdString(error.what()) + "\n" +
            (FKeepSettingsFile
                 ? Tr("The settings in force are used; the file is left as it is.")
                 : Tr("The settings in force are used; the file is kept as \"%1\".").arg(aside)));
    }
}

void TMainForm::SaveAtExit() {
    QString report;
    const auto tell = [&report](const QString& failure) {
        if (report.isEmpty()) report = failure;
    };
    const QString settingsFile = FFolders.AppDataPath + "/Settings.txt";
    QString error;
    if (!FKeepSettingsFile && !TOctaroPersistence(*this).SaveToFile(settingsFile, &error))
        tell(CannotCreateText(settingsFile, error));
    tell(WriteScreenSetFile(FFolders.AppDataPath + "/CurrentScreenSet.txt"));
    tell(SaveRecentLists());
    if (!report.isEmpty()) ShowError(report);
}

} // namespace octaro

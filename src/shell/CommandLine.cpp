#include "CommandLine.h"

#include "Translate.h"

#include <QDir>

#ifndef OCTARO_VERSION
#define OCTARO_VERSION "0"
#endif

namespace octaro {

namespace {

QString Usage() {
    return Tr("Usage: octaro [--in-place] [FILE...]\n"
              "Opens each FILE in memory, or from disk with --in-place.\n"
              "  --in-place  open the files from disk, edits go to the file itself\n"
              "  --help      show this text\n"
              "  --version   show the version\n");
}

TCommandLine Failure(const QString& text) {
    TCommandLine line;
    line.Kind = TCommandLine::clError;
    line.Message = text + "\n" + Usage();
    return line;
}

} // namespace

TCommandLine ParseCommandLine(const QStringList& arguments, const QString& workingDir) {
    TCommandLine line;
    const QDir base(workingDir);
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // "--" lets a file whose name starts with "-" through
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (optionsEnded || !argument.startsWith('-')) {
            if (argument.isEmpty()) return Failure(Tr("an empty file name was given"));
            line.Files << QDir::cleanPath(base.absoluteFilePath(argument));
        } else if (argument == "--in-place") {
            line.InPlace = true;
        } else if (argument == "--help" || argument == "-h") {
            line = {TCommandLine::clHelp, false, {}, Usage()};
            return line;
        } else if (argument == "--version") {
            line = {TCommandLine::clVersion, false, {}, QString("Octaro %1\n").arg(OCTARO_VERSION)};
            return line;
        } else {
            return Failure(Tr("unknown option %1").arg(argument));
        }
    }
    return line;
}

} // namespace octaro

// The program's command line: `octaro [--in-place] [FILE...]`, --help and --version.
#pragma once

#include <QString>
#include <QStringList>

namespace octaro {

struct TCommandLine {
    enum TKind { clRun, clHelp, clVersion, clError };
    TKind Kind = clRun;
    // the files open from disk instead of being loaded into memory
    bool InPlace = false;
    // absolute names, in the order given; missing files too: opening them tells the user
    QStringList Files;
    // what to print: the help, the version, or what was wrong with the line
    QString Message;
    // 0 for a run, the help and the version; 2 for a line that was not understood
    int ExitCode() const { return Kind == clError ? 2 : 0; }
};

// `arguments` without the program's own name; relative file names are taken from `workingDir`.
TCommandLine ParseCommandLine(const QStringList& arguments, const QString& workingDir);

} // namespace octaro

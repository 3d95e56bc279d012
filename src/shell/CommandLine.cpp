/*
 * Reads the command line in order. It skips the arguments QApplication takes, following the
 * ToolkitOptions table, and collects file names made absolute against workingDir. It stops at the
 * first help, version, empty name or unknown option. After "--", every argument is a file name.
 */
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
              "  --version   show the version\n"
              "Qt's own options, such as -platform NAME or -style NAME, are left to Qt.\n");
}

// The options QApplication reads from the same line, and how each takes its value.
enum TValueForm { vfNone, vfNext, vfNextOrAttached, vfAttached };
struct TToolkitOption {
    const char* Name;
    TValueForm Value;
};
// Each option is matched without its dashes; the value form decides how many following arguments
// are skipped.
constexpr TToolkitOption ToolkitOptions[] = {
    {"platform", vfNext},
    {"platformpluginpath", vfNext},
    {"platformtheme", vfNext},
    {"plugin", vfNext},
    {"qwindowgeometry", vfNext},
    {"qwindowicon", vfNext},
    {"qwindowtitle", vfNext},
    {"session", vfNext},
    {"display", vfNext},
    {"geometry", vfNext},
    {"style", vfNextOrAttached},
    {"stylesheet", vfNextOrAttached},
    {"reverse", vfNone},
    {"widgetcount", vfNone},
    {"nograb", vfNone},
    {"dograb", vfNone},
    {"sync", vfNone},
    {"qmljsdebugger", vfAttached},
};

// How many arguments from `at` are the toolkit's: 0 when the argument is none of its options.
// Qt takes them with one dash or two.
int ToolkitArguments(const QStringList& arguments, qsizetype at) {
    // Traces: "-style fusion" gives 2, "--style=fusion" gives 1, "-sync=x" gives 0 and ends as an
    // unknown option, and "-platform" as the last argument gives 0.
    if (!arguments[at].startsWith('-')) return 0;
    QString name = arguments[at].mid(arguments[at].startsWith("--") ? 2 : 1);
    const qsizetype equals = name.indexOf('=');
    // The test is greater than 0, so "-=x" is not read as an attached value.
    const bool attached = equals > 0;
    if (attached) name.truncate(equals);
    for (const TToolkitOption& option : ToolkitOptions) {
        if (name != QLatin1String(option.Name)) continue;
        // The bool converts to 1 when the option takes an attached value and to 0 otherwise.
        if (attached) return option.Value == vfNextOrAttached || option.Value == vfAttached;
        if (option.Value == vfNone) return 1;
        if (option.Value == vfAttached) return 0;
        return at + 1 < arguments.size() ? 2 : 0;
    }
    return 0;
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
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        const int toolkit = optionsEnded || argument == "-" ? 0 : ToolkitArguments(arguments, at);
        // "--" lets a file whose name starts with "-" through
        if (toolkit > 0) {
            // Together with the loop's ++at, this steps past the option and its value.
            at += toolkit - 1;
        } else if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (optionsEnded || !argument.startsWith('-')) {
            if (argument.isEmpty()) return Failure(Tr("an empty file name was given"));
            // With workingDir "/tmp/w", "../a.bin" becomes "/tmp/a.bin".
            line.Files << QDir::cleanPath(base.absoluteFilePath(argument));
        } else if (argument == "--in-place") {
            line.InPlace = true;
        } else if (argument == "--help" || argument == "-h") {
            // Replaces whatever was gathered so far and stops reading, so later arguments are
            // never checked.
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

/*
 * Turns the command line into a check or a run. ParseArguments walks the arguments once and, under
 * `run`, lets the document options claim theirs first; it fails with the usage text or a precise
 * reason. RunQuillet then reads the script file and hands it to CheckText, RunText or
 * RunOnDocument. A check compiles with a host that has no document and prints the engine's log.
 */
#include "QuilletCheck.h"

#include "DocumentRun.h"
#include "Quillet2.h"
#include "ScriptText.h"

#include <array>
#include <exception>
#include <filesystem>
#include <ostream>
#include <utility>
#include <vector>

namespace octaro::quillet {

using namespace octaro::script;

namespace {

constexpr std::array<std::pair<std::string_view, TLogCat>, 5> CategoryNames{{
    {"tokens", lcTokens},
    {"newdata", lcNewData},
    {"errors", lcErrors},
    {"newarg", lcNewArg},
    {"newfunction", lcNewFunction},
}};

// Printed for a missing command, an unknown option, a second file name or no file at all.
constexpr const char* Usage =
    "usage: quillet check [--log CATEGORIES] [--ext DIR] [--plugins DIR] [--parse-only] FILE | "
    "quillet run [--dump | --dump-all] [--ext DIR] [--plugins DIR] [--files-root DIR] "
    "[--doc FILE [--save | --out OUT] [--pos N] [--sel START:COUNT] [--journal]] SCRIPT";

struct TCommand {
    bool Run = false;
    TCheckOptions Options;
    TRunOptions RunOptions;
    TDocumentOptions Document;
    std::string File;
};

// Nothing, with the reason in `error`, when the arguments are wrong.
std::optional<TCommand> ParseArguments(int argc, const char* const* argv, std::string& error) {
    // argv[0] is the program name and is left out.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty() || (args[0] != "check" && args[0] != "run")) {
        error = Usage;
        return std::nullopt;
    }
    TCommand command;
    command.Run = args[0] == "run";
    bool haveFile = false;
    for (size_t i = 1; i < args.size(); ++i) {
        // Under `check` nothing is a document option, so --doc and the rest fall to the
        // unknown-option branch and give the usage text.
        const TArgumentUse use = command.Run
                                     ? TakeDocumentArgument(args, i, command.Document, error)
                                     : TArgumentUse::auNotMine;
        if (use == TArgumentUse::auWrong) return std::nullopt;
        if (use == TArgumentUse::auTaken) continue;
        // The options that need a value after them in this command; a missing value is reported by
        // name.
        const bool option = (args[i] == "--log" && !command.Run) || args[i] == "--ext" ||
                            args[i] == "--plugins" || (args[i] == "--files-root" && command.Run);
        if (option && i + 1 >= args.size()) {
            error = "quillet: " + std::string(args[i]) + " needs a value";
            return std::nullopt;
        }
        if (args[i] == "--log") {
            const auto level = ParseLogCategories(args[++i]);
            if (!level) {
                error = "quillet: unknown log category in '" + std::string(args[i]) +
                        "' (tokens,newdata,errors,newarg,newfunction)";
                return std::nullopt;
            }
            command.Options.LogLevel = *level;
        } else if (args[i] == "--ext") {
            command.Options.ExtDir = args[++i];
            // Both option sets get the folder, so either command finds it.
            command.RunOptions.ExtDir = command.Options.ExtDir;
        } else if (args[i] == "--plugins") {
            command.Options.PlugDir = args[++i];
            command.RunOptions.PlugDir = command.Options.PlugDir;
        } else if (args[i] == "--files-root" && command.Run) {
            // the file families of the script stay inside this folder
            command.RunOptions.FilesRoot = args[++i];
            std::error_code failed;
            // Checked while parsing, so a wrong folder fails before the script is read; the
            // error_code form reports a failure as false instead of throwing.
            if (!std::filesystem::is_directory(command.RunOptions.FilesRoot, failed)) {
                error = "quillet: --files-root " + command.RunOptions.FilesRoot + " is no folder";
                return std::nullopt;
            }
        } else if (args[i] == "--parse-only" && !command.Run) {
            command.Options.ParseOnly = true;
        } else if ((args[i] == "--dump" || args[i] == "--dump-all") && command.Run) {
            command.RunOptions.Dump = true;
            // |= keeps the full dump once asked for: '--dump-all --dump' still dumps all.
            command.RunOptions.DumpAll |= args[i] == "--dump-all";
        } else if (haveFile || (args[i].starts_with("--") && args[i].size() > 2)) {
            error = Usage;
            return std::nullopt;
        } else {
            command.File = args[i];
            haveFile = true;
        }
    }
    if (!haveFile) error = Usage;
    // The document options are checked together only after every argument is seen, since --doc may
    // come after --save.
    if (!haveFile || !DocumentOptionsAgree(command.Document, error)) return std::nullopt;
    return command;
}

} // namespace

std::optional<TLogLevel> ParseLogCategories(std::string_view list) {
    TLogLevel level;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        // Empty names are skipped, so 'tokens,,errors,' works; an empty list returns the level as
        // constructed.
        if (name.empty()) continue;
        bool known = false;
        for (const auto& [text, cat] : CategoryNames) {
            // Every category whose name matches is included; one unknown name refuses the whole
            // list.
            if (SameText(name, text)) {
                level.Include(cat);
                known = true;
            }
        }
        if (!known) return std::nullopt;
    }
    return level;
}

int CheckText(const std::string& text, const TCheckOptions& options, std::ostream& out) {
    // nothing runs, so the host has nothing to report or ask
    TCommandLineHost host(nullptr, out, out, {options.PlugDir, options.ExtDir});
    TQuillet engine(&host);
    engine.SetLogLevel(options.LogLevel);
    const bool ok = options.ParseOnly ? engine.Parse(text) : engine.Compile(text);
    WriteLog(engine, out);
    return ok ? 0 : 1;
}

int RunQuillet(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
               std::istream* input) {
    std::string error;
    const auto command = ParseArguments(argc, argv, error);
    if (!command) {
        err << error << '\n';
        return 2;
    }
    std::string text;
    try {
        text = LoadScriptFile(command->File);
    } catch (const std::exception&) {
        err << "quillet: cannot read " << command->File << '\n';
        return 2;
    }
    if (command->Run) {
        TRunOptions options = command->RunOptions;
        // The input stream is not an argument, so it joins the parsed options here.
        options.Input = input;
        if (!command->Document.File.empty())
            return RunOnDocument(text, options, command->Document, out, err);
        return RunText(text, options, out, err);
    }
    return CheckText(text, command->Options, out);
}

} // namespace octaro::quillet

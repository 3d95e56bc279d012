/*
 * Parses the document options of `quillet run` and runs a script against a file loaded into
 * memory. TakeDocumentArgument is called for each argument during parsing, and
 * DocumentOptionsAgree once parsing ends. RunOnDocument loads the file, checks the caret and the
 * selection against its size, sets up the host with them and runs. Writing to FILE or OUT comes
 * last, and only after a run that returned 0.
 */
#include "DocumentRun.h"

#include "StateMemoryStream.h"

#include <charconv>
#include <exception>
#include <limits>
#include <ostream>

namespace octaro::quillet {

using namespace octaro::script;

namespace {

// A whole decimal number from 0 to `most`; nothing for anything else.
std::optional<int64_t> Count(std::string_view text, int64_t most) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars rejects empty text and stops at the first non-digit, so at != end refuses '12x'.
    // A leading '-' parses but fails value < 0, and a number too big for int64_t is an error.
    // '007' gives 7.
    if (text.empty() || error != std::errc() || at != end || value < 0 || value > most)
        return std::nullopt;
    return value;
}

std::optional<TCommandLineHost::TSelection> SelectionOf(std::string_view text) {
    // Splits at the first colon: '5:3' gives start 5 and count 3, while '5' or '5:' is refused.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto start = Count(text.substr(0, colon), std::numeric_limits<int64_t>::max());
    // The count is capped at the int32_t maximum so the cast below keeps its value.
    const auto count = Count(text.substr(colon + 1), std::numeric_limits<int32_t>::max());
    if (!start || !count) return std::nullopt;
    return TCommandLineHost::TSelection{*start, int32_t(*count)};
}

// Where the caret and the selection must lie: inside the document, the caret also at its end.
bool InsideDocument(const TDocumentOptions& document, int64_t size, std::ostream& err) {
    // A missing caret counts as 0; a caret equal to the size is allowed, at the end.
    if (document.Caret.value_or(0) > size) {
        err << "quillet: --pos " << *document.Caret << " lies past the end of " << document.File
            << " (" << size << " bytes)\n";
        return false;
    }
    const auto selection = document.Selection.value_or(TCommandLineHost::TSelection{});
    // Start is checked first, so size - Start cannot go below 0 and nothing overflows: with 10
    // bytes, 8:2 passes and 8:3 fails.
    if (selection.Start > size || selection.Count > size - selection.Start) {
        err << "quillet: --sel " << selection.Start << ':' << selection.Count
            << " lies past the end of " << document.File << " (" << size << " bytes)\n";
        return false;
    }
    return true;
}

bool Write(TStateMemoryStream& stream, const std::string& fileName, std::ostream& err) {
    try {
        // the old content stays whole until the new one is complete on disk
        stream.SaveToFile(fileName);
        return true;
    } catch (const std::exception& e) {
        err << "quillet: cannot write " << fileName << ": " << e.what() << '\n';
        return false;
    }
}

} // namespace

TArgumentUse TakeDocumentArgument(const std::vector<std::string_view>& args, size_t& i,
                                  TDocumentOptions& document, std::string& error) {
    const std::string_view name = args[i];
    if (name == "--save" || name == "--journal") {
        (name == "--save" ? document.Save : document.Journal) = true;
        return TArgumentUse::auTaken;
    }
    if (name != "--doc" && name != "--out" && name != "--pos" && name != "--sel")
        return TArgumentUse::auNotMine;
    if (i + 1 >= args.size()) {
        error = "quillet: " + std::string(name) + " needs a value";
        return TArgumentUse::auWrong;
    }
    // i moves onto the value so the caller's loop goes on past it.
    const std::string_view value = args[++i];
    if (name == "--doc") {
        document.File = value;
    } else if (name == "--out") {
        document.Out = value;
    } else if (name == "--pos") {
        document.Caret = Count(value, std::numeric_limits<int64_t>::max());
        if (!document.Caret)
            error = "quillet: --pos takes an offset, not '" + std::string(value) + "'";
    } else {
        document.Selection = SelectionOf(value);
        if (!document.Selection)
            error = "quillet: --sel takes START:COUNT, not '" + std::string(value) + "'";
    }
    // The result is read from `error`, so it must be empty on entry.
    return error.empty() ? TArgumentUse::auTaken : TArgumentUse::auWrong;
}

bool DocumentOptionsAgree(const TDocumentOptions& document, std::string& error) {
    const bool aboutDocument = document.Save || document.Journal || !document.Out.empty() ||
                               document.Caret || document.Selection;
    if (document.File.empty() && aboutDocument)
        error = "quillet: --save, --out, --pos, --sel and --journal need --doc FILE";
    else if (document.Save && !document.Out.empty())
        error = "quillet: --save and --out exclude each other";
    return error.empty();
}

int RunOnDocument(const std::string& text, const TRunOptions& options,
                  const TDocumentOptions& document, std::ostream& out, std::ostream& err) {
    TStateMemoryStream stream;
    try {
        stream.LoadFromFile(document.File);
    } catch (const std::exception& e) {
        err << "quillet: cannot read " << document.File << ": " << e.what() << '\n';
        return 2;
    }
    if (!InsideDocument(document, stream.GetSize(), err)) return 2;
    stream.FileName = document.File;
    // loading leaves the position at the end; a document opens with its caret at the start
    stream.SetPos(document.Caret.value_or(0));
    TCommandLineHost host(options.Input, out, err,
                          {options.PlugDir, options.ExtDir, options.FilesRoot}, &stream);
    host.DocumentSelection = document.Selection.value_or(TCommandLineHost::TSelection{});
    host.JournalByDefault = document.Journal;
    // Any problem the host finds here ends the run with 2 before the script is compiled.
    if (const auto problem = host.OutOfReach()) {
        err << "quillet: " << document.File << ": " << *problem << '\n';
        return 2;
    }
    TQuillet engine(&host);
    const int code = RunScript(engine, host, text, options, out);
    if (code != 0) return code;
    // Reached only when the run returned 0; --save and --out exclude each other, so at most one of
    // these writes happens.
    if (document.Save && !Write(stream, document.File, err)) return 2;
    if (!document.Out.empty() && !Write(stream, document.Out, err)) return 2;
    return 0;
}

} // namespace octaro::quillet

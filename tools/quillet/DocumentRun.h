// `quillet run --doc FILE`: a script against a file held as a memory document. The result is
// written back or copied only after a run that ended well, so a fault or a compile error leaves
// every file as it was.
#pragma once

#include "QuilletRun.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace octaro::quillet {

struct TDocumentOptions {
    std::string File;     // none: the script runs without a document
    std::string Out;      // a copy of the result goes here; none: no copy
    bool Save = false;    // the result replaces FILE
    bool Journal = false; // SCRIPT.CREATEUNDO starts at 1
    std::optional<int64_t> Caret;
    std::optional<TCommandLineHost::TSelection> Selection;
};

enum class TArgumentUse { auNotMine, auTaken, auWrong };

// Takes args[i] (and its value, moving i on) when it is a document option; `error` says what is
// wrong with it.
TArgumentUse TakeDocumentArgument(const std::vector<std::string_view>& args, size_t& i,
                                  TDocumentOptions& document, std::string& error);
// Checks the options that only make sense together; false with the reason in `error`.
bool DocumentOptionsAgree(const TDocumentOptions& document, std::string& error);

// Runs the text against the document: the exit codes of RunText, and 2 when FILE cannot be read,
// the caret or the selection lies outside it, or the result cannot be written.
int RunOnDocument(const std::string& text, const TRunOptions& options,
                  const TDocumentOptions& document, std::ostream& out, std::ostream& err);

} // namespace octaro::quillet

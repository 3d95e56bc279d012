/*
 * Error texts come from the same Q2_ERRORS list as TQ2Error, so an error's number indexes its text
 * directly. Each log line copies its three texts into one block reserved from the log's arena.
 * Write and Error append a line and tell the host, and Error counts the error even when its line
 * is not kept.
 */
#include "Q2_error.h"

#include "ScriptHost.h"

#include <array>
#include <cstring>

namespace octaro::script {

namespace {

constexpr std::array ErrorTexts{
#define Q2_ERROR_TEXT(id, text) text,
    Q2_ERRORS(Q2_ERROR_TEXT)
#undef Q2_ERROR_TEXT
};

} // namespace

const char* ErrorText(TQ2Error error) {
    return ErrorTexts[size_t(error)];
}

TLogLine::TLogLine(const TTextPosition& position, TTextArena& arena, std::string_view message,
                   std::string_view detail, std::string_view extra)
    : Position(position), FSize(uint32_t(message.size() + detail.size() + extra.size())),
      FDetailAt(uint32_t(message.size())), FExtraAt(uint32_t(message.size() + detail.size())) {
    char* texts = arena.Reserve(FSize);
    FTexts = texts;
    // The parts are packed end to end, in the order that the cut points FDetailAt and FExtraAt
    // assume.
    for (const std::string_view part : {message, detail, extra}) {
        if (part.empty()) continue;
        std::memcpy(texts, part.data(), part.size());
        texts += part.size();
    }
}

void TEngineLog::Write(TLogCat cat, const TTextPosition& position, std::string_view message,
                       std::string_view detail, std::string_view extra) {
    if (!Logs(cat)) return;
    FLines.emplace_back(position, FTexts, message, detail, extra);
    if (Host) Host->LogLine(FLines.back());
}

void TEngineLog::Error(TQ2Error error, const TTextPosition& position, std::string_view detail,
                       std::string_view extra) {
    ++FErrorCount;
    if (!Logs(lcErrors)) return;
    FLines.emplace_back(position, FTexts, ErrorText(error), detail, extra);
    // The index passed is the new line's place in Lines().
    if (Host) Host->ErrorLine(FLines.back(), int(FLines.size()) - 1);
}

void TEngineLog::Reset() {
    Clear();
    FErrorCount = 0;
}

} // namespace octaro::script

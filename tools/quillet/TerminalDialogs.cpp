/*
 * Answers the script's dialogs on the terminal: messages go to the output stream, questions go to
 * the error stream, and answers come one line at a time from the input. Ask reads a single line,
 * and AskUntil repeats it until the answer is accepted or empty. Each dialog turns an empty answer
 * or the end of the input into its default or into no result.
 */
#include "TerminalDialogs.h"

#include "ScriptHost.h"
#include "ScriptText.h"

#include <array>
#include <filesystem>
#include <istream>
#include <ostream>

namespace octaro::quillet {

using namespace octaro::script;

namespace {

namespace fs = std::filesystem;

// by button identifier; the first letters differ, so one letter answers too
constexpr std::array<std::string_view, 8> ButtonNames{"",      "OK",     "Cancel", "Abort",
                                                      "Retry", "Ignore", "Yes",    "No"};

bool Names(std::string_view answer, std::string_view button) {
    // The full name or its first letter, so 'Y' names Yes as well as 'Yes'.
    return SameText(answer, button) || SameText(answer, button.substr(0, 1));
}

// The button of the box that the answer names.
std::optional<TMessageButton> Pressed(const TMessageBoxStyle& box, std::string_view answer) {
    // The first button of the box, in its order, that the answer names.
    for (const TMessageButton button : box.Buttons)
        if (Names(answer, ButtonNames[button])) return button;
    return std::nullopt;
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

} // namespace

std::optional<std::string> TTerminalDialogs::Ask(const std::string& prompt) {
    if (!FIn) return std::nullopt;
    // Flushed so the prompt shows before the read blocks.
    FErr << prompt << std::flush;
    std::string line;
    if (!std::getline(*FIn, line)) return std::nullopt;
    // A line ended by CR LF loses its CR.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

template <class Accept>
std::optional<std::string> TTerminalDialogs::AskUntil(const std::string& prompt, Accept accept) {
    while (auto answer = Ask(prompt)) {
        // An empty answer is passed back without being judged, for the caller to read as Enter.
        if (answer->empty() || accept(*answer)) return answer;
    }
    return std::nullopt;
}

void TTerminalDialogs::ShowStr(const std::string& text) {
    FOut << text << '\n';
}

int32_t TTerminalDialogs::ModalShowStr(int32_t style, const std::string& text) {
    FOut << text << '\n';
    const TMessageBoxStyle box = DecodeMessageBoxStyle(style);
    std::string prompt;
    for (const TMessageButton button : box.Buttons)
        prompt.append(prompt.empty() ? "" : ", ").append(ButtonNames[button]);
    prompt.append(" [").append(ButtonNames[box.Default]).append("]: ");
    const auto answer =
        AskUntil(prompt, [&](const std::string& typed) { return Pressed(box, typed).has_value(); });
    // Enter, the end of the input, or nobody there to ask: the default button
    return answer ? Pressed(box, *answer).value_or(box.Default) : box.Default;
}

std::optional<std::string> TTerminalDialogs::OpenDialog() {
    auto name = AskUntil("Open file: ", [&](const std::string& typed) {
        if (IsFile(typed)) return true;
        FErr << "quillet: no such file: " << typed << '\n';
        return false;
    });
    // Enter cancels, like the end of the input.
    if (name && name->empty()) name.reset();
    return name;
}

std::optional<std::string> TTerminalDialogs::SaveDialog() {
    auto name = AskUntil("Save as: ", [&](const std::string& typed) {
        if (!Exists(typed)) return true;
        const auto replace = Ask(typed + " exists. Replace it? [No]: ");
        // Only an answer naming Yes replaces the file; anything else asks for a name again.
        return replace && Names(*replace, "Yes");
    });
    if (name && name->empty()) name.reset();
    return name;
}

std::optional<std::string> TTerminalDialogs::SelectDir(const std::string& start) {
    const bool startsInFolder = IsFolder(start);
    const std::string shown = startsInFolder ? " [" + start + "]" : "";
    auto name = AskUntil("Select directory" + shown + ": ", [&](const std::string& typed) {
        if (IsFolder(typed)) return true;
        FErr << "quillet: no such folder: " << typed << '\n';
        return false;
    });
    if (name && name->empty()) {
        // Enter takes the start folder when it is a folder, and cancels otherwise.
        if (!startsInFolder) return std::nullopt;
        name = start;
    }
    return name;
}

std::optional<std::string> TTerminalDialogs::InputQuery(const std::string& prompt,
                                                        const std::string& value) {
    const auto answer = Ask(prompt + " [" + value + "]: ");
    if (!answer) return std::nullopt;
    // Enter keeps the given value; any other text is taken without a check.
    return answer->empty() ? value : *answer;
}

} // namespace octaro::quillet

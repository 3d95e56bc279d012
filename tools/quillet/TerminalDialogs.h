// The library's dialogs on a terminal: messages go to the output, questions are asked on the
// error stream and answered on the input. Without an input (stdin is no terminal) nobody is
// asked: a message box takes its default button and every other dialog counts as cancelled.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace octaro::quillet {

class TTerminalDialogs {
public:
    TTerminalDialogs(std::istream* in, std::ostream& out, std::ostream& err)
        : FIn(in), FOut(out), FErr(err) {}

    void ShowStr(const std::string& text);
    int32_t ModalShowStr(int32_t style, const std::string& text);
    std::optional<std::string> OpenDialog();
    std::optional<std::string> SaveDialog();
    std::optional<std::string> SelectDir(const std::string& start);
    std::optional<std::string> InputQuery(const std::string& prompt, const std::string& value);

private:
    // The line typed after `prompt`; nothing at the end of the input or with no input at all.
    std::optional<std::string> Ask(const std::string& prompt);
    // Asks `prompt` until the answer is empty or `accept` takes it.
    template <class Accept>
    std::optional<std::string> AskUntil(const std::string& prompt, Accept accept);

    std::istream* FIn;
    std::ostream& FOut;
    std::ostream& FErr;
};

} // namespace octaro::quillet

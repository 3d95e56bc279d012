// The library's dialogs on the command line: what is printed, what is asked and what the answers
// come to, with someone at the terminal and without.
#include "TerminalDialogs.h"

#include "ScriptFixtures.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace octaro::quillet {
namespace {

using script::test::TTempDir;

// A cancelled dialog (nullopt) becomes a marker, so every row's answer compares as a plain string.
std::string Shown(const std::optional<std::string>& answer) {
    return answer ? *answer : "<cancelled>";
}

// "$DIR" stands for the test's folder, which holds the file a.txt.
std::string Expanded(std::string text, const std::string& dir) {
    // Every "$DIR" becomes the real temporary folder, so expected prompts and answers can be
    // written before the folder exists.
    for (size_t at = text.find("$DIR"); at != std::string::npos; at = text.find("$DIR", at))
        text.replace(at, 4, dir);
    return text;
}

// Open runs the dialog and returns its answer as text. Asked is what must appear on the error
// stream and Printed on the output stream.
struct TDialogCase {
    const char* Name;
    std::function<std::string(TTerminalDialogs&, const std::string& dir)> Open;
    std::optional<std::string> Input; // nothing: stdin is no terminal
    std::string Answer;
    std::string Asked; // on the error stream
    std::string Printed = "";
};

// Lets gtest show a failing row by its Name instead of dumping the function object.
void PrintTo(const TDialogCase& c, std::ostream* os) {
    *os << c.Name;
}

class TerminalDialog : public ::testing::TestWithParam<TDialogCase> {};

TEST_P(TerminalDialog, AsksAndAnswers) {
    const TDialogCase& c = GetParam();
    TTempDir dir;
    dir.Write("a.txt", "");
    // A row without input still gets an empty stream, but the dialogs receive a null pointer
    // below, which means no terminal.
    std::istringstream in(Expanded(c.Input.value_or(""), dir.Path()));
    std::ostringstream out, err;
    // Prompts go to err and shown text to out, so the two streams are checked separately.
    TTerminalDialogs dialogs(c.Input ? &in : nullptr, out, err);
    // action
    const std::string answer = c.Open(dialogs, dir.Path());
    // check
    EXPECT_EQ(answer, Expanded(c.Answer, dir.Path()));
    EXPECT_EQ(err.str(), Expanded(c.Asked, dir.Path()));
    EXPECT_EQ(out.str(), c.Printed);
}

// Returns the pressed button's number as text. In the table, Enter or the end of input takes the
// bracketed default, and a word that names no button asks again.
std::function<std::string(TTerminalDialogs&, const std::string&)> Box(int32_t style) {
    return [style](TTerminalDialogs& d, const std::string&) {
        return std::to_string(d.ModalShowStr(style, "Go on?"));
    };
}
// Open refuses a missing file with a message and asks again; an empty answer cancels.
const auto Open = [](TTerminalDialogs& d, const std::string&) { return Shown(d.OpenDialog()); };
// Save asks before replacing an existing file, with No as the default; answering n returns to the
// name prompt.
const auto Save = [](TTerminalDialogs& d, const std::string&) { return Shown(d.SaveDialog()); };
// The start folder is expanded when the dialog runs, because the temporary folder only exists
// inside the test.
std::function<std::string(TTerminalDialogs&, const std::string&)> Folder(std::string start) {
    return [start](TTerminalDialogs& d, const std::string& dir) {
        return Shown(d.SelectDir(Expanded(start, dir)));
    };
}
// Enter keeps "old", typed text loses its CRLF, and the end of input cancels.
const auto Query = [](TTerminalDialogs& d, const std::string&) {
    return Shown(d.InputQuery("Name", "old"));
};

// A start folder that is a file drops the bracketed default from the prompt, and Enter then
// cancels.
const TDialogCase DialogCases[] = {
    {"showstr-prints-the-text",
     [](TTerminalDialogs& d, const std::string&) {
         // ShowStr writes the text and a newline to out and asks nothing on err.
         d.ShowStr("hello");
         return std::string();
     },
     std::nullopt, "", "", "hello\n"},
    {"box-enter-takes-the-default", Box(0x133), "\n", "7", "Yes, No, Cancel [No]: ", "Go on?\n"},
    {"box-a-letter-names-a-button", Box(0x4), "y\n", "6", "Yes, No [Yes]: ", "Go on?\n"},
    {"box-asks-again-until-a-button-is-named", Box(0x1), "maybe\nCANCEL\n", "2",
     "OK, Cancel [OK]: OK, Cancel [OK]: ", "Go on?\n"},
    {"box-at-the-end-of-the-input-takes-the-default", Box(0x1), "", "1",
     "OK, Cancel [OK]: ", "Go on?\n"},
    {"box-without-a-terminal-takes-the-default", Box(0x104), std::nullopt, "7", "", "Go on?\n"},
    {"open-takes-an-existing-file", Open, "$DIR/a.txt\n", "$DIR/a.txt", "Open file: "},
    {"open-asks-again-for-a-missing-file", Open, "$DIR/none\n$DIR/a.txt\n", "$DIR/a.txt",
     "Open file: quillet: no such file: $DIR/none\nOpen file: "},
    {"open-empty-answer-cancels", Open, "\n", "<cancelled>", "Open file: "},
    {"open-without-a-terminal-cancels", Open, std::nullopt, "<cancelled>", ""},
    {"save-takes-a-new-name", Save, "$DIR/new.txt\n", "$DIR/new.txt", "Save as: "},
    {"save-asks-before-replacing", Save, "$DIR/a.txt\nn\n$DIR/b.txt\n", "$DIR/b.txt",
     "Save as: $DIR/a.txt exists. Replace it? [No]: Save as: "},
    {"save-replaces-when-told", Save, "$DIR/a.txt\nyes\n", "$DIR/a.txt",
     "Save as: $DIR/a.txt exists. Replace it? [No]: "},
    {"folder-enter-takes-the-start", Folder("$DIR"), "\n", "$DIR", "Select directory [$DIR]: "},
    {"folder-a-file-is-no-start", Folder("$DIR/a.txt"), "\n", "<cancelled>", "Select directory: "},
    {"folder-asks-again-for-a-missing-folder", Folder(""), "$DIR/nope\n$DIR\n", "$DIR",
     "Select directory: quillet: no such folder: $DIR/nope\nSelect directory: "},
    {"query-enter-keeps-the-value", Query, "\n", "old", "Name [old]: "},
    {"query-takes-the-typed-text", Query, "new text\r\n", "new text", "Name [old]: "},
    {"query-end-of-the-input-cancels", Query, "", "<cancelled>", "Name [old]: "},
    {"query-without-a-terminal-cancels", Query, std::nullopt, "<cancelled>", ""},
};

// Each instantiated row is named through CaseName of its Name, so a failure points at its row.
INSTANTIATE_TEST_SUITE_P(Table, TerminalDialog, ::testing::ValuesIn(DialogCases),
                         [](const auto& row) { return script::test::CaseName(row.param.Name); });

} // namespace
} // namespace octaro::quillet

// The general float format of VARTOSTR, and the dialogs reaching the host: what it is asked, and
// what its answer (or its absence) leaves in the script's items.
#include "Quillet2.h"
#include "ScriptFixtures.h"
#include "library/Text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace octaro::script {
namespace {

using test::MainObject;

// One case gives the name shown on failure, the float value and the exact text expected.
struct TFloatCase {
    const char* Name;
    float Value;
    const char* Text;
};

// GeneralFloat keeps at most fifteen significant digits, rounds a tie away from zero, and drops
// trailing zeros. It switches to E notation from decimal exponent 15 up or below -4:
// 562949953421312 (exponent 14) stays fixed, and 1125899906842624 (exponent 15) becomes
// 1.12589990684262E15. -0 prints as 0.
TEST(GeneralFloat, FifteenDigitsRoundedHalfUpWithTheNotationSwitch) {
    constexpr float Inf = std::numeric_limits<float>::infinity();
    // 0.1f is held in binary, so fifteen digits show its stored value, 0.100000001490116, not 0.1.
    const TFloatCase cases[] = {
        {"tenth-as-held", 0.1f, "0.100000001490116"},
        // 12345 / 65536: the sixteenth digit is exactly 5
        {"tie-rounds-up", 0.1883697509765625f, "0.188369750976563"},
        {"negative-tie-rounds-away", -0.1883697509765625f, "-0.188369750976563"},
        {"fifteen-whole-digits-fixed", 562949953421312.0f, "562949953421312"},
        {"sixteen-whole-digits-exponent", 1125899906842624.0f, "1.12589990684262E15"},
        {"exponent-minus-4-fixed", 0.00048828125f, "0.00048828125"},
        {"exponent-minus-5-exponent", 0.00006103515625f, "6.103515625E-5"},
        {"large-exponent", 1e20f, "1.00000002004088E20"},
        {"whole", 3e9f, "3000000000"},
        {"trailing-zeros-dropped", -2.5f, "-2.5"},
        {"largest", std::numeric_limits<float>::max(), "3.40282346638529E38"},
        {"denormal", std::numeric_limits<float>::denorm_min(), "1.40129846432482E-45"},
        {"zero", 0.0f, "0"},
        {"negative-zero", -0.0f, "0"},
        {"infinity", Inf, "INF"},
        {"minus-infinity", -Inf, "-INF"},
        {"nan", std::nanf(""), "NAN"},
    };
    for (const TFloatCase& c : cases) {
        // Only the first n characters are compared, so the check does not rely on a terminator in
        // the buffer.
        char text[text::GeneralFloatSize];
        // action
        const size_t n = text::GeneralFloat(c.Value, text);
        // check
        EXPECT_EQ(std::string(text, n), c.Text) << c.Name;
    }
}

// Answers every dialog with `Answer` (nothing: cancelled) and notes what it was asked.
class TAnsweringHost : public test::TTestHost {
public:
    // Answer is returned by every file, folder and input dialog, with nullopt meaning cancelled.
    // Pressed is returned by ModalShowStr, and Asked records each call as one line, in order.
    std::optional<std::string> Answer;
    int32_t Pressed = mbOk;
    std::vector<std::string> Asked;

    void ShowStr(const std::string& text) override { Asked.push_back("ShowStr " + text); }
    int32_t ModalShowStr(int32_t style, const std::string& text) override {
        Asked.push_back("ModalShowStr " + std::to_string(style) + " " + text);
        return Pressed;
    }
    std::optional<std::string> OpenDialog() override { return Ask("OpenDialog"); }
    std::optional<std::string> SaveDialog() override { return Ask("SaveDialog"); }
    std::optional<std::string> SelectDir(const std::string& start) override {
        return Ask("SelectDir " + start);
    }
    std::optional<std::string> InputQuery(const std::string& prompt,
                                          const std::string& value) override {
        return Ask("InputQuery " + prompt + " [" + value + "]");
    }

private:
    // Records the question, then gives the same Answer whatever was asked.
    std::optional<std::string> Ask(std::string what) {
        Asked.push_back(std::move(what));
        return Answer;
    }
};

// Every statement runs on these items: P a path or value, F and G flags, R a button.
constexpr const char* Items[] = {"INIT STRING P = 'old';", "INIT UINT8 F = 7;",
                                 "INIT SINT32 G = 7, R = 9;", "INIT CHAR C = 65;"};

// A statement, the host's answer, the single host call expected, and the values of P, F, G and R
// after the run.
struct TDialogCase {
    const char* Name;
    const char* Statement;
    std::optional<std::string> Answer;
    const char* Asked;
    // the items afterwards
    const char* P;
    int32_t F, G, R;
};

// P is read straight from the runtime data table, whose Address the code treats as pointing at a
// std::string. The integers come through IntegerItem, and every name is qualified with SCRIPT.
std::map<std::string, std::string> ItemsAfter(const TQuillet& engine) {
    const auto index = [&](const char* name) { return engine.ScriptLayer().FindData(name); };
    const auto& text = *reinterpret_cast<const std::string*>(
        engine.Runtime().DataTable[size_t(index("SCRIPT.P"))].Address);
    return {{"P", text},
            {"F", std::to_string(engine.IntegerItem(index("SCRIPT.F")))},
            {"G", std::to_string(engine.IntegerItem(index("SCRIPT.G")))},
            {"R", std::to_string(engine.IntegerItem(index("SCRIPT.R")))}};
}

// Builds the same map shape from a case, so one comparison covers all four items at once.
std::map<std::string, std::string> Expected(const TDialogCase& c) {
    return {{"P", c.P},
            {"F", std::to_string(c.F)},
            {"G", std::to_string(c.G)},
            {"R", std::to_string(c.R)}};
}

// A confirmed dialog stores the answer in P and sets its flag to 1. A cancelled one leaves P at
// 'old' and sets the flag to 0: "open-cancelled-keeps-path" ends with G 0 while F stays 7.
// SelectDir and InputQuery are given P's current value.
TEST(ScriptDialogs, TheHostIsAskedAndItsAnswerStored) {
    const TDialogCase cases[] = {
        {"showstr-char-one-character", "ShowStr(C)", {}, "ShowStr A", "old", 7, 7, 9},
        {"showstr-string", "ShowStr(P)", {}, "ShowStr old", "old", 7, 7, 9},
        {"modal-style-passed-button-stored",
         "ModalShowStr(36, 'Sure?', R)",
         {},
         "ModalShowStr 36 Sure?",
         "old",
         7,
         7,
         6},
        {"open-confirmed", "OpenDialog(P, F)", "/a/b", "OpenDialog", "/a/b", 1, 7, 9},
        {"open-cancelled-keeps-path", "OpenDialog(P, G)", {}, "OpenDialog", "old", 7, 0, 9},
        {"save-confirmed", "SaveDialog(P, G)", "/c", "SaveDialog", "/c", 7, 1, 9},
        {"save-cancelled", "SaveDialog(P, F)", {}, "SaveDialog", "old", 0, 7, 9},
        {"selectdir-starts-at-a", "SelectDir(P, F)", "/d", "SelectDir old", "/d", 1, 7, 9},
        {"selectdir-cancelled", "SelectDir(P, G)", {}, "SelectDir old", "old", 7, 0, 9},
        {"input-confirmed", "InputQuery('Name?', P, G)", "typed", "InputQuery Name? [old]", "typed",
         7, 1, 9},
        {"input-cancelled",
         "InputQuery('Name?', P, F)",
         {},
         "InputQuery Name? [old]",
         "old",
         0,
         7,
         9},
    };
    for (const TDialogCase& c : cases) {
        TAnsweringHost host;
        host.Answer = c.Answer;
        // The modal row expects R to become 6, the mbYes set here.
        host.Pressed = mbYes;
        TQuillet engine(&host);
        // ASSERT ends the whole test when a statement fails to compile, since later cases would
        // only repeat the failure.
        ASSERT_TRUE(
            engine.Compile(MainObject({Items[0], Items[1], Items[2], Items[3]}, {c.Statement})))
            << c.Name;
        // action
        EXPECT_TRUE(engine.RunMain()) << c.Name;
        // check
        EXPECT_EQ(host.Asked, std::vector<std::string>{c.Asked}) << c.Name;
        EXPECT_EQ(ItemsAfter(engine), Expected(c)) << c.Name;
    }
}

// Without a host nothing is written, so even the flags keep 7, unlike a cancelled host dialog,
// which writes 0.
TEST(ScriptDialogs, WithoutAHostEveryOutputKeepsItsValue) {
    const char* statements[] = {"ShowStr(P)",       "ModalShowStr(36, 'Sure?', R)",
                                "OpenDialog(P, F)", "SaveDialog(P, G)",
                                "SelectDir(P, F)",  "InputQuery('Name?', P, G)"};
    for (const char* statement : statements) {
        // Built with no host.
        TQuillet engine;
        ASSERT_TRUE(
            engine.Compile(MainObject({Items[0], Items[1], Items[2], Items[3]}, {statement})))
            << statement;
        // action
        EXPECT_TRUE(engine.RunMain()) << statement;
        // check
        EXPECT_EQ(ItemsAfter(engine), Expected({"", "", {}, "", "old", 7, 7, 9})) << statement;
    }
}

} // namespace
} // namespace octaro::script

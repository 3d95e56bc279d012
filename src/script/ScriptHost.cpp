#include "ScriptHost.h"

#include "Quillet2.h"

#include <array>

namespace octaro::script {

namespace {

// The button sets of the style's low four bits; a set Windows has beyond these shows OK alone.
const std::array<std::vector<TMessageButton>, 6> ButtonSets{{
    {mbOk},
    {mbOk, mbCancel},
    {mbAbort, mbRetry, mbIgnore},
    {mbYes, mbNo, mbCancel},
    {mbYes, mbNo},
    {mbRetry, mbCancel},
}};

// The icons of the style's bits 4-7: stop, question mark, exclamation mark, information.
constexpr std::array<TMessageIcon, 5> Icons{TMessageIcon::miNone, TMessageIcon::miError,
                                            TMessageIcon::miQuestion, TMessageIcon::miWarning,
                                            TMessageIcon::miInformation};

std::string LineAndChar(const TTextPosition& at) {
    return " (line " + std::to_string(at.Line) + ", char " + std::to_string(at.Column) + ")";
}

} // namespace

bool NameStaysInFolder(const std::string& name) {
    return name.find('/') == std::string::npos && name != "." && name != "..";
}

std::string BreakText(const TQuillet& engine, int object, int sub, int position) {
    const TCodeList& list = engine.Runtime().Lists[size_t(object)][size_t(sub)];
    return "DEBUGBREAK" + LineAndChar(list.Sites[size_t(position)].Position);
}

std::string FaultText(const TScriptFault& fault) {
    return fault.what() + LineAndChar(fault.Position);
}

TMessageBoxStyle DecodeMessageBoxStyle(int32_t style) {
    TMessageBoxStyle decoded;
    const size_t set = size_t(style & 0xF);
    decoded.Buttons = set < ButtonSets.size() ? ButtonSets[set] : ButtonSets[0];
    // a default past the last button falls back to the first, as Windows does
    const size_t defaultButton = size_t((style >> 8) & 0xF);
    decoded.Default = decoded.Buttons[defaultButton < decoded.Buttons.size() ? defaultButton : 0];
    const size_t icon = size_t((style >> 4) & 0xF);
    decoded.Icon = icon < Icons.size() ? Icons[icon] : TMessageIcon::miNone;
    return decoded;
}

} // namespace octaro::script

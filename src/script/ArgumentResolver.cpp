/*
 * Turns the text of one statement argument into a data index in the layer's script pool. An
 * integer always gets a new constant. A decimal number or a string literal reuses an equal
 * constant when the pool has one. Any other text is looked up as a declared name. New constants
 * are declared through the object layer, so they belong to it.
 */
#include "ArgumentResolver.h"

#include "ScriptText.h"

namespace octaro::script {

// For a sub, the scope is the parent instance plus the instance name up to its first dot. For
// example, parent "MAIN" with instance "M1.RUN" gives "MAIN.M1.". A name with no dot gets one
// appended.
TArgumentResolver::TArgumentResolver(TObjectLayer& layer)
    : FLayer(layer), FPool(layer.ScriptLayer()), FPrefix(layer.ScopePrefix()) {
    if (layer.SubIndex > 0) {
        const size_t dot = layer.InstanceName.find('.');
        const std::string head = dot == std::string::npos ? layer.InstanceName + "."
                                                          : layer.InstanceName.substr(0, dot + 1);
        FSubInstanceScope = layer.ParentInstanceName + "." + head;
    }
}

int TArgumentResolver::Argument(std::string_view text, std::optional<std::string>& pendingLiteral,
                                const TTextPosition& position) {
    // a plain integer argument always gets an item of its own
    if (const auto i = ReadInteger(text)) return Constant(IntConstName, tcSINT32, position, *i);
    if (const auto f = ReadFloat(text)) {
        const int found = FPool.FindFloatConst(*f);
        return found >= 0 ? found : Constant(FloatConstName, tcFLOAT32, position, *f);
    }
    if (pendingLiteral) {
        const std::string literal = std::move(*pendingLiteral);
        pendingLiteral.reset();
        const int found = FPool.FindStringConst(literal);
        return found >= 0 ? found : Constant(StringConstName, tcSTRING, position, literal);
    }
    return Name(text);
}

int TArgumentResolver::Name(std::string_view text) const {
    int found = FPool.FindData(text);
    if (found < 0) found = FPool.FindData(FPrefix + std::string(text));
    // The last try drops everything up to the first dot, so "RUN.SPEED" is searched as
    // "MAIN.M1.SPEED".
    if (found < 0 && !FSubInstanceScope.empty()) {
        const size_t dot = text.find('.');
        found = FPool.FindData(FSubInstanceScope +
                               std::string(dot == std::string::npos ? text : text.substr(dot + 1)));
    }
    return found;
}

// Unlike Argument, which always adds an integer constant, this reuses the first equal one.
int TArgumentResolver::IntegerIndex(int32_t value, const TTextPosition& position) {
    const int found = FPool.FindIntConst(value, tcSINT32);
    return found >= 0 ? found : Constant(IntConstName, tcSINT32, position, value);
}

int TArgumentResolver::Constant(std::string_view name, uint8_t type, const TTextPosition& position,
                                const TInitialValue& value) {
    return FLayer.DeclareData(std::string(name), uint16_t(stCONST | type), position, value);
}

} // namespace octaro::script

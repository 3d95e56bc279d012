// What a statement's argument text names: a literal constant or a declared data item.
#pragma once

#include "ScriptLayer.h"

#include <optional>
#include <string>

namespace octaro::script {

class TArgumentResolver {
public:
    explicit TArgumentResolver(TObjectLayer& layer);

    // An integer, then a decimal number, then the pending string literal (which it uses up),
    // then a name. -1 when the text names nothing.
    int Argument(std::string_view text, std::optional<std::string>& pendingLiteral,
                 const TTextPosition& position);
    // A declared item: the name as written, then in the layer's scope, then (in a sub) in the
    // scope of the sub's object instance. -1 when there is none.
    int Name(std::string_view text) const;
    // An array index written as an integer reuses the first equal integer constant.
    int IntegerIndex(int32_t value, const TTextPosition& position);

private:
    int Constant(std::string_view name, uint8_t type, const TTextPosition& position,
                 const TInitialValue& value);

    TObjectLayer& FLayer;
    TScriptLayer& FPool;
    std::string FPrefix;
    std::string FSubInstanceScope; // empty outside subs
};

} // namespace octaro::script

// The declaration parser: one layer per object instance and sub, their data items, and the
// objects their declarations instantiate, recursively.
#pragma once

#include "ExternalObjects.h"
#include "ObjectDirectory.h"
#include "Q2_parser.h"
#include "ScriptLayer.h"

#include <cstdint>
#include <string>

namespace octaro::script {

class TQuillet;

// Limits that keep a hostile text from recursing or multiplying without end. A real script
// stays far below them. A unit of declaration work (a token parsed again for an instance, an
// array element) costs the compiler a few hundred bytes: the budget keeps it near 1 GiB.
inline constexpr int MaxInstanceDepth = 32;
inline constexpr int32_t MaxArrayElements = 1 << 22;
// Work beyond the tokens themselves that instances and arrays may add, in tokens or items.
inline constexpr int64_t ExtraDeclarationWork = int64_t(1) << 22;
inline constexpr int64_t MinLayerWork = 256;

class TDeclarationParser {
public:
    TDeclarationParser(TQuillet& engine, TParserData& tokens);

    // Parses the object `objName` as one layer; nothing when the object is not in the token
    // list or a limit stops it. `declaredAt` is where the declaration that asked for it stands.
    TObjectLayer* ParseObject(const std::string& objName, const std::string& parentName,
                              int32_t subIndex, int32_t objectIndex,
                              const std::string& parentInstanceName,
                              const std::string& instanceName, const TTextPosition& declaredAt);

    // Makes the external object's source part of the token list; false when it is not found.
    bool LoadExternal(const std::string& objName, const TTextPosition& declaredAt);
    // Counts declared items against the work limit; false (reported once) when it is spent.
    bool ChargeWork(int64_t work, const std::string& name, const TTextPosition& position);

    TQuillet& Engine() { return FEngine; }
    TParserData& Tokens() { return FTokens; }
    const TObjectDirectory& Directory() const { return FDirectory; }

private:
    TObjectLayer& CreateLayer(int begin, const std::string& objName, const std::string& parentName,
                              int32_t subIndex, int32_t objectIndex,
                              const std::string& parentInstanceName,
                              const std::string& instanceName);
    int DeclareLayerItems(TObjectLayer& layer, const TTextPosition& position);

    TQuillet& FEngine;
    TParserData& FTokens;
    TObjectDirectory FDirectory;
    TExternalObjects FExternals;
    int FDepth = 0;
    int64_t FWork = 0;
    bool FWorkReported = false;
};

} // namespace octaro::script

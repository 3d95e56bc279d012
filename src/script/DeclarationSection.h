// One layer's walk from its object-begin sign to its object end: the declaration lines with their
// structures, types, arrays and values, then a jump over the statements.
#pragma once

#include "DeclarationParser.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace octaro::script {

// The section owns none of the parser, the layer or the pool it refers to, so each of them must
// outlive it.
class TDeclarationSection {
public:
    // `memSizeIndex` is the layer's MEMSIZE item, -1 for the main object.
    TDeclarationSection(TDeclarationParser& parser, TObjectLayer& layer, int begin,
                        int memSizeIndex);
    void Run();

private:
    // Where the array being declared has got to. It is held in FArray, which starts at None.
    enum class TArrayState { None, Opened, Sized, Values, Done, Skipped };

    // Returns the token by value, so the caller gets a copy of the parser's entry rather than a
    // reference to it.
    TTokenWords Token(size_t i) const { return FParser.Tokens()[i]; }
    size_t TokenCount() const { return FParser.Tokens().size(); }
    size_t OwnEnd() const;
    bool IsOwnEnd(const TTokenWords& t) const;
    void Finish(size_t endToken);
    // Returns the last token it consumed.
    size_t Handle(size_t i, const TTokenWords& t);
    void CheckAssignation(const TTokenWords& t);

    void OnArrayEnd(const TTokenWords& t);
    void OnArrayValue(const TTokenWords& t, bool last);
    void OnDeclarationEnd(const TTokenWords& t);
    void ResetArray();

    // Without a value argument, the item is declared with a value-initialized TInitialValue.
    void Declare(const std::string& written, uint16_t structType, const TTextPosition& position,
                 const TInitialValue& value = {});
    void DeclareValued(const std::string& written, std::string_view valueText,
                       const TTextPosition& position, uint16_t arrayBit);
    void DeclareSizedArray(const TTextPosition& position);
    void DeclarePlugObj(const std::string& written, std::string_view library,
                        const TTextPosition& position, uint16_t arrayBit);
    void DeclareInstance(const std::string& instance, std::string_view objName,
                         const TTextPosition& position);
    void DeclareInstanceArray(std::string_view objName, const TTextPosition& position);
    bool MayInstantiate(std::string_view objName, const TTextPosition& position);
    int32_t Instantiate(const std::string& instance, std::string_view objName,
                        const TTextPosition& position);
    size_t DeclareSub(size_t i, const TTokenWords& t);
    size_t ReadParameters(size_t j, TObjectLayer* sub, const std::string& prefix);
    void DeclareParameter(const TTokenWords& t, bool reference, TObjectLayer* sub,
                          const std::string& prefix);

    std::optional<TInitialValue> ReadValue(std::string_view text) const;
    std::string Element(int32_t k) const;
    void AddItem(TObjectLayer& layer, TItemKind kind, std::string_view name,
                 const TTextPosition& position);

    TDeclarationParser& FParser;
    TObjectLayer& FLayer;
    TScriptLayer& FPool;
    int FBegin;
    int FMemSize;
    std::string FPrefix;
    bool FImplementation = false;

    // Until a declaration line sets them, the structure is stNone and the type is tcUINT8.
    uint16_t FStructure = stNone;
    uint8_t FType = tcUINT8;
    // An empty optional means no name is waiting, which is not the same as a waiting name that is
    // itself empty.
    std::optional<std::string> FPendingName;
    std::string FLastLiteral;
    bool FExpectAssign = false;
    TArrayState FArray = TArrayState::None;
    std::string FArrayName;
    int32_t FArrayCount = 0;
    int32_t FArrayFound = 0;
    int32_t FSubCounter = 0;
};

} // namespace octaro::script

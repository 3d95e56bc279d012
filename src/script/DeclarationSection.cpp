/*
 * Walks one layer's declaration tokens, from after its object head to its object end, as a small
 * state machine. Keywords set the current structure and type, which stay in force across
 * declarations until another keyword replaces them. A "=" token brings a pending name, and each
 * "," or ";" declares what has been gathered. An array moves from Opened to Sized, then through
 * Values to Done, or goes to Skipped. It declares one item per element, named NAME, NAME_1, NAME_2
 * and so on. Objects and subs call back into the parser to build nested layers, which may append
 * tokens. At the implementation keyword the walk jumps to the object end, where Finish records
 * positions and the MEMSIZE value.
 */
#include "DeclarationSection.h"

#include "Quillet2.h"
#include "ScriptText.h"

#include <algorithm>
#include <cstdio>

namespace octaro::script {

namespace {

// Init and const declarations take their values from the declaration text.
bool TakesValues(uint16_t structure) {
    return structure == stINIT || structure == stCONST;
}
// Object and plug-in declarations take an object or library name at the declaration end.
bool TakesTarget(uint16_t structure) {
    return structure == stOBJECT || structure == stPLUGOBJ;
}

// Returns stNone for any other token, so Handle goes on to test the other kinds of token.
uint16_t StructureOfKeyword(int32_t token) {
    switch (token) {
    case tkVAR:
        return stVAR;
    case tkINIT:
        return stINIT;
    case tkCONST:
        return stCONST;
    case tkPOINTER:
        return stPOINTER;
    case tkOBJECT:
        return stOBJECT;
    case tkSUB:
        return stSUB;
    case tkPLUGOBJ:
        return stPLUGOBJ;
    case tkLABEL:
        return stLABEL;
    default:
        return stNone;
    }
}

std::string CountDetail(const char* format, int32_t a, int32_t b) {
    char text[96];
    // The text is cut off at 95 characters.
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

} // namespace

TDeclarationSection::TDeclarationSection(TDeclarationParser& parser, TObjectLayer& layer, int begin,
                                         int memSizeIndex)
    : FParser(parser), FLayer(layer), FPool(layer.ScriptLayer()), FBegin(begin),
      FMemSize(memSizeIndex), FPrefix(layer.ScopePrefix()) {}

void TDeclarationSection::Run() {
    for (size_t i = size_t(FBegin) + 1; i < TokenCount(); ++i) {
        // a copy: instantiating objects may append tokens and move the list
        const TTokenWords t = Token(i);
        // Only the end token carrying this object's name finishes the walk. End tokens of other
        // objects fall through to Handle.
        if (IsOwnEnd(t)) return Finish(i);
        CheckAssignation(t);
        if (t.TokenWord == tkDECLARATION) {
            FLayer.DeclarationPos = t.TextPos.CharPos;
        } else if (t.TokenWord == tkIMPLEMENTATION) {
            FLayer.ImplementationPos = t.TextPos.CharPos;
            FLayer.FirstImplToken = int32_t(i + 1);
            FImplementation = true;
            // the statements are the compiler's; go straight to the object end
            const int end = FParser.Directory().EndAfter(FLayer.ObjName, int(i));
            // Without an object end the walk stops without Finish, so the end positions and
            // MEMSIZE stay unset.
            if (end < 0) return;
            // Stepping to one before the end token lets the loop's ++i land on it, so IsOwnEnd
            // finishes the walk.
            i = size_t(end) - 1;
        } else {
            // Handle returns a later index after a sub's parameter list, and the loop continues
            // from there.
            i = Handle(i, t);
        }
    }
}

size_t TDeclarationSection::OwnEnd() const {
    const int end = FParser.Directory().EndAfter(FLayer.ObjName, FBegin);
    return end < 0 ? TokenCount() : size_t(end);
}

bool TDeclarationSection::IsOwnEnd(const TTokenWords& t) const {
    return t.TokenWord == tkObjectEnd && SameText(t.Text, FLayer.ObjName);
}

void TDeclarationSection::Finish(size_t endToken) {
    FLayer.EndPos = Token(endToken).TextPos.CharPos;
    if (FImplementation) FLayer.LastImplToken = int32_t(endToken) - 1;
    // what a sub's parameters and the compiler's constants add later is not counted here
    if (FMemSize >= 0) FPool.WriteData(FMemSize, FLayer.DataSize);
}

void TDeclarationSection::CheckAssignation(const TTokenWords& t) {
    // After a "," in an init or const declaration, only the next token is checked. It must be "="
    // or "[", or an error is logged.
    if (!FExpectAssign) return;
    FExpectAssign = false;
    if (t.TokenWord != tkAssignValue && t.TokenWord != tkArrayBegin)
        FParser.Engine().EngineLog().Error(TQ2Error::DECL_08_Assign, t.TextPos, t.Text);
}

size_t TDeclarationSection::Handle(size_t i, const TTokenWords& t) {
    const int32_t word = t.TokenWord;
    // Structure keywords are tested before type keywords, and a match leaves the other state
    // untouched.
    if (StructureOfKeyword(word) != stNone) {
        FStructure = StructureOfKeyword(word);
    } else if (IsTypeKeyword(word)) {
        FType = TypeCodeOf(word);
    } else if (word == tkINTERNAL || word == tkEXTERNAL) {
        FType = word == tkINTERNAL ? tcINTERNAL : tcEXTERNAL;
    } else if (word == tkStringDelimiter) {
        FLastLiteral = t.Text;
    } else if (word == tkArrayBegin) {
        FArrayName = t.Text;
        FArray = TArrayState::Opened;
    } else if (word == tkArrayEnd) {
        OnArrayEnd(t);
    } else if (word == tkAssignValue) {
        // The "=" token carries the declared name, except inside an array, where the name comes
        // from "[".
        if (FArray == TArrayState::None) FPendingName = std::string(t.Text);
    } else if (word == tkListBegin) {
        // After a sub keyword, "(" opens that sub's parameter list, and the returned index skips
        // past it.
        if (FStructure == stSUB) return DeclareSub(i, t);
        if (FArray == TArrayState::Sized && TakesValues(FStructure)) {
            FArray = TArrayState::Values;
            FArrayFound = 0;
        }
    } else if (word == tkArraySeparator || word == tkListEnd) {
        if (FArray == TArrayState::Values) OnArrayValue(t, word == tkListEnd);
    } else if (word == tkListSeparator || word == tkLineEnd) {
        OnDeclarationEnd(t);
        if (word == tkListSeparator && TakesValues(FStructure)) FExpectAssign = true;
    }
    return i;
}

// The count is the integer in the "]" token, 1 when it is not an integer, and 0 when negative. An
// array over MaxArrayElements, or one the work budget refuses, becomes Skipped and declares
// nothing.
void TDeclarationSection::OnArrayEnd(const TTokenWords& t) {
    if (FArray != TArrayState::Opened) return;
    const int32_t count = std::max(ReadInteger(t.Text).value_or(1), 0);
    if (count > MaxArrayElements) {
        FParser.Engine().EngineLog().Error(
            TQ2Error::DECL_14, t.TextPos,
            CountDetail("elements declared: %d - maximum %d", count, MaxArrayElements));
        FArray = TArrayState::Skipped;
        return;
    }
    if (!FParser.ChargeWork(count, UpperCase(FPrefix + FArrayName), t.TextPos)) {
        FArray = TArrayState::Skipped;
        return;
    }
    FArrayCount = count;
    FArray = TArrayState::Sized;
    // Var, pointer and label arrays are declared right away. For example, "[3]" on a VAR declares
    // NAME, NAME_1 and NAME_2. Init and const arrays wait for their values. Object, plug-in and
    // sub arrays wait for the declaration end.
    if (!TakesValues(FStructure) && !TakesTarget(FStructure) && FStructure != stSUB) {
        DeclareSizedArray(t.TextPos);
        FArray = TArrayState::Done;
    }
}

void TDeclarationSection::OnArrayValue(const TTokenWords& t, bool last) {
    // Each value declares the next element as it comes. At ")" the count is compared: for example,
    // "[3]" with two values logs "elements declared: 3 - found 2" and leaves NAME_2 undeclared.
    DeclareValued(Element(FArrayFound++), t.Text, t.TextPos, ArrayElementBit);
    if (!last) return;
    if (FArrayFound != FArrayCount) {
        FParser.Engine().EngineLog().Error(
            TQ2Error::DECL_06, t.TextPos,
            CountDetail("elements declared: %d - found %d", FArrayCount, FArrayFound));
    }
    FArray = TArrayState::Done;
}

// "," and ";": one declaration ends. After an array only an object or plug-in array still waits
// for its target; an unfinished value list is dropped.
void TDeclarationSection::OnDeclarationEnd(const TTokenWords& t) {
    if (FArray != TArrayState::None) {
        // At the declaration end, the token's text is the object or library name that every
        // element uses.
        if (FArray == TArrayState::Sized && FStructure == stOBJECT)
            DeclareInstanceArray(t.Text, t.TextPos);
        if (FArray == TArrayState::Sized && FStructure == stPLUGOBJ) {
            for (int32_t k = 0; k < FArrayCount; ++k)
                DeclarePlugObj(Element(k), t.Text, t.TextPos, ArrayElementBit);
        }
        ResetArray();
        return;
    }
    // The pending name is used up here. Without one, as in "VAR X;", the end token's own text is
    // the name.
    const std::optional<std::string> pending = std::move(FPendingName);
    FPendingName.reset();
    switch (FStructure) {
    case stSUB:
        break;
    case stOBJECT:
        DeclareInstance(pending.value_or(""), t.Text, t.TextPos);
        break;
    case stPLUGOBJ:
        DeclarePlugObj(pending.value_or(""), t.Text, t.TextPos, 0);
        break;
    case stLABEL:
        // A label is an integer constant that starts at -1.
        Declare(pending.value_or(std::string(t.Text)), ConstSint32, t.TextPos, -1);
        break;
    case stINIT:
    case stCONST:
        // With a pending name the end token holds the value. Without one the value text is empty,
        // and only a string or char item can still get a value, from the last literal.
        DeclareValued(pending.value_or(std::string(t.Text)), pending ? t.Text : "", t.TextPos, 0);
        break;
    default:
        Declare(pending.value_or(std::string(t.Text)), uint16_t(FStructure | FType), t.TextPos);
        break;
    }
}

void TDeclarationSection::ResetArray() {
    FArray = TArrayState::None;
    FPendingName.reset();
}

// Adds the scope prefix to the written name, with no upper-casing here.
void TDeclarationSection::Declare(const std::string& written, uint16_t structType,
                                  const TTextPosition& position, const TInitialValue& value) {
    FLayer.DeclareData(FPrefix + written, structType, position, value);
}

void TDeclarationSection::DeclareValued(const std::string& written, std::string_view valueText,
                                        const TTextPosition& position, uint16_t arrayBit) {
    // An unreadable value still declares the item, with a default value, and then logs DECL_07
    // with its full name.
    const auto value = ReadValue(valueText);
    const std::string full = UpperCase(FPrefix + written);
    FLayer.DeclareData(full, uint16_t(FStructure | FType | arrayBit), position,
                       value.value_or(TInitialValue{}));
    if (!value) FParser.Engine().EngineLog().Error(TQ2Error::DECL_07, position, full);
}

void TDeclarationSection::DeclareSizedArray(const TTextPosition& position) {
    const bool label = FStructure == stLABEL;
    // Label elements are integer constants of -1, like single labels. Any other array's elements
    // keep the current structure and type.
    const uint16_t structType =
        uint16_t((label ? ConstSint32 : uint16_t(FStructure | FType)) | ArrayElementBit);
    for (int32_t k = 0; k < FArrayCount; ++k)
        Declare(Element(k), structType, position, label ? TInitialValue(-1) : TInitialValue{});
}

void TDeclarationSection::DeclarePlugObj(const std::string& written, std::string_view library,
                                         const TTextPosition& position, uint16_t arrayBit) {
    const std::string full = UpperCase(FPrefix + written);
    // The handle item starts at 0. The plug-in item records the name, the library text and the
    // handle's data index.
    const int handle = FLayer.DeclareData(full, uint16_t(ConstSint32 | arrayBit), position, 0);
    TObjectLayerItem item;
    item.ItemKind = ikPlugObj;
    item.StringField0 = full;
    item.StringField1 = library;
    item.IntegerField0 = handle;
    item.Position = position;
    FLayer.ObjectItem.push_back(std::move(item));
}

bool TDeclarationSection::MayInstantiate(std::string_view objName, const TTextPosition& position) {
    // Only direct self-instantiation is caught here. Longer cycles are stopped by ParseObject's
    // depth limit.
    if (SameText(objName, FLayer.ObjName)) {
        FParser.Engine().EngineLog().Error(TQ2Error::DECL_10, position, UpperCase(objName));
        return false;
    }
    // A failed external load is logged in LoadExternal, and the instance is still created.
    if (FType == tcEXTERNAL) FParser.LoadExternal(std::string(objName), position);
    return true;
}

void TDeclarationSection::DeclareInstance(const std::string& instance, std::string_view objName,
                                          const TTextPosition& position) {
    if (MayInstantiate(objName, position)) Instantiate(instance, objName, position);
}

void TDeclarationSection::DeclareInstanceArray(std::string_view objName,
                                               const TTextPosition& position) {
    if (!MayInstantiate(objName, position)) return;
    // Every element's reference item is declared first, holding this layer's object index. Then
    // each element is instantiated and the new index is written by name.
    const std::string base = FLayer.ParentInstanceName + "." + FLayer.InstanceName + ".";
    for (int32_t k = 0; k < FArrayCount; ++k) {
        FLayer.DeclareData(base + Element(k), uint16_t(ConstSint32 | ArrayElementBit), position,
                           FLayer.ObjectIndex);
    }
    for (int32_t k = 0; k < FArrayCount; ++k) {
        const int32_t index = Instantiate(Element(k), objName, position);
        FPool.WriteData(FLayer.InstanceName + "." + Element(k), index);
    }
}

// An instance whose object is nowhere in the text still uses up its index.
int32_t TDeclarationSection::Instantiate(const std::string& instance, std::string_view objName,
                                         const TTextPosition& position) {
    AddItem(FLayer, ikObject, instance, position);
    const int32_t index = FPool.NextObjectIndex();
    FParser.ParseObject(std::string(objName), FLayer.ObjName, 0, index, FLayer.InstanceName,
                        instance, position);
    return index;
}

size_t TDeclarationSection::DeclareSub(size_t i, const TTokenWords& t) {
    // FSubCounter starts subs at 1, and a SubIndex above 0 marks a sub layer. For example, object
    // "MOTOR" with instance "M1" and sub "RUN" parses "MOTOR.RUN" as instance "M1.RUN", with
    // parameters under "PARENT.M1.RUN.".
    AddItem(FLayer, ikSub, t.Text, t.TextPos);
    ++FSubCounter;
    const std::string instance = FLayer.InstanceName + "." + UpperCase(t.Text);
    TObjectLayer* sub =
        FParser.ParseObject(FLayer.ObjName + "." + std::string(t.Text), FLayer.ObjName, FSubCounter,
                            FLayer.ObjectIndex, FLayer.ParentInstanceName, instance, t.TextPos);
    return ReadParameters(i + 1, sub, FLayer.ParentInstanceName + "." + instance + ".");
}

// Up to the ")" followed by ";". A list left open stops at its object's end, so a missing ";"
// cannot swallow the rest of the script once per instance.
size_t TDeclarationSection::ReadParameters(size_t j, TObjectLayer* sub, const std::string& prefix) {
    bool reference = false;
    // A type keyword applies to the names after it and stays current after the list. VAR marks the
    // names as references until the next ";".
    for (const size_t bound = OwnEnd(); j < bound; ++j) {
        const TTokenWords t = Token(j);
        if (IsTypeKeyword(t.TokenWord)) {
            FType = TypeCodeOf(t.TokenWord);
        } else if (t.TokenWord == tkVAR) {
            reference = true;
        } else if (t.TokenWord == tkListSeparator || t.TokenWord == tkLineEnd ||
                   t.TokenWord == tkListEnd) {
            // Each "," ";" or ")" token carries the name of the parameter it closes.
            if (!t.Text.empty()) DeclareParameter(t, reference, sub, prefix);
            if (t.TokenWord == tkLineEnd) reference = false;
            // Returns the ")" index, so Run's ++i moves to the ";" after it.
            if (t.TokenWord == tkListEnd && j + 1 < TokenCount() &&
                Token(j + 1).TokenWord == tkLineEnd)
                return j;
        }
    }
    // An unclosed list returns one before the bound, so Run's ++i reaches the object end token.
    return j - 1;
}

void TDeclarationSection::DeclareParameter(const TTokenWords& t, bool reference, TObjectLayer* sub,
                                           const std::string& prefix) {
    // Reference parameters become pointer items. Other parameters become var items of the current
    // type.
    const uint16_t structType = uint16_t((reference ? stPOINTER : stVAR) | FType);
    const std::string full = UpperCase(prefix + std::string(t.Text));
    // When the sub layer could not be built, the parameter is still declared in the pool, but no
    // item is recorded and nothing is counted.
    const int index = sub ? sub->DeclareData(full, structType, t.TextPos)
                          : FPool.DeclareData(full, structType, t.TextPos);
    if (!sub) return;
    TObjectLayerItem item;
    item.ItemKind = ikSubParam;
    item.StringField0 = full;
    item.IntegerField0 = structType;
    item.IntegerField1 = index;
    item.Position = t.TextPos;
    sub->ObjectItem.push_back(std::move(item));
    ++sub->ArgumentCount;
}

std::optional<TInitialValue> TDeclarationSection::ReadValue(std::string_view text) const {
    // The value is read by the current type. A string takes the last literal whatever the text
    // says. A char takes an integer or else the literal's first byte, so 'A' gives 65.
    switch (FType) {
    case tcFLOAT32:
        if (const auto f = ReadFloat(text)) return TInitialValue(*f);
        return std::nullopt;
    case tcSTRING:
        return TInitialValue(FLastLiteral);
    case tcCHAR:
        if (const auto i = ReadInteger(text)) return TInitialValue(*i);
        if (!FLastLiteral.empty()) return TInitialValue(int32_t(uint8_t(FLastLiteral[0])));
        return std::nullopt;
    default:
        if (const auto i = ReadInteger(text)) return TInitialValue(*i);
        return std::nullopt;
    }
}

std::string TDeclarationSection::Element(int32_t k) const {
    // Element 0 keeps the bare name, and element 2 of "BUF" is "BUF_2".
    return k == 0 ? FArrayName : FArrayName + "_" + std::to_string(k);
}

void TDeclarationSection::AddItem(TObjectLayer& layer, TItemKind kind, std::string_view name,
                                  const TTextPosition& position) {
    TObjectLayerItem item;
    item.ItemKind = kind;
    // Item names are stored upper-cased.
    item.StringField0 = UpperCase(name);
    item.Position = position;
    layer.ObjectItem.push_back(std::move(item));
}

} // namespace octaro::script

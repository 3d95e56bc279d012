/*
 * Walks one layer's implementation tokens in order and appends function items and argument items
 * to that layer. Each function gets a 0-based number from a counter. Each argument item carries
 * that number, its position in the call, and its resolved data and array-index items. A stack of
 * open tests and loops lets a closing block write into its head item how many functions it spans.
 * Label items receive the 1-based number of the next function. Errors are logged and the walk goes
 * on; only an exception ends it early.
 */
#include "ImplementationCompiler.h"

#include "ArgumentResolver.h"
#include "BlockStack.h"
#include "FunctionsRef.h"
#include "ScriptText.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace octaro::script {

namespace {

// "function argument N", built once: every argument of a compile logs one.
std::string_view ArgumentCaption(int number) {
    // Captions 0 to 31 are built on the first call, and later calls return views into this static
    // storage.
    static const auto captions = [] {
        std::array<std::string, 32> texts;
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i] = "function argument " + std::to_string(i);
        return texts;
    }();
    if (number >= 0 && size_t(number) < captions.size()) return captions[size_t(number)];
    // Other numbers share one string per thread, so a view returned for them lasts only until the
    // next such call on the same thread.
    thread_local std::string other;
    other = "function argument " + std::to_string(number);
    return other;
}

// One layer's statements, token by token.
class TLayerCompiler {
public:
    TLayerCompiler(const TParserData& tokens, TEngineLog& log, TObjectLayer& layer)
        : FTokens(tokens), FLog(log), FLayer(layer), FPool(layer.ScriptLayer()), FResolver(layer) {}

    // Both bounds are inclusive; when FirstImplToken is past LastImplToken, no item is added.
    void Run() {
        for (int32_t i = FLayer.FirstImplToken; i <= FLayer.LastImplToken; ++i)
            OnToken(size_t(i));
    }

private:
    void OnToken(size_t i) {
        const TTokenWords t = FTokens[i];
        switch (t.TokenWord) {
        case tkStringDelimiter:
            // Kept for the argument resolver, which receives it with each later argument.
            FPendingLiteral = t.Text;
            break;
        case tkLabelPosition:
            // Only the second of two adjacent label tokens defines a label, and only when its text
            // is not empty.
            if (i > 0 && FTokens[i - 1].TokenWord == tkLabelPosition && !t.Text.empty()) OnLabel(t);
            break;
        case tkEXIT:
            NewFunction(kwEXIT, t.TextPos);
            break;
        case tkBREAK:
            NewFunction(kwBREAK, t.TextPos);
            break;
        case tkCONTINUE:
            NewFunction(kwCONTINUE, t.TextPos);
            break;
        case tkListBegin:
            OnListBegin(t);
            break;
        case tkArrayBegin:
            FArrayMode = true;
            FArrayNamed = false;
            break;
        case tkBEGIN:
            OnBegin(t);
            break;
        case tkEND:
            OnEnd(t);
            break;
        case tkListSeparator:
        case tkListEnd:
            // inside [ ] these only leave the element; outside they end an argument
            if (FArrayMode)
                FArrayMode = false;
            else
                OnArgument(t);
            break;
        case tkIndex:
            if (FArrayMode) OnArrayName(t);
            break;
        case tkArrayEnd:
            if (FArrayMode && FArrayNamed) OnArrayIndex(t);
            break;
        default:
            break; // other data text creates nothing
        }
    }

    // IMPL_04 is logged when the scoped, upper-cased name has no integer value, and IMPL_05 when
    // the value is not -1 (a label defined twice). With FCounter 4, functions 0 to 4 exist, so 6
    // is written: the 1-based number of function 5.
    void OnLabel(const TTokenWords& t) {
        const std::string full = UpperCase(FLayer.ScopePrefix() + std::string(t.Text));
        const int item = FPool.FindData(full);
        const auto value = FPool.ReadInteger(item);
        if (!value) return FLog.Error(TQ2Error::IMPL_04, t.TextPos, full);
        if (*value != -1) return FLog.Error(TQ2Error::IMPL_05, t.TextPos, full);
        // the 1-based number of the next function
        FPool.WriteData(item, FCounter + 2);
    }

    void OnListBegin(const TTokenWords& t) {
        const int keyword = FindKeyword(t.Text);
        // Keywords that take no arguments create nothing here; EXIT, BREAK and CONTINUE come from
        // their own tokens.
        if (keyword < 0 || FuncRefs[size_t(keyword)].ArgCount == 0) return;
        NewFunction(keyword, t.TextPos);
        FArgNumber = 0;
        // The block's head is this function's number, which is used to decide when its single
        // statement follows.
        if (FuncRefs[size_t(keyword)].OpensBlock) FBlocks.Push(FCounter);
    }

    void OnBegin(const TTokenWords& t) {
        // a BEGIN with no test or loop before it has nothing to group
        if (FBlocks.Empty()) return FLog.Error(TQ2Error::IMPL_00, t.TextPos, "BEGIN");
        // A begun block stays open past its first statement until a matching END.
        FBlocks.Top().Begun = true;
    }

    void OnEnd(const TTokenWords& t) {
        if (FBlocks.Empty()) {
            FLog.Error(TQ2Error::IMPL_00, t.TextPos, "END");
        } else {
            // Closes the block this END belongs to, then any unbegun blocks under it, whose single
            // statement was that whole block.
            CloseBlock();
            while (!FBlocks.Empty() && !FBlocks.Top().Begun)
                CloseBlock();
        }
        // The end-block function is added with closesBlocks false, so it never closes a further
        // block itself.
        NewFunction(kwDUMMYENDBLOCK, t.TextPos, false);
    }

    void NewFunction(int keyword, const TTextPosition& position, bool closesBlocks = true) {
        // Numbering starts at 0 because FCounter starts at -1.
        ++FCounter;
        FCurrent = keyword;
        TObjectLayerItem item;
        item.ItemKind = ikFunction;
        item.StringField0 = FuncRefs[size_t(keyword)].Name;
        item.IntegerField0 = FCounter;
        item.Position = position;
        FFunctionItems.push_back(FLayer.ObjectItem.size());
        FLayer.ObjectItem.push_back(std::move(item));
        ++FLayer.FunctionCount;
        if (FLog.Logs(lcNewFunction)) {
            FLog.Write(lcNewFunction, position, "function keyword", FuncRefs[size_t(keyword)].Name,
                       "function " + std::to_string(FCounter));
        }
        // a single statement after a test or loop is its whole block
        if (!closesBlocks || FuncRefs[size_t(keyword)].OpensBlock) return;
        // Only a function right after a block head is that block's single statement. Nested heads
        // with no BEGIN close together, so IF a IF b stmt closes both.
        if (FBlocks.Empty() || FBlocks.Top().Head != FCounter - 1) return;
        while (!FBlocks.Empty() && !FBlocks.Top().Begun)
            CloseBlock();
    }

    void CloseBlock() {
        const TBlockStack::TEntry block = FBlocks.Pop();
        // The head records how many functions follow it up to the current one; a head at 2 closed
        // at FCounter 7 gets 5.
        FLayer.ObjectItem[FFunctionItems[size_t(block.Head)]].IntegerField1 = FCounter - block.Head;
    }

    // Arguments past those a call can link are dropped, as the call fails to link anyway: a text
    // of commas costs no memory per comma.
    bool Counted() const { return size_t(FArgNumber) >= MaxCallArguments; }

    void OnArgument(const TTokenWords& t) {
        // Arguments past the limit are not stored, and FArgNumber stops at the limit.
        if (Counted()) return;
        const int data = FResolver.Argument(t.Text, FPendingLiteral, t.TextPos);
        if (data < 0) FLog.Error(TQ2Error::IMPL_02, t.TextPos, t.Text);
        // An unresolved argument is still stored, with data -1, so argument positions stay aligned
        // with the text.
        AddArgument(data, 0, data < 0 ? std::string(t.Text) : ItemName(data), t.TextPos);
    }

    void OnArrayName(const TTokenWords& t) {
        FArrayItem = FResolver.Name(t.Text);
        FArrayText = t.Text;
        FArrayNamed = true;
        if (FArrayItem < 0) FLog.Error(TQ2Error::IMPL_02, t.TextPos, t.Text, "array reference");
    }

    // The name is cleared first, so a second ^ without a new name adds nothing.
    void OnArrayIndex(const TTokenWords& t) {
        FArrayNamed = false;
        if (Counted()) return;
        const auto value = ReadInteger(t.Text);
        // Numeric index text becomes an index item through the resolver; any other text is
        // resolved as a name.
        const int index =
            value ? FResolver.IntegerIndex(*value, t.TextPos) : FResolver.Name(t.Text);
        if (index < 0) FLog.Error(TQ2Error::IMPL_02, t.TextPos, t.Text, "array index");
        // The logged form is ARRAY^INDEX, using item names where they resolved and the raw text
        // where they did not.
        const std::string shown = (FArrayItem < 0 ? FArrayText : ItemName(FArrayItem)) + "^" +
                                  (index < 0 ? std::string(t.Text) : ItemName(index));
        AddArgument(FArrayItem, index, shown, t.TextPos);
    }

    void AddArgument(int data, int index, const std::string& shown, const TTextPosition& position) {
        // IntegerField0 is the function number, 1 the argument position, 2 the data item, 3 the
        // index item (0 for a plain argument).
        TObjectLayerItem item;
        item.ItemKind = ikFunctArg;
        item.IntegerField0 = FCounter;
        item.IntegerField1 = FArgNumber;
        item.IntegerField2 = data;
        item.IntegerField3 = index;
        item.Position = position;
        FLayer.ObjectItem.push_back(std::move(item));
        if (FLog.Logs(lcNewArg)) {
            FLog.Write(lcNewArg, position, ArgumentCaption(FArgNumber), shown);
        }
        // Checks need both a resolved item and a current function, so arguments before the first
        // function are never checked.
        if (data >= 0 && FCurrent >= 0) CheckArgument(data, position);
        ++FArgNumber;
    }

    void CheckArgument(int data, const TTextPosition& position) {
        const TFuncRef& ref = FuncRefs[size_t(FCurrent)];
        const uint16_t structType = uint16_t(FPool.SharedItem[size_t(data)].IntegerField0);
        const std::string& name = ItemName(data);
        // A CONST in the destination slot (the last argument of such a call) is reported.
        if (ref.LastIsDestination && FArgNumber + 1 == ref.ArgCount &&
            StructureOf(structType) == stCONST)
            FLog.Error(TQ2Error::IMPL_03, position, name);
        // SINT32 items pass every reference check, so only other types are tested.
        if (TypeOf(structType) == tcSINT32) return;
        if (const auto error = ReferenceTypeError(); error) FLog.Error(*error, position, name);
    }

    // The references a call takes first must be SINT32 items.
    std::optional<TQ2Error> ReferenceTypeError() const {
        // Maps the call and argument position to the error for a non-SINT32 reference; for
        // example, the second argument of CALLPLGPROC gives IMPL_08.
        if (FArgNumber == 0) {
            if (FCurrent == kwCALLSUB) return TQ2Error::IMPL_06;
            if (FCurrent == kwCALLOBJ || FCurrent == kwCALLOBJSUB) return TQ2Error::IMPL_07;
            if (FCurrent == kwCALLPLGPROC) return TQ2Error::IMPL_09;
        } else if (FArgNumber == 1) {
            if (FCurrent == kwCALLOBJSUB) return TQ2Error::IMPL_06;
            if (FCurrent == kwCALLPLGPROC) return TQ2Error::IMPL_08;
        }
        return std::nullopt;
    }

    const std::string& ItemName(int data) const {
        return FPool.SharedItem[size_t(data)].StringField0;
    }

    const TParserData& FTokens;
    TEngineLog& FLog;
    TObjectLayer& FLayer;
    TScriptLayer& FPool;
    TArgumentResolver FResolver;
    TBlockStack FBlocks;
    std::vector<size_t> FFunctionItems; // function number -> its item in the layer
    // -1 until the first function, so that function gets number 0.
    int32_t FCounter = -1;
    int32_t FArgNumber = 0;
    // The keyword of the last function created; -1 before any.
    int FCurrent = -1;
    // Never cleared here, so the resolver receives the latest literal with every later argument.
    std::optional<std::string> FPendingLiteral;
    bool FArrayMode = false;
    bool FArrayNamed = false;
    int FArrayItem = -1;
    std::string FArrayText;
};

} // namespace

void TImplementationCompiler::Compile(TObjectLayer& layer) {
    // Items appended before an exception stay in the layer; the error is logged without a
    // position.
    try {
        TLayerCompiler(FTokens, FLog, layer).Run();
    } catch (const std::exception&) {
        FLog.Error(TQ2Error::DECL_XX, {});
    }
}

} // namespace octaro::script

/*
 * Post-compile checks that only log errors and never change the pool. CheckDataNames scans every
 * shared data item except the literal-constant placeholders and reports names ending in a dot, a
 * missing structure, the pointer-with-array-element combination, names that read as numbers, and
 * repeated names. CheckLayers checks each layer's delimiter positions, reports sub and object
 * declarations inside a sub (SubIndex above 0), and requires each array index item to be SINT32.
 */
#include "LayerChecks.h"

#include "ScriptText.h"

#include <unordered_set>

namespace octaro::script {

namespace {

bool IsLiteralConstant(const std::string& name) {
    return name == IntConstName || name == FloatConstName || name == StringConstName;
}

// "SCRIPT.X1" reads as a number once its scope is left out
bool ReadsAsNumber(const std::string& name) {
    // Only the text after the first dot is tested, or the whole name when there is none;
    // "SCRIPT.12" is reported because "12" reads as an integer.
    const size_t dot = name.find('.');
    return ReadInteger(dot == std::string::npos ? name : name.substr(dot + 1)).has_value();
}

void CheckDelimiters(const TObjectLayer& layer, TEngineLog& log) {
    // An equal begin and end position gives OBJ_00; otherwise an end position of 0 gives OBJ_01.
    if (layer.BeginPos == layer.EndPos)
        log.Error(TQ2Error::OBJ_00, {});
    else if (layer.EndPos == 0)
        log.Error(TQ2Error::OBJ_01, {});
    // The two positions are checked separately, so a layer missing both logs OBJ_06 twice.
    if (layer.DeclarationPos == 0) log.Error(TQ2Error::OBJ_06, {});
    if (layer.ImplementationPos == 0) log.Error(TQ2Error::OBJ_06, {});
}

void CheckItem(const TObjectLayer& layer, const TObjectLayerItem& item, const TScriptLayer& pool,
               TEngineLog& log) {
    if (layer.SubIndex > 0 && item.ItemKind == ikSub)
        log.Error(TQ2Error::DECL_09, item.Position, item.StringField0);
    if (layer.SubIndex > 0 && item.ItemKind == ikObject)
        log.Error(TQ2Error::DECL_08_ObjectInSub, item.Position, item.StringField0);
    if (item.ItemKind == ikFunctArg && item.IntegerField3 >= 0) {
        // IntegerField3 of an argument item names the index item in the shared pool.
        const TObjectLayerItem& index = pool.SharedItem[size_t(item.IntegerField3)];
        if (TypeOf(uint16_t(index.IntegerField0)) != tcSINT32)
            log.Error(TQ2Error::IMPL_01, item.Position, index.StringField0);
    }
}

} // namespace

void CheckDataNames(const TScriptLayer& pool, TEngineLog& log) {
    std::unordered_set<std::string> seen;
    for (const TObjectLayerItem& item : pool.SharedItem) {
        const std::string& name = item.StringField0;
        if (IsLiteralConstant(name)) continue;
        const uint16_t structType = uint16_t(item.IntegerField0);
        if (!name.empty() && name.back() == '.') log.Error(TQ2Error::DECL_03, item.Position, name);
        if (StructureOf(structType) == stNone) log.Error(TQ2Error::DECL_04, item.Position, name);
        // Only bits under the 0xF0F0 mask are compared, so other bits in the word do not affect
        // this test.
        if ((structType & 0xF0F0) == (stPOINTER | ArrayElementBit))
            log.Error(TQ2Error::DECL_05, item.Position, name);
        if (ReadsAsNumber(name)) log.Error(TQ2Error::DECL_02, item.Position, name);
        // The first use of a name passes, and each later item with the same name logs DECL_01.
        if (!seen.insert(name).second) log.Error(TQ2Error::DECL_01, item.Position, name);
    }
}

void CheckLayers(const TScriptLayer& pool, TEngineLog& log) {
    for (const auto& layer : pool.ObjectLayers) {
        CheckDelimiters(*layer, log);
        for (const TObjectLayerItem& item : layer->ObjectItem)
            CheckItem(*layer, item, pool, log);
    }
}

} // namespace octaro::script

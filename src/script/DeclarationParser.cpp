/*
 * Builds object layers from the token list. ParseObject finds an object's tokens through the
 * directory and checks the depth and work limits. It then creates a layer with the names given by
 * the declaration that asked for it and declares the layer's standard items. Finally it hands the
 * tokens to TDeclarationSection, which may call ParseObject again for nested instances and subs.
 * FDepth counts how deeply those calls are nested. FWork adds up token spans and array elements
 * against a budget that grows with the token list. LoadExternal appends an external object's
 * tokens and indexes them, so later lookups find that object.
 */
#include "DeclarationParser.h"

#include "DeclarationSection.h"
#include "Quillet2.h"
#include "ScriptText.h"

#include <algorithm>
#include <exception>

namespace octaro::script {

TDeclarationParser::TDeclarationParser(TQuillet& engine, TParserData& tokens)
    : FEngine(engine), FTokens(tokens) {
    FDirectory.Index(FTokens, 0);
}

TObjectLayer* TDeclarationParser::ParseObject(const std::string& objName,
                                              const std::string& parentName, int32_t subIndex,
                                              int32_t objectIndex,
                                              const std::string& parentInstanceName,
                                              const std::string& instanceName,
                                              const TTextPosition& declaredAt) {
    const int begin = FDirectory.Begin(objName);
    if (begin < 0) return nullptr;
    // A instantiating B instantiating A parses forever otherwise
    if (FDepth >= MaxInstanceDepth) {
        FEngine.EngineLog().Error(TQ2Error::DECL_12, declaredAt, UpperCase(objName));
        return nullptr;
    }
    // The span runs from the head to the end token inclusive, or to the list's end when there is
    // none. It is charged at least MinLayerWork, so a 10-token object charges 256 per instance.
    const int end = FDirectory.EndAfter(objName, begin);
    const int64_t span = (end < 0 ? int64_t(FTokens.size()) : end + 1) - begin;
    if (!ChargeWork(std::max(span, MinLayerWork), UpperCase(objName), declaredAt)) return nullptr;

    TObjectLayer& layer = CreateLayer(begin, objName, parentName, subIndex, objectIndex,
                                      parentInstanceName, instanceName);
    ++FDepth;
    // A std::exception is logged and the half-built layer is still returned. FDepth is restored
    // either way.
    try {
        const int memSize = DeclareLayerItems(layer, FTokens[size_t(begin)].TextPos);
        TDeclarationSection(*this, layer, begin, memSize).Run();
    } catch (const std::exception&) {
        FEngine.EngineLog().Error(TQ2Error::DECL_XX, {});
    }
    --FDepth;
    return &layer;
}

TObjectLayer& TDeclarationParser::CreateLayer(int begin, const std::string& objName,
                                              const std::string& parentName, int32_t subIndex,
                                              int32_t objectIndex,
                                              const std::string& parentInstanceName,
                                              const std::string& instanceName) {
    TObjectLayer& layer = FEngine.ScriptLayer().AddLayer();
    layer.ObjName = UpperCase(objName);
    layer.ParentName = UpperCase(parentName);
    layer.InstanceName = UpperCase(instanceName);
    layer.ParentInstanceName = UpperCase(parentInstanceName);
    layer.SubIndex = subIndex;
    layer.ObjectIndex = objectIndex;
    layer.MainObject = SameText(objName, FEngine.MainObjectName);
    layer.BeginPos = FTokens[size_t(begin)].TextPos.CharPos;
    return layer;
}

// The items every layer starts with; returns the data index of its MEMSIZE item, or -1.
int TDeclarationParser::DeclareLayerItems(TObjectLayer& layer, const TTextPosition& position) {
    // The main object has no MEMSIZE item. The -1 tells the section's Finish to write nothing.
    if (layer.MainObject) {
        FEngine.PrepareVariables();
        return -1;
    }
    // For example, parent instance "MAIN" and instance "M1" give "MAIN.M1.MEMSIZE". It holds 0
    // until Finish writes the layer's data size.
    const std::string self = layer.ParentInstanceName + "." + layer.InstanceName;
    const int memSize = layer.DeclareData(self + ".MEMSIZE", ConstSint32, position, 0);
    // A sub's item holds its sub index. An object instance's self item holds its object index.
    if (layer.SubIndex > 0) {
        layer.DeclareData(layer.InstanceName, ConstSint32, position, layer.SubIndex);
        // two instances of one object share the reference by the object's own name
        if (!FEngine.ScriptLayer().DataExists(layer.ObjName))
            layer.DeclareData(layer.ObjName, ConstSint32, position, layer.SubIndex);
    } else {
        layer.DeclareData(self, ConstSint32, position, layer.ObjectIndex);
    }
    return memSize;
}

bool TDeclarationParser::LoadExternal(const std::string& objName, const TTextPosition& declaredAt) {
    const std::string path = FExternals.Find(FEngine.ExtDir(), objName);
    if (path.empty()) {
        FEngine.EngineLog().Error(TQ2Error::DECL_11, declaredAt, UpperCase(objName),
                                  FEngine.ExtDir());
        return false;
    }
    // Each path is parsed only once. Indexing starts at the old list size, so only the appended
    // tokens are added to the directory.
    if (FExternals.FirstAppend(path)) {
        const size_t before = FTokens.size();
        FEngine.Parser().ParseFile(path, FTokens);
        FDirectory.Index(FTokens, before);
    }
    return true;
}

bool TDeclarationParser::ChargeWork(int64_t work, const std::string& name,
                                    const TTextPosition& position) {
    FWork += work;
    // The budget is the token count plus ExtraDeclarationWork, so loading externals raises it.
    // Once it is spent, the error is logged on the first call only, but every later call still
    // returns false.
    if (FWork <= int64_t(FTokens.size()) + ExtraDeclarationWork) return true;
    if (!FWorkReported) FEngine.EngineLog().Error(TQ2Error::DECL_13, position, name);
    FWorkReported = true;
    return false;
}

} // namespace octaro::script

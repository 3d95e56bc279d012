/*
 * Loads plug-in libraries with dlopen, creates one object per library through its exported create
 * procedure, and records that object's methods in a table keyed by handle and method index. A
 * handle is the object's place in the object list plus ObjectHandleBase, so Instance can check it
 * by range before indexing. Each plug-in is given this TPlugins as its engine value, which the
 * host callback casts back to reach OnHostCallback. DestroyObjects runs each object's destroy
 * procedure and empties both tables.
 */
#include "Plugins.h"

#include "Runtime.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

extern "C" {
// The callback every plug-in gets; nothing may unwind into the library's frames.
static void QuilletHostCallbackEntry(QuilletEngine engine, int32_t reason, int32_t sender) {
    // The engine value is the `this` that Load passed to the create procedure.
    auto* plugins = static_cast<octaro::script::TPlugins*>(engine);
    try {
        if (plugins && plugins->OnHostCallback) plugins->OnHostCallback(reason, sender);
    } catch (...) {
    }
}
}

namespace octaro::script {

std::string TPlugins::PathOf(const std::string& dir, const std::string& file) {
    return dir.empty() ? file : dir + "/" + file;
}

TPlugLoad TPlugins::Load(const std::string& dir, const std::string& file, int32_t& handle) {
    std::error_code error;
    // An empty `dir` refuses the load even though PathOf would accept it; the error_code overload
    // turns a filesystem failure into NotFound instead of an exception.
    if (dir.empty() || !std::filesystem::exists(PathOf(dir, file), error))
        return TPlugLoad::NotFound;
    // libraries stay loaded: their objects' code must outlive every call into it
    void* module = dlopen(PathOf(dir, file).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return TPlugLoad::NotLoadable;
    const auto create =
        reinterpret_cast<QuilletCreateLibProc>(dlsym(module, QUILLET_CREATE_LIB_EXPORT));
    if (!create) return TPlugLoad::NotLoadable;

    TPlugObject object;
    object.Module = module;
    create(this, DockerHandle, &QuilletHostCallbackEntry, &object.Instance, &object.Enumerator,
           &object.Destroy);
    // A library that sets no instance gives NotLoadable with nothing listed.
    if (!object.Instance) return TPlugLoad::NotLoadable;
    // listed before anything else can fail, so a reset destroys it
    handle = ObjectHandleBase + int32_t(FObjects.size());
    FObjects.push_back(object);
    // When enumeration fails, the object stays listed with `handle` set, together with any methods
    // found before the failure.
    const bool enumerated = object.Enumerator.Proc && Enumerate(object, handle);
    return enumerated ? TPlugLoad::Loaded : TPlugLoad::NotLoadable;
}

bool TPlugins::Enumerate(const TPlugObject& object, int32_t handle) {
    // Indexes run 0 to MaxMethods inclusive, so an enumerator still reporting a method at
    // MaxMethods yields false after 4097 calls.
    for (int32_t index = 0; index <= MaxMethods; ++index) {
        QuilletMethodInfo info{nullptr, 0};
        object.Enumerator.Proc(&info, object.Enumerator.EnumData, index);
        if (!info.Proc) return true;
        // A signature code outside the table gets ArgTotal 0, the same as a code without a form.
        const bool known = info.Signature >= 0 && size_t(info.Signature) < SignatureCount;
        FMethods.push_back({handle, info.Proc, index, info.Signature,
                            known ? SignatureTable[size_t(info.Signature)] : uint8_t(0)});
    }
    return false;
}

const TPlugMethod* TPlugins::FindMethod(int32_t handle, int32_t methodIndex) const {
    // A linear search that returns the first entry matching both handle and index.
    for (const TPlugMethod& m : FMethods)
        if (m.Handle == handle && m.MethodIndex == methodIndex) return &m;
    return nullptr;
}

void* TPlugins::Instance(int32_t handle) const {
    // The subtraction runs in 64 bits so it cannot overflow: ObjectHandleBase + 2 gives index 2,
    // and any handle below the base gives a negative index.
    const int64_t i = int64_t(handle) - ObjectHandleBase;
    if (i < 0 || i >= int64_t(FObjects.size())) [[unlikely]]
        ThrowFault("Plug-in object handle not valid");
    return FObjects[size_t(i)].Instance;
}

void TPlugins::DestroyObjects() {
    FMethods.clear();
    PendingFault = nullptr;
    // taken out first: a destructor that calls back finds no objects left
    std::vector<TPlugObject> objects;
    objects.swap(FObjects);
    for (const TPlugObject& object : objects)
        if (object.Instance && object.Destroy) object.Destroy(object.Instance);
}

} // namespace octaro::script

// Plug-in objects. Scripts hold them as small-integer handles: a host address never reaches a
// script, and a dead handle is refused rather than followed.
#pragma once

#include "QuilletPlugin.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace octaro::script {

inline constexpr size_t SignatureCount = 146;

// Per signature code: the script values after the handle and the method index, plus 1; 0 for a
// code without a form. Codes 28 and 48 count 10 but have no call class.
inline constexpr std::array<uint8_t, SignatureCount> SignatureTable = [] {
    std::array<uint8_t, SignatureCount> t{};
    for (int n = 0; n <= 8; ++n)
        t[size_t(n)] = uint8_t(n + 1);
    for (int n = 0; n <= 7; ++n)
        t[size_t(20 + n)] = t[size_t(40 + n)] = uint8_t(n + 2);
    t[28] = t[48] = 10;
    for (int n = 0; n <= 4; ++n) {
        t[size_t(60 + n)] = uint8_t(n + 2);
        t[size_t(80 + n)] = t[size_t(100 + n)] = t[size_t(120 + n)] = uint8_t(n + 3);
        t[size_t(141 + n)] = uint8_t(n + 3);
    }
    t[140] = 2;
    return t;
}();

struct TPlugMethod {
    int32_t Handle = 0; // the object's handle
    QuilletMethod Proc = nullptr;
    int32_t MethodIndex = 0;
    int32_t Signature = 0;
    uint8_t ArgTotal = 0;
};

enum class TPlugLoad { Loaded, NotFound, NotLoadable };

class TPlugins {
public:
    // Object handles start here, far above the host's dispatcher handle.
    static constexpr int32_t ObjectHandleBase = 0x1000;
    // an enumerator that never ends would hang the link
    static constexpr int32_t MaxMethods = 4096;

    TPlugins() = default;
    ~TPlugins() { DestroyObjects(); }
    TPlugins(const TPlugins&) = delete;
    TPlugins& operator=(const TPlugins&) = delete;

    intptr_t DockerHandle = 0;
    // What a plug-in's host callback runs.
    std::function<void(int32_t reason, int32_t sender)> OnHostCallback;

    // The library's path in `dir`: empty `dir` is no folder at all.
    static std::string PathOf(const std::string& dir, const std::string& file);
    // Loads `file` from `dir`, creates one object and enumerates its methods; `handle` then
    // names the object. Whether the script may name that file is the host's to say first.
    TPlugLoad Load(const std::string& dir, const std::string& file, int32_t& handle);

    const TPlugMethod* FindMethod(int32_t handle, int32_t methodIndex) const;
    // The object behind `handle`; a run fault when no live object has it.
    void* Instance(int32_t handle) const;
    size_t ObjectCount() const { return FObjects.size(); }
    const std::vector<TPlugMethod>& Methods() const { return FMethods; }

    // Destroys every object once and empties the object list and the method table.
    void DestroyObjects();

    // A fault that ended a run started by a host callback. It ends the run the callback came
    // from too, once the plug-in's method has returned: a fault cannot travel through the
    // library's own frames.
    std::exception_ptr PendingFault;
    void RethrowPendingFault() {
        if (PendingFault) std::rethrow_exception(std::exchange(PendingFault, nullptr));
    }

private:
    struct TPlugObject {
        void* Instance = nullptr;
        void* Module = nullptr;
        QuilletEnumerator Enumerator{};
        QuilletDestroyProc Destroy = nullptr;
    };
    bool Enumerate(const TPlugObject& object, int32_t handle);

    std::vector<TPlugObject> FObjects;
    std::vector<TPlugMethod> FMethods;
};

} // namespace octaro::script

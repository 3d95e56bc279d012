// The calls of plug-in methods and host procedures (CALLPLGPROC, CALLHOSTPROC). The link picks
// the class by the method's signature code and tells it what to call.
#pragma once

#include "Plugins.h"
#include "Runtime.h"

#include <span>

namespace octaro::script {

class TQuillet;
class TScriptHost;

// What a call object calls: a plug-in method of the object its handle names, or the host's
// operation dispatcher (which takes integers only).
struct TPlugTarget {
    TPlugins* Plugins = nullptr;
    QuilletMethod Proc = nullptr;
    TScriptHost* Host = nullptr;
    TQuillet* Engine = nullptr; // the engine the host serves
};

// Args: the handle, the method index (a placeholder for a host call), the parameters, then the
// result's destination. The link sizes Args to the script's arguments.
class TCallPlgProc : public TFunction {
public:
    TCallPlgProc() : TFunction(fkPlain, 0) {}

    // Whether arguments of these structure-and-type words suit the layout: integer parameters
    // numeric, string parameters STRING, a destination of the result's kind and not constant.
    virtual bool Fits(std::span<const uint16_t> words) const = 0;

    TPlugTarget Target;
};

// The calls that pass or return strings.
class TCallPlgProcStr : public TCallPlgProc {};

} // namespace octaro::script

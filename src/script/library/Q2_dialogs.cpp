// SHOWSTR, MODALSHOWSTR, OPENDIALOG, SAVEDIALOG, SELECTDIR and INPUTQUERY: the run waits while the
// host asks the user. Without a host nothing is asked and every output keeps its value.
#include "RuntimeFunction.h"
#include "ScriptHost.h"
#include "Text.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace octaro::script {

namespace text {

namespace {

template <uint8_t A>
class TShowStr final : public TRuntimeFunction {
public:
    TShowStr() : TRuntimeFunction(fkPlain, 1) {}
    void Execute() override {
        if (TScriptHost* host = Runtime->Host) host->ShowStr(TextOf<A>(Args[0]));
    }
};

class TModalShowStr final : public TRuntimeFunction {
public:
    TModalShowStr() : TRuntimeFunction(fkPlain, 3) {}
    void Execute() override {
        TScriptHost* host = Runtime->Host;
        if (!host) return;
        const int32_t style = Get<tcSINT32>(Args[0]);
        Put<tcSINT32>(Args[2], host->ModalShowStr(style, StringAt<tcSTRING>(Args[1])));
    }
};

struct TOpen {
    static std::optional<std::string> Ask(TScriptHost& host, const std::string&) {
        return host.OpenDialog();
    }
};
struct TSave {
    static std::optional<std::string> Ask(TScriptHost& host, const std::string&) {
        return host.SaveDialog();
    }
};
struct TSelect {
    static std::optional<std::string> Ask(TScriptHost& host, const std::string& start) {
        return host.SelectDir(start);
    }
};

// A := the chosen path and B := 1, or B := 0 and A unchanged when the user cancels.
template <class Dialog, uint8_t B>
class TPathDialog final : public TRuntimeFunction {
public:
    TPathDialog() : TRuntimeFunction(fkPlain, 2) {}
    void Execute() override {
        TScriptHost* host = Runtime->Host;
        if (!host) return;
        std::string& path = StringAt<tcSTRING>(Args[0]);
        auto chosen = Dialog::Ask(*host, path);
        if (chosen) path = std::move(*chosen);
        Put<B>(Args[1], TValue<B>(chosen ? 1 : 0));
    }
};

// The prompt A and the value B, which takes the text entered; C := 1 when confirmed.
template <uint8_t C>
class TInputQuery final : public TRuntimeFunction {
public:
    TInputQuery() : TRuntimeFunction(fkPlain, 3) {}
    void Execute() override {
        TScriptHost* host = Runtime->Host;
        if (!host) return;
        std::string& value = StringAt<tcSTRING>(Args[1]);
        auto typed = host->InputQuery(StringAt<tcSTRING>(Args[0]), value);
        if (typed) value = std::move(*typed);
        Put<C>(Args[2], TValue<C>(typed ? 1 : 0));
    }
};

template <class Dialog>
void AddPathDialog(TFamilyRegistry& r, int keyword, const char* family) {
    static constexpr std::array<TMemberEntry, 2> table{
        Member<TPathDialog<Dialog, tcUINT8>, tcSTRING, tcUINT8>(),
        Member<TPathDialog<Dialog, tcSINT32>, tcSTRING, tcSINT32>()};
    r.AddTable(keyword, family, table);
}

} // namespace

void RegisterDialogs(TFamilyRegistry& r) {
    r.Add(kwSHOWSTR, "7", "TShowStr", &Make<TShowStr<tcCHAR>>);
    r.Add(kwSHOWSTR, "8", "TShowStr", &Make<TShowStr<tcSTRING>>);
    r.Add(kwMODALSHOWSTR, "585", "TModalShowStr", &Make<TModalShowStr>);
    AddPathDialog<TOpen>(r, kwOPENDIALOG, "TOpenDialog");
    AddPathDialog<TSave>(r, kwSAVEDIALOG, "TSaveDialog");
    AddPathDialog<TSelect>(r, kwSELECTDIR, "TSelectDir");
    r.Add(kwINPUTQUERY, "880", "TInputQuery", &Make<TInputQuery<tcUINT8>>);
    r.Add(kwINPUTQUERY, "885", "TInputQuery", &Make<TInputQuery<tcSINT32>>);
}

} // namespace text

} // namespace octaro::script

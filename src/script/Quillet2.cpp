/*
 * Compiles a script and runs it. Parse clears everything, lexes the text, declares the main object
 * from the tokens, then compiles each object layer and checks names and layers; its result is
 * whether the log counted no error. Link needs a successful Parse, and it builds the run-time
 * tables before PrepareRun. RunMain runs the main list and keeps any fault; only the outermost of
 * nested runs reports the fault to the host. HostCallback is how plug-ins re-enter: it writes the
 * reason and the sender into the predefined items, then runs the main list.
 */
#include "Quillet2.h"

#include "DeclarationParser.h"
#include "ImplementationCompiler.h"
#include "LayerChecks.h"
#include "Linker.h"
#include "RunPreparation.h"
#include "library/TypeAccess.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <exception>

namespace octaro::script {

namespace {

// Only FLOAT32 items take Float as their start value; PrepareVariables starts every other item at
// integer 0.
struct TPredefinedItem {
    const char* Name;
    uint16_t StructType;
    float Float; // FLOAT32 items only
};

// SCRIPT.ZERO must come first: the binding of plain arguments relies on data index 0.
constexpr std::array<TPredefinedItem, 8> PredefinedItems{{
    {"ZERO", stCONST | tcSINT32, 0},
    {"PI", stCONST | tcFLOAT32, 3.14159274f},
    {"DOUBLEPI", stCONST | tcFLOAT32, 6.28318548f},
    {"HALFPI", stCONST | tcFLOAT32, 1.57079637f},
    {"CALLREASON", stVAR | tcSINT32, 0},
    {"CALLSENDER", stVAR | tcSINT32, 0},
    {"OBJECTINDEX", stCONST | tcSINT32, 0},
    {"SUBINDEX", stCONST | tcSINT32, 0},
}};

// Prints the word as unsigned hex, so stVAR | tcSINT32 shows as 0x2005 and a negative word shows
// its two's-complement bits.
std::string HexWord(int32_t word) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", unsigned(word));
    return text;
}

} // namespace

TQuillet::TQuillet(TScriptHost* host) : FHost(host) {
    // Builds the log line only when new-data logging is on, which saves formatting each
    // declaration when it is off.
    FScriptLayer.OnDeclared = [this](int index) {
        if (!FLog.Logs(lcNewData)) return;
        const TObjectLayerItem& item = FScriptLayer.SharedItem[size_t(index)];
        FLog.Write(lcNewData, item.Position, "new data", item.StringField0,
                   HexWord(item.IntegerField0));
    };
    FLog.Host = host;
    FRuntime.Engine = this;
    FRuntime.Host = host;
    FRuntime.Plugins.OnHostCallback = [this](int32_t reason, int32_t sender) {
        HostCallback(reason, sender);
    };
    // Reset sets the same starting state that every later Parse begins from.
    Reset();
}

TQuillet::~TQuillet() {
    // Set before the runtime is cleared, so a plug-in that calls back during teardown gets false
    // from HostCallback and starts no run.
    FDestroying = true;
    FRuntime.Clear();
}

void TQuillet::Reset() {
    FParsed = false;
    FLinked = false;
    FFault.reset();
    // the functions point into the data table: they go first
    FRuntime.Clear();
    // A clock seed gives the generators a different sequence after each reset.
    FRuntime.Generators.Reseed(
        uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
    FScriptLayer.Clear();
    FLog.Reset();
    FTokens.clear();
    // Leaves the scope sign enabled even when a Parse threw partway through.
    FParser.SetTokenDisabled(tkScope, false);
}

bool TQuillet::Parse(const std::string& text) {
    Reset();
    try {
        // names and numbers keep their dots
        FParser.SetTokenDisabled(tkScope, true);
        FParser.ParseText(text, FTokens);
        TDeclarationParser(*this, FTokens)
            .ParseObject(MainObjectName, MainObjectName, 0, 0, MainObjectName, MainObjectName, {});
        FParser.SetTokenDisabled(tkScope, false);
        LogTokens();
        TImplementationCompiler compiler(FTokens, FLog);
        for (const auto& layer : FScriptLayer.ObjectLayers)
            compiler.Compile(*layer);
        CheckDataNames(FScriptLayer, FLog);
        CheckLayers(FScriptLayer, FLog);
    } catch (const std::exception&) {
        // Restored here too, or a throw would leave dots unlexed for the next use of the parser.
        FParser.SetTokenDisabled(tkScope, false);
        // Any exception becomes one logged error, so the error count turns FParsed false.
        FLog.Error(TQ2Error::DECL_XX, {});
    }
    FParsed = FLog.ErrorCount() == 0;
    return FParsed;
}

bool TQuillet::Compile(const std::string& text) {
    return Parse(text) && Link();
}

bool TQuillet::Link() {
    FRuntime.Plugins.DockerHandle = DockerHandle;
    // Without a successful Parse this is false and LinkScript is not called.
    FLinked = FParsed && LinkScript(FScriptLayer, FLog, FRuntime);
    if (FLinked) PrepareRun(FRuntime);
    return FLinked;
}

bool TQuillet::RunMain() {
    FFault.reset();
    if (!FLinked) return false;
    const TNesting running(FRunning);
    try {
        FRuntime.Run(0, 0);
        return true;
    } catch (const TScriptFault& fault) {
        FFault = fault;
    }
    // a nested run's fault ends the run around it too, which reports it
    if (FHost && FRunning == 1) FHost->RunFault(*FFault);
    return false;
}

bool TQuillet::HostCallback(int32_t reason, int32_t sender) {
    auto& table = FRuntime.DataTable;
    // a text without the main object has no predefined items to write
    if (FDestroying || !FLinked || table.size() < 8) return false;
    Put<tcSINT32>(TArgRef{&table[4], &table[0]}, reason); // SCRIPT.CALLREASON
    Put<tcSINT32>(TArgRef{&table[5], &table[0]}, sender); // SCRIPT.CALLSENDER
    const bool done = RunMain();
    // a fault ends every run it is nested in, as it would without a plug-in between them
    if (!done && FRunning > 0 && FFault)
        FRuntime.Plugins.PendingFault = std::make_exception_ptr(*FFault);
    return done;
}

int TQuillet::DeclareHostVariable(const std::string& name, uint16_t structType,
                                  const TInitialValue& initialValue) {
    return FScriptLayer.DeclareData(name, structType, {}, initialValue);
}

void TQuillet::PrepareVariables() {
    // Declared in array order, so their data indices follow the order of PredefinedItems, with the
    // main object's name as prefix, e.g. "SCRIPT.PI".
    for (const TPredefinedItem& item : PredefinedItems) {
        const TInitialValue value = TypeOf(item.StructType) == tcFLOAT32
                                        ? TInitialValue(item.Float)
                                        : TInitialValue(int32_t(0));
        DeclareHostVariable(MainObjectName + "." + item.Name, item.StructType, value);
    }
    // The host's own items are declared after the predefined ones and take the indices that follow
    // them.
    if (FHost) FHost->PrepareVariables(*this);
}

void TQuillet::LogTokens() {
    if (!FLog.Logs(lcTokens)) return;
    // Each line shows the role name from the token table and the data text read before that token.
    for (size_t i = 0; i < FTokens.size(); ++i) {
        const TTokenWords t = FTokens[i];
        FLog.Write(lcTokens, t.TextPos, "token", FParser.Tokens()[size_t(t.TokenWord)].Name,
                   t.Text);
    }
}

} // namespace octaro::script

/*
 * Connects the script engine to the terminal. Faults, breaks and unknown operations become lines
 * on the error stream, file access goes through the files root when one is set, and the document's
 * position serves as the caret.
 */
#include "CommandLineHost.h"

#include "Quillet2.h"
#include "StateStream.h"

#include <ostream>

namespace octaro::quillet {

using namespace octaro::script;

void TCommandLineHost::PrepareVariables(TQuillet& engine) {
    // the main object declares the predefined items and then these, before any of its own
    TDocumentScriptHost::PrepareVariables(engine);
    // Counted after the base class has declared its items; RunScript starts a dump without
    // --dump-all at this index.
    FFirstScriptItem = engine.ScriptLayer().SharedItem.size();
}

void TCommandLineHost::WriteRunVariables(TQuillet& engine) {
    WriteDocumentVariables(engine);
    if (JournalByDefault && FDocument && !engine.Runtime().DataTable.empty())
        engine.SetIntegerItem(Items()[hvCREATEUNDO], 1);
}

bool TCommandLineHost::DebugBreak(TQuillet& engine, int object, int sub, int position) {
    FErr << "quillet: " << BreakText(engine, object, sub, position) << '\n';
    return false;
}

void TCommandLineHost::RunFault(const TScriptFault& fault) {
    FErr << "quillet: " << FaultText(fault) << '\n';
}

bool TCommandLineHost::FileAllowed(TFileUse use, const std::string& name) const {
    // Plug-ins are judged by their name alone, whatever the files root; other uses pass when no
    // root is set or the root resolves the name.
    if (use == TFileUse::fuPlugin) return NameStaysInFolder(name);
    return !FFilesRoot || FFilesRoot->Resolve(name).has_value();
}

std::string TCommandLineHost::FilePath(const std::string& name) const {
    // Without a root the name stays as given; with one, a name it cannot resolve becomes an empty
    // path.
    return FFilesRoot ? FFilesRoot->Resolve(name).value_or(std::string()) : name;
}

int64_t TCommandLineHost::Caret() {
    return FDocument->GetPos();
}

void TCommandLineHost::NoDocument() {
    ThrowFault("No document to operate on");
}

void TCommandLineHost::UnknownOperation(const std::string& message) {
    FErr << "quillet: " << message << '\n';
}

} // namespace octaro::quillet

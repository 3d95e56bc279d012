// The part of a host that is the same wherever scripts run against a document: declaring the
// SCRIPT.* items, filling the document's ones before a run, and carrying out the operation
// dispatcher on the document's stream. Where the document, the caret and the selection come from
// is the derived host's.
#pragma once

#include "HostVariables.h"
#include "ScriptHost.h"

#include <cstdint>
#include <optional>
#include <string>

namespace octaro {
class TStateStream;
}

namespace octaro::script {

// The dispatcher's operation codes, as SCRIPT.OP_SEEK ... SCRIPT.OP_SELECT hold them.
enum TDocumentOperation : uint8_t {
    doSeek,
    doRead,
    doWrite,
    doOverwrite,
    doInsert,
    doDelete,
    doSelect,
};

// The message for an operation code the dispatcher does not know; `value` as the script passed it.
std::string UnknownOperationText(int32_t value);

class TDocumentScriptHost : public TScriptHost {
public:
    struct TSelection {
        int64_t Start = 0;
        int32_t Count = 0;
    };

    void PrepareVariables(TQuillet& engine) override;
    // The operation is the first value with its low 7 bits kept: a UINT8 constant travels with
    // the three bytes behind it.
    void Dispatch(TQuillet& engine, std::span<const int32_t> values) override;

    // Writes the current document's size, caret, selection, alias and kind into the host items
    // of a linked script; nothing without a document.
    void WriteDocumentVariables(TQuillet& engine);
    // Why a script may not run on the current document: the host items are 32-bit signed, and a
    // size, caret or selection beyond them would send the script to another offset than the one
    // the user sees. Nothing when it may run, or when there is no document.
    std::optional<std::string> OutOfReach();

private:
    static int32_t DocumentFileHandle(TQuillet& engine, const TStateStream& stream);

protected:
    // The document scripts operate on; null for none.
    virtual TStateStream* Document() = 0;
    virtual int64_t Caret() = 0;
    virtual TSelection Selection() = 0;
    virtual void Select(TSelection selection) = 0;
    // A dispatcher call while there is no document.
    virtual void NoDocument() = 0;
    virtual void UnknownOperation(const std::string& message) = 0;
    // After every dispatcher call, whatever it did.
    virtual void OperationDone() {}

    const THostItems& Items() const { return FItems; }

private:
    void Operate(TQuillet& engine, TStateStream& stream, int32_t value);
    void Read(TQuillet& engine, TStateStream& stream);

    THostItems FItems{};
};

} // namespace octaro::script

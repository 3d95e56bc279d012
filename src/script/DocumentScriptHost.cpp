#include "DocumentScriptHost.h"

#include "Quillet2.h"
#include "StateStream.h"
#include "library/Handles.h"

#include <algorithm>
#include <cstdio>

namespace octaro::script {

std::string UnknownOperationText(int32_t value) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08X", uint32_t(value));
    return std::string("the script dispatcher does not implements this operation. (0x") + hex +
           "). Check the second argument in the CALLHOSTPROC() functions";
}

void TDocumentScriptHost::PrepareVariables(TQuillet& engine) {
    FItems = DeclareHostVariables(engine);
}

// A file document's file, as a handle of the engine's file table that the file keywords take; 0
// for a document without a file of its own. The handle is a second one on the same open file,
// so a script that closes it leaves the document's own alone.
int32_t TDocumentScriptHost::DocumentFileHandle(TQuillet& engine, const TStateStream& stream) {
    const int32_t descriptor = stream.ScriptStreamHandle();
    if (descriptor <= 0) return 0;
    auto file = std::make_unique<TScriptFile>();
    file->File = TFile::Duplicate(descriptor);
    if (!file->File.IsValid()) return 0;
    return engine.Handles().Files.Add(std::move(file));
}

std::optional<std::string> TDocumentScriptHost::OutOfReach() {
    TStateStream* stream = Document();
    if (!stream) return std::nullopt;
    const TSelection selection = Selection();
    const int64_t furthest = std::max(
        {stream->GetSize(), Caret(), selection.Start, selection.Start + int64_t(selection.Count)});
    if (furthest <= INT32_MAX) return std::nullopt;
    return "scripts reach the first 2 GiB of a document only, and this document's size, caret or "
           "selection lies beyond them";
}

void TDocumentScriptHost::WriteDocumentVariables(TQuillet& engine) {
    TStateStream* stream = Document();
    // a text without a main object declares no items at all
    if (!stream || engine.Runtime().DataTable.empty()) return;
    // the items are 32 bits wide: larger values keep their low 32 bits
    const TSelection selection = Selection();
    engine.SetIntegerItem(FItems[hvSELSTART], int32_t(selection.Start));
    engine.SetIntegerItem(FItems[hvSELCOUNT], selection.Count);
    engine.SetIntegerItem(FItems[hvSIZE], int32_t(stream->GetSize()));
    engine.SetIntegerItem(FItems[hvPOSITION], int32_t(Caret()));
    engine.SetStringItem(FItems[hvDOCALIAS], stream->FileName);
    engine.SetIntegerItem(FItems[hvSTREAMTYPE], stream->ScriptStreamType());
    engine.SetIntegerItem(FItems[hvID_STREAMHANDLE], DocumentFileHandle(engine, *stream));
}

void TDocumentScriptHost::Dispatch(TQuillet& engine, std::span<const int32_t> values) {
    TStateStream* stream = Document();
    if (!stream) {
        NoDocument();
    } else if (values.empty()) {
        ThrowFault("No operation for the dispatcher");
    } else {
        Operate(engine, *stream, values[0]);
    }
    OperationDone();
}

void TDocumentScriptHost::Operate(TQuillet& engine, TStateStream& stream, int32_t value) {
    const auto item = [&](THostVariable v) { return engine.IntegerItem(FItems[v]); };
    const bool journal = item(hvCREATEUNDO) != 0;
    const int32_t size = item(hvDATASIZE);
    // the script's own bytes for the edits that take some
    const auto source = [&] { return engine.ScriptBytes(uint32_t(item(hvDATAADDRESS)), size); };
    // the oldest row of a journal cannot be undone: an empty one first takes the position as its
    // base, so that a script's first journalled change can be
    const int op = value & 0x7F;
    const bool edits = op == doSeek || op == doOverwrite || op == doInsert || op == doDelete;
    if (journal && edits && stream.UndoList().Count() == 0) stream.SeekState(0, soCurrent, true);
    switch (op) {
    case doSeek:
        stream.SeekState(item(hvPOSITION), soBeginning, journal);
        break;
    case doRead:
        Read(engine, stream);
        break;
    case doWrite:
        stream.Write(source(), size);
        break;
    case doOverwrite:
        stream.Overwrite(source(), size, journal);
        break;
    case doInsert:
        stream.Insert(source(), size, journal);
        break;
    case doDelete:
        stream.Delete(size, journal);
        break;
    case doSelect:
        Select({item(hvSELSTART), item(hvSELCOUNT)});
        break;
    default:
        UnknownOperation(UnknownOperationText(value));
    }
}

// A fresh block of SCRIPT.DATASIZE bytes, filled from the position on; the position moves past
// what was read, as a stream read moves it.
void TDocumentScriptHost::Read(TQuillet& engine, TStateStream& stream) {
    uint8_t* bytes = nullptr;
    const int32_t size = engine.IntegerItem(FItems[hvDATASIZE]);
    const uint32_t address = engine.HandOutBlock(size, bytes);
    const int64_t at = stream.GetPos();
    const int64_t read = stream.ReadAt(at, bytes, size);
    stream.SetPos(at + read);
    engine.SetIntegerItem(FItems[hvDATAADDRESS], int32_t(address));
    engine.SetIntegerItem(FItems[hvDATASIZE], int32_t(read));
}

} // namespace octaro::script

// STREAMCREATE, STREAMCLOSE, STREAMSIZESET, STREAMADDRESSGET, STREAMLOADFROMFILE and
// STREAMSAVETOFILE.
#include "FamilyRegistry.h"
#include "HandleFunctions.h"
#include "RuntimeFunction.h"
#include "TypeAccess.h"

#include <cerrno>

namespace octaro::script {

namespace {

// Builds a message of the form: what "name". followed by the system's text for the error, then
// raises it as a script fault; it never returns.
[[noreturn]] void FileFault(const char* what, const std::string& name, int error) {
    ThrowFault((std::string(what) + " \"" + name + "\". " + FileErrorText(error)).c_str());
}

// The whole file in place of the content; the position goes back to the start.
void Load(TRuntime& runtime, TMemoryStream& stream, const std::string& name) {
    const auto path = runtime.FilePath(TFileUse::fuRead, name);
    // A name the runtime refuses for reading yields no path, and is reported with EACCES as if
    // access were denied.
    if (!path) FileFault("Cannot open file", name, EACCES);
    int error = 0;
    const TFile file =
        TFile::Open(*path, GENERIC_READ, FILE_SHARE_READ, TDisposition::OpenExisting, &error);
    if (!file.IsValid()) FileFault("Cannot open file", name, error);
    const int64_t size = file.Size();
    // A negative size or one above INT32_MAX is refused before any buffer is sized.
    if (size < 0 || size > INT32_MAX) ThrowFault("Stream read error");
    std::string bytes(size_t(size), '\0');
    // A short read is a fault. Because Bytes is replaced only after a full read, the stream then
    // keeps its old content.
    if (file.ReadAt(0, bytes.data(), bytes.size()) != size) ThrowFault("Stream read error");
    // Position is reset even if the stream was positioned past the new end.
    stream.Bytes = std::move(bytes);
    stream.Position = 0;
}

void Save(TRuntime& runtime, const TMemoryStream& stream, const std::string& name) {
    const auto path = runtime.FilePath(TFileUse::fuWrite, name);
    if (!path) FileFault("Cannot create file", name, EACCES);
    int error = 0;
    // CreateAlways replaces any existing file, and share mode 0 keeps others from opening it
    // during the write.
    const TFile file = TFile::Open(*path, GENERIC_WRITE, 0, TDisposition::CreateAlways, &error);
    if (!file.IsValid()) FileFault("Cannot create file", name, error);
    // A partial write is a fault, though the file stays created with whatever was written.
    if (file.WriteAt(0, stream.Bytes.data(), stream.Bytes.size()) != stream.Size())
        ThrowFault("Stream write error");
}

template <uint8_t B>
class TStreamSizeSet final : public TRuntimeFunction {
public:
    TStreamSizeSet() : TRuntimeFunction(fkPlain, 2) {}
    void Execute() override {
        // The SINT32 in the first argument is the handle; Stream looks up the stream it names.
        TMemoryStream& stream = Runtime->Handles.Stream(Get<tcSINT32>(Args[0]));
        // B is UINT32 or SINT32, per the "54" and "55" registrations. Widening through int64 keeps
        // a UINT32 size above INT32_MAX positive.
        stream.SetSize(int64_t(Get<B>(Args[1])));
    }
};

// The stream's bytes as a block of script memory, valid until their size next changes.
class TStreamAddressGet final : public TRuntimeFunction {
public:
    TStreamAddressGet() : TRuntimeFunction(fkPlain, 2) {}
    void Execute() override {
        TMemoryStream& stream = Runtime->Handles.Stream(Get<tcSINT32>(Args[0]));
        // The script address of the byte buffer is stored as a SINT32. Any later change to Bytes
        // can move the buffer and leave this address stale.
        Put<tcSINT32>(Args[1], int32_t(Runtime->AddressOfString(stream.Bytes)));
    }
};

template <bool Saving>
class TStreamFile final : public TRuntimeFunction {
public:
    TStreamFile() : TRuntimeFunction(fkPlain, 2) {}
    void Execute() override {
        TMemoryStream& stream = Runtime->Handles.Stream(Get<tcSINT32>(Args[0]));
        if constexpr (Saving)
            Save(*Runtime, stream, StringAt<tcSTRING>(Args[1]));
        else
            Load(*Runtime, stream, StringAt<tcSTRING>(Args[1]));
    }
};

} // namespace

void RegisterStreams(TFamilyRegistry& r) {
    // In these digit strings 5 marks a SINT32 handle, 4 a UINT32 and 8 a STRING, as the argument
    // types of the members below show.
    r.Add(kwSTREAMCREATE, "5", "TStreamCreate", "",
          &Make<THandleCreate<TMemoryStream, &TScriptHandles::Streams>>);
    r.Add(kwSTREAMCLOSE, "5", "TStreamClose", "",
          &Make<THandleFree<TMemoryStream, &TScriptHandles::Streams>>);
    r.Add(kwSTREAMSIZESET, "54", "TStreamSizeSet", &Make<TStreamSizeSet<tcUINT32>>);
    r.Add(kwSTREAMSIZESET, "55", "TStreamSizeSet", &Make<TStreamSizeSet<tcSINT32>>);
    r.Add(kwSTREAMADDRESSGET, "55", "TStreamAddressGet", &Make<TStreamAddressGet>);
    r.Add(kwSTREAMLOADFROMFILE, "58", "TStreamLoadFromFile", &Make<TStreamFile<false>>);
    r.Add(kwSTREAMSAVETOFILE, "58", "TStreamSaveToFile", &Make<TStreamFile<true>>);
}

} // namespace octaro::script

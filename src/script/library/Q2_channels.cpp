// The members files and memory streams share: READ, WRITE, READBUFF, WRITEBUFF, SEEK, SIZEGET.
#include "Channels.h"

namespace octaro::script {

namespace {

using namespace channels;

// Each entry is keyed by the digits of T... while its class name takes the separate suffix, so the
// key and the name need not match.
template <class F, uint8_t... T>
constexpr TMemberEntry Named(TCodeText suffix) {
    return {Digits<T...>(), suffix, &Make<F>};
}

// The class names of reads and writes tell the element's width, not its type.
constexpr TCodeText WidthSuffix(uint8_t b) {
    // Indexed by the element's type code b, which runs from 0 to 8 in the tables below, so b must
    // stay under 9; b = 3 gives width[3] = 2 and the two-character suffix "52".
    constexpr uint8_t width[] = {0, 0, 2, 2, 4, 4, 4, 7, 8};
    return {{'5', char('0' + width[b])}, 2};
}

// Both channel kinds have six members, so a single template call registers files and another
// registers streams.
struct TChannelNames {
    TKeyword Read, Write, ReadBuff, WriteBuff, Seek, SizeGet;
    const char *ReadName, *WriteName, *ReadBuffName, *WriteBuffName, *SeekName, *SizeName;
};

// K picks the channel kind, and each instantiation holds its own static tables.
template <int K>
void RegisterChannel(TFamilyRegistry& r, const TChannelNames& n) {
    // Nine members, one for each element type code, all taking a SINT32 handle.
    static constexpr auto reads = MemberTable<9>(
        [](auto b) { return Named<TChannelRead<K, b>, tcSINT32, b>(WidthSuffix(b)); });
    static constexpr auto writes = MemberTable<9>(
        [](auto b) { return Named<TChannelWrite<K, b>, tcSINT32, b>(WidthSuffix(b)); });
    r.AddTable(n.Read, n.ReadName, reads);
    r.AddTable(n.Write, n.WriteName, writes);
    // Both buffer members share the key "555" and take an empty name suffix; the bool chooses
    // writing over reading.
    r.Add(n.ReadBuff, "555", n.ReadBuffName, "", &Make<TChannelBuffer<K, false>>);
    r.Add(n.WriteBuff, "555", n.WriteBuffName, "", &Make<TChannelBuffer<K, true>>);
    // any integer offset, an 8-bit origin; a file's members are named for a SINT8 origin
    static constexpr auto seeks = MemberTable<12>([](auto i) {
        // i = 2b + c covers six offset types and two origins; i = 7 gives b = 3 and c = 1, named
        // with tcSINT8 for a file and with 1 for a stream.
        constexpr uint8_t b = i / 2, c = i % 2, named = K == ckFile ? tcSINT8 : c;
        return Named<TChannelSeek<K, b, c>, tcSINT32, b, c>(Digits<tcSINT32, b, named>());
    });
    r.AddTable(n.Seek, n.SeekName, seeks);
    static constexpr auto sizes = MemberTable<2>([](auto i) {
        // Two members, with a destination of tcUINT32 or the code after it.
        constexpr uint8_t d = tcUINT32 + i;
        return Member<TChannelSize<K, d>, tcSINT32, d>();
    });
    r.AddTable(n.SizeGet, n.SizeName, sizes);
}

} // namespace

void RegisterChannels(TFamilyRegistry& r) {
    RegisterChannel<ckFile>(r, {kwFILEREAD, kwFILEWRITE, kwFILEREADBUFF, kwFILEWRITEBUFF,
                                kwFILESEEK, kwFILESIZEGET, "TFileRead", "TFileWrite",
                                "TFileReadBuff", "TFileWriteBuff", "TFileSeek", "TFileSize"});
    RegisterChannel<ckStream>(r, {kwSTREAMREAD, kwSTREAMWRITE, kwSTREAMREADBUFF, kwSTREAMWRITEBUFF,
                                  kwSTREAMSEEK, kwSTREAMSIZEGET, "TStreamRead", "TStreamWrite",
                                  "TStreamReadBuff", "TStreamWriteBuff", "TStreamSeek",
                                  "TStreamSizeGet"});
}

} // namespace octaro::script

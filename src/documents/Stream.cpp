/*
 * Plain file stream over a TFile: each read and write goes to the file at the stream's own
 * position, which then advances by the bytes actually moved.
 */
#include "Stream.h"

namespace octaro {

TFileStream::TFileStream(const std::string& fileName, uint32_t access, uint32_t shareMode,
                         TDisposition disposition) {
    int error = 0;
    FFile = TFile::Open(fileName, access, shareMode, disposition, &error);
    if (!FFile.IsValid()) {
        bool creating =
            disposition == TDisposition::CreateAlways || disposition == TDisposition::CreateNew;
        throw EFileStreamError((creating ? "Cannot create file \"" : "Cannot open file \"") +
                               fileName + "\". " + FileErrorText(error));
    }
}

int64_t TFileStream::GetSize() {
    return FFile.Size();
}

void TFileStream::SetSize(int64_t newSize) {
    // The position is pulled back only if the resize succeeded and left it past the new end.
    if (FFile.Resize(newSize) && FPosition > newSize) FPosition = newSize;
}

int32_t TFileStream::Read(void* buffer, int32_t count) {
    // Non-positive counts move nothing.
    if (count <= 0) return 0;
    int64_t done = FFile.ReadAt(FPosition, buffer, size_t(count));
    FPosition += done;
    return int32_t(done);
}

int32_t TFileStream::Write(const void* buffer, int32_t count) {
    if (count <= 0) return 0;
    int64_t done = FFile.WriteAt(FPosition, buffer, size_t(count));
    FPosition += done;
    return int32_t(done);
}

int64_t TFileStream::Seek(int64_t offset, uint16_t origin) {
    int64_t base = origin == soCurrent ? FPosition : origin == soEnd ? GetSize() : 0;
    // A target before byte 0 is ignored, and the current position is still returned.
    if (base + offset >= 0) FPosition = base + offset;
    return FPosition;
}

} // namespace octaro

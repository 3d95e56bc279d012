// Writes a file so that a failed save (disk full, unreadable source) leaves the old file as it
// was. Normally the content goes to a temporary file beside the target, renamed over it once
// complete. Where a rename would detach someone (the file is open elsewhere, has other hard
// links, sits in a folder that refuses new files, or would change owner or group), the content
// is written into the target itself after a backup copy of the old content, which is put back
// when the save fails.
#pragma once

#include "Stream.h"

#include <memory>
#include <string>
#include <sys/stat.h>

namespace octaro {

class TSafeFileWriter {
public:
    // Raises EFileStreamError when the target cannot be written (another handle denies writing,
    // the folder refuses the temporary file, no room for the backup copy).
    explicit TSafeFileWriter(const std::string& fileName);
    ~TSafeFileWriter();

    TFileStream& Stream() { return *FStream; }
    // Makes the new content durable and puts it in the target's place; raises on failure.
    void Commit();
    // After a failure: puts the old content back. Raises, naming the backup copy it keeps, when
    // that is not possible.
    void Abandon();

    bool InPlace() const { return !FBackup.empty(); }

    // The old file had holes (a disk image): the new content keeps its runs of zeros as holes.
    bool KeepsHoles() const { return FKeepHoles; }
    // Writes `count` bytes at `pos`, leaving holes where whole blocks are zero; raises on failure.
    void WriteKeepingHoles(int64_t pos, const uint8_t* data, int64_t count);
    // The same without raising, for a caller that may not unwind (a read guarded against bus
    // errors): 0, or the error to hand to RaiseWriteError.
    int TryWriteKeepingHoles(int64_t pos, const uint8_t* data, int64_t count);
    [[noreturn]] void RaiseWriteError(int error) const;
    // `count` zero bytes at `pos`, as a hole.
    void Hole(int64_t pos, int64_t count);
    // After WriteKeepingHoles: the content ends at `size`, even where it ends in a hole.
    void EndAt(int64_t size);

private:
    void OpenTemporary(const std::string& fileName, const struct stat& old, bool exists);
    void OpenInPlace(const std::string& fileName, const struct stat& old);
    bool Restore();

    std::string FTarget;
    std::string FTemporary; // the renamed way: the new content until Commit
    std::string FBackup;    // the in-place way: the old content until Commit
    int64_t FOldSize = 0;
    bool FKeepHoles = false;
    std::unique_ptr<TFileStream> FStream;
    bool FDone = false;
};

} // namespace octaro

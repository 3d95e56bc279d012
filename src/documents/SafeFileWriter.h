// Writes a file through a temporary file beside it, renamed over the target once complete, so a
// failed save (disk full, unreadable source) leaves the old file as it was.
#pragma once

#include "Stream.h"

#include <memory>
#include <string>

namespace octaro {

class TSafeFileWriter {
public:
    // Raises EFileStreamError when the target cannot be written (another handle denies writing,
    // or the folder refuses the temporary file).
    explicit TSafeFileWriter(const std::string& fileName);
    ~TSafeFileWriter();

    TFileStream& Stream() { return *FStream; }
    // Makes the new content durable and puts it in the target's place; raises on failure.
    void Commit();

private:
    std::string FTarget;
    std::string FTemporary;
    std::unique_ptr<TFileStream> FStream;
    bool FCommitted = false;
};

} // namespace octaro

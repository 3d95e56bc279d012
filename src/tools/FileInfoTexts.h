// The texts of the file explorer's information rows, made from what the file system told.
#pragma once

#include "platform/FileDetails.h"

#include <QString>

namespace octaro {

// "N/A" where the file system keeps no such time; UTC, as the file system stores it.
QString FileTimeText(const std::optional<TFileTime>& time);
// The size and the room its clusters take.
QString FileSizeText(const TFileDetails& details);

struct TLocationRow {
    QString Text;
    QString Hint;
    qint64 DiskOffset = 0; // where the first cluster lies on the device
};
TLocationRow FileLocationRow(const TFileDetails& details);

} // namespace octaro

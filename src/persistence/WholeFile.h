// Files of the data folder are written whole or not at all: to a temporary file beside them,
// renamed over them once every byte is down.
#pragma once

#include <QByteArray>
#include <QString>

namespace octaro {

// Writes `bytes` as the whole content of `fileName`; on failure the file is as it was and
// `error` (when given) says why.
bool WriteWholeFile(const QString& fileName, const QByteArray& bytes, QString* error = nullptr);

} // namespace octaro

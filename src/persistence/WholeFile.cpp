#include "WholeFile.h"

#include <QSaveFile>

namespace octaro {

bool WriteWholeFile(const QString& fileName, const QByteArray& bytes, QString* error) {
    // unbuffered, so a short write (a full disk) shows here: a buffered one can end short and
    // still be committed
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error) *error = file.errorString();
    return false;
}

} // namespace octaro

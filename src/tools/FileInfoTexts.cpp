/*
 * Formats the rows of the file information view from a TFileDetails record: times, size with
 * cluster room, and the physical location of the first cluster. Cluster arithmetic goes through
 * ClusterCount, and texts holding sizes or offsets go through Format64, so 64-bit values are
 * printed in full. FileLocationRow also returns the disk offset as a number, along with a hint on
 * whether the data lies in a single extent.
 */
#include "FileInfoTexts.h"

#include "Translate.h"

#include <QDateTime>

namespace octaro {

namespace {

int64_t ClusterCount(const TFileDetails& details, int64_t bytes) {
    // A cluster size of zero or less is treated as one byte, so the division never divides by
    // zero.
    const int64_t cluster = std::max<int64_t>(details.ClusterSize, 1);
    // Rounds up: 5000 bytes in 4096-byte clusters gives 2 clusters.
    return (bytes + cluster - 1) / cluster;
}

QString NotAvailable() {
    return Tr("N/A");
}

// The text looked up as written, its %d and %x widened so that sizes and offsets keep 64 bits.
template <class... T>
QString Format64(const char* text, T... values) {
    QString format = Tr(text);
    // The replacement is applied to the looked-up text, so a translation that uses %d or %x is
    // widened too. Every value is then cast to qlonglong so it matches %lld and %llx.
    format.replace("%d", "%lld").replace("%x", "%llx");
    return QString::asprintf(format.toUtf8().constData(), qlonglong(values)...);
}

} // namespace

QString FileTimeText(const std::optional<TFileTime>& time) {
    if (!time) return NotAvailable();
    const QDateTime at =
        QDateTime::fromMSecsSinceEpoch(time->Seconds * 1000 + time->Nanoseconds / 1000000, Qt::UTC);
    const QDate day = at.date();
    const QTime clock = at.time();
    return QString::asprintf(Tr("%2.2d / %2.2d / %4.4d at %d:%d:%d:%d").toUtf8().constData(),
                             day.day(), day.month(), day.year(), clock.hour(), clock.minute(),
                             clock.second(), clock.msec());
}

QString FileSizeText(const TFileDetails& details) {
    // The room is the data rounded up to whole clusters: 5000 bytes with 4096-byte clusters gives
    // 8192.
    const int64_t room = ClusterCount(details, details.Size) * details.ClusterSize;
    return Format64("%d bytes / %d bytes", details.Size, room);
}

TLocationRow FileLocationRow(const TFileDetails& details) {
    // Without a first extent or a positive cluster size, the row shows only "N/A", with an empty
    // hint and a disk offset of 0.
    if (!details.FirstExtent || details.ClusterSize <= 0) return {NotAvailable(), {}, 0};
    const int64_t clusters = ClusterCount(details, details.Size);
    // Integer division rounds the physical position down to a cluster boundary: position 10000
    // with 4096-byte clusters gives cluster 2 and disk offset 8192.
    const int64_t firstCluster = details.FirstExtent->Physical / details.ClusterSize;
    TLocationRow row;
    row.DiskOffset = firstCluster * details.ClusterSize;
    row.Text = Format64("cluster count: %d first cluster: 0x%x disk offset: 0x%x", clusters,
                        firstCluster, row.DiskOffset);
    // a preallocated tail makes the first extent longer than the data
    const bool contiguous = ClusterCount(details, details.FirstExtent->Length) >= clusters;
    // The hint puts the offset in decimal, while the text shows it in hex.
    row.Hint = contiguous ? Tr("the file is defragmented, edition in raw disk access is possible "
                               "(GOTO %1 )")
                                .arg(row.DiskOffset)
                          : Tr("the file is fragmented, edition in raw disk access is not "
                               "recommended");
    return row;
}

} // namespace octaro

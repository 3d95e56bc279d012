// Hex view benchmarks: painting and caret moves on a 16 GiB document against a 16 KiB one, and
// a fully marked-up paint against drawing the same row texts with one drawText per row. Each
// figure is a ratio of two sides timed alternately in this run.
#include "BenchTiming.h"
#include "StateStreams.h"
#include "vgHexEditor.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace octaro;
using namespace octaro::bench;

namespace {

// 16 << 30 is 17,179,869,184 bytes. The shift is done in int64_t because it would overflow an int.
constexpr int64_t kBigSize = int64_t(16) << 30;
constexpr int64_t kSmallSize = int64_t(16) << 10;

// A fixed family and pixel size give both sides of a ratio the same row metrics.
QFont BenchFont() {
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(13);
    return font;
}

// The editor gets the raw pointer Stream.get(), so it is destroyed before the stream. The file is
// unlinked only after the stream has closed it; memory views leave Path empty and skip this.
struct TView {
    std::unique_ptr<TStateStream> Stream;
    std::unique_ptr<TvgHexEditor> Editor;
    std::string Path;
    ~TView() {
        Editor.reset();
        Stream.reset();
        if (!Path.empty()) unlink(Path.c_str());
    }
};

// A sparse file of `size` bytes with some data near its end, shown scrolled to its end.
std::unique_ptr<TView> SparseFileView(int64_t size) {
    auto view = std::make_unique<TView>();
    char name[] = "/tmp/octaro-bench-XXXXXX";
    // mkstemp rewrites the XXXXXX in name, so name then holds the real path stored below.
    int fd = mkstemp(name);
    Check(fd >= 0, "temporary file");
    // ftruncate extends the file without writing, so the 16 GiB document takes almost no disk.
    Check(ftruncate(fd, size) == 0, "sparse file");
    std::vector<char> tail(8192);
    for (size_t i = 0; i < tail.size(); ++i)
        tail[i] = char(i * 31);
    // The 8192 bytes go at size - 8192. For the 16 KiB file that is offset 8192, the second half
    // of the file.
    Check(pwrite(fd, tail.data(), tail.size(), size - int64_t(tail.size())) == 8192, "tail");
    close(fd);
    view->Path = name;
    auto stream = std::make_unique<TStateFileStream>(view->Path);
    Check(stream->IsOpen() && stream->GetSize() == size, "file document");
    view->Stream = std::move(stream);
    view->Editor = std::make_unique<TvgHexEditor>();
    view->Editor->SetFont(BenchFont());
    view->Editor->resize(1920, 1080);
    view->Editor->show();
    view->Editor->SetStream(view->Stream.get());
    // Putting the caret on the last byte brings the end into view; PaintRatioBigVsSmall checks
    // this through FirstVisibleRow.
    view->Editor->SetCaretPosition(size - 1);
    return view;
}

// A 1 MiB memory document with every markup on and 100,000 changed positions journalled.
std::unique_ptr<TView> MarkedUpView() {
    auto view = std::make_unique<TView>();
    auto stream = std::make_unique<TStateMemoryStream>();
    std::vector<uint8_t> bytes(1 << 20);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 7 + (i >> 9));
    stream->Write(bytes.data(), int32_t(bytes.size()));
    stream->SetHistoryLimit(4096);
    stream->SeekState(0, soBeginning, true);
    // Only the first element is 0xAB; the other 49 bytes are zero.
    const uint8_t edit[50] = {0xAB};
    // Edits start every 64 bytes and span 50, so each leaves a 14-byte gap and no two ranges
    // merge: 2000 × 50 = 100,000 positions.
    for (int i = 0; i < 2000; ++i) { // 2000 records of 50 bytes, every other row
        stream->SetPos(int64_t(i) * 64);
        stream->Overwrite(edit, 50, true);
    }
    int64_t changed = 0;
    for (const auto& range : stream->ChangedPositions().Ranges())
        changed += range.End - range.First;
    Check(changed == 100000, "100,000 changed positions");
    view->Stream = std::move(stream);
    view->Editor = std::make_unique<TvgHexEditor>();
    TvgHexEditor& e = *view->Editor;
    e.SetFont(BenchFont());
    e.resize(1920, 1080);
    e.show();
    e.SetStream(view->Stream.get());
    e.SetDynamicByteMarkup(true);
    e.SetChangesMarkup(true);
    e.SetDrawBorder(e.DrawBorder() | TvgHexEditor::dbRow | TvgHexEditor::dbHexColumn);
    // Fifty bookmarks whose two positions step by 40; b = 1 gives 60 and 40.
    for (int b = 0; b < 50; ++b)
        e.AddBookmark(b, "mark", b * 40 + 20, b * 40);
    e.SetCaretPosition(100);
    e.SetSelCount(700);
    return view;
}

// The same rows as the editor shows, each drawn as one text.
void PaintTextBaseline(QImage& image, TvgHexEditor& editor) {
    const THexMetrics& m = editor.Metrics();
    TStateStream& stream = *editor.Stream();
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(0x70, 0x70, 0x70));
    painter.setFont(editor.Font());
    painter.setPen(QColor(0x84, 0x99, 0xFF));
    // The extra two rows cover a partly visible bottom row and one more. At a row height of 18,
    // 1080 / 18 = 60, so 62 rows are drawn.
    const int rows = int(image.height() / m.RowHeight) + 2;
    uint8_t row[kMaxBytesPerRow];
    for (int i = 0; i < rows; ++i) {
        const int64_t address = (editor.FirstVisibleRow() + i) * m.BytesPerRow;
        stream.SetPos(address);
        // Read can return fewer than BytesPerRow bytes at the document's end, and only count bytes
        // are formatted.
        const int count = stream.Read(row, m.BytesPerRow);
        QString text = QString("0x%1 ").arg(address, 16, 16, QChar('0')).toUpper();
        for (int j = 0; j < count; ++j)
            text += QString("%1 ").arg(row[j], 2, 16, QChar('0')).toUpper();
        for (int j = 0; j < count; ++j)
            text += row[j] >= 0x1F ? QChar(row[j]) : QChar('.');
        // 13 matches the font's pixel size, which puts the first baseline just under the top edge.
        painter.drawText(QPointF(4, i * m.RowHeight + 13), text);
    }
}

double PaintRatioBigVsSmall() {
    auto big = SparseFileView(kBigSize);
    auto small = SparseFileView(kSmallSize);
    // RowCount equal to kBigSize / 16 (1,073,741,824 rows) means 16 bytes per row over the whole
    // 16 GiB.
    Check(big->Editor->FirstVisibleRow() > 0 && big->Editor->Metrics().RowCount == kBigSize / 16,
          "the big view is scrolled to its end");
    auto [tBig, tSmall] = Alternate(
        30, [&] { big->Editor->Render(); }, [&] { small->Editor->Render(); });
    return tBig / tSmall;
}

double CaretMoveRatio() {
    auto big = SparseFileView(kBigSize);
    auto small = SparseFileView(kSmallSize);
    const int moves = 2000;
    // 2000 is even: move 0 goes up 16 and move 1 comes back, so each run ends where it started,
    // which the check below confirms.
    auto run = [moves](TvgHexEditor& e) {
        // down one row and back, so the caret stays near the end
        for (int i = 0; i < moves; ++i)
            e.SetCaretPosition(e.CaretPosition() + (i % 2 ? 16 : -16));
    };
    auto [tBig, tSmall] = Alternate(
        9, [&] { run(*big->Editor); }, [&] { run(*small->Editor); });
    Check(big->Editor->CaretPosition() == kBigSize - 1, "caret moves on the big document");
    return tBig / tSmall;
}

double PaintVsTextBaseline() {
    auto view = MarkedUpView();
    QImage baseline(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    auto [tEditor, tText] = Alternate(
        30, [&] { view->Editor->Render(); }, [&] { PaintTextBaseline(baseline, *view->Editor); });
    return tEditor / tText;
}

} // namespace

int main(int argc, char* argv[]) {
    // Set before QApplication is built, since the platform is chosen at construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("paint_16gib_vs_16kib %.3f\n", PaintRatioBigVsSmall());
    // Flushing after each figure makes it appear before the next, slower benchmark starts.
    std::fflush(stdout);
    std::printf("paint_vs_text_baseline %.3f\n", PaintVsTextBaseline());
    std::fflush(stdout);
    std::printf("caret_move_us_ratio %.3f\n", CaretMoveRatio());
    return 0;
}

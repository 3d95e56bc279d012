#include "FindCommands.h"

#include "LongOperationGuard.h"
#include "ProgressPacer.h"
#include "StateStream.h"
#include "Translate.h"
#include "platform/File.h"
#include "vgHexEditor.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cerrno>
#include <optional>

namespace octaro {

namespace {

// Often enough for the window to feel alive, rare enough to cost nothing next to the scan.
constexpr qint64 kProgressPeriodMs = 50;

// Hooks the stream's search progress for one command: the wait layer shows it, the window keeps
// painting and the user may cancel; nothing else the user does reaches the program meanwhile.
// The previous hook comes back afterwards.
class TProgressScope {
public:
    TProgressScope(TFindHost& host, TvgHexEditor& editor, TStateStream& stream)
        : FStream(stream), FPrevious(std::move(stream.OnSearchProgress)) {
        stream.OnSearchProgress = [this, &host, &editor](int64_t done, int64_t total) {
            // a document switched meanwhile is no longer the one the results would go to
            FCancelled = !FPacer.Step(host, done, total) || editor.Stream() != &FStream;
            return !FCancelled;
        };
    }
    ~TProgressScope() { FStream.OnSearchProgress = std::move(FPrevious); }
    TProgressScope(const TProgressScope&) = delete;
    TProgressScope& operator=(const TProgressScope&) = delete;

    bool Cancelled() const { return FCancelled; }

private:
    TLongOperationGuard FGuard;
    TStateStream& FStream;
    TSearchProgress FPrevious;
    TProgressPacer FPacer{kProgressPeriodMs};
    bool FCancelled = false;
};

void Select(TvgHexEditor& editor, int64_t start, qsizetype count) {
    editor.SetSelStart(start);
    editor.SetSelCount(int(count));
    editor.Repaint();
}

// The match of `a` bytes at the position becomes `r`: what both share is overwritten, then the
// rest of the match is deleted or the rest of `r` inserted; every step journalled. A step the
// document refuses takes back the steps before it, journal rows included; the result is then
// the reason.
std::optional<QString> WriteReplacement(TStateStream& stream, int32_t a, const QByteArray& r) {
    const int64_t m = stream.GetPos();
    const int32_t c = int32_t(r.size());
    const int32_t shared = std::min(a, c);
    int rows = 0;
    auto step = [&rows](int32_t done, int32_t wanted) {
        if (done > 0) ++rows;
        return done == wanted;
    };
    QString refusal;
    try {
        bool ok = step(stream.Overwrite(r.constData(), shared, true), shared);
        // some streams leave the position alone after an overwrite
        stream.SetPos(m + shared);
        if (ok && c < a)
            ok = step(stream.Delete(a - c, true), a - c);
        else if (ok && c > a)
            ok = step(stream.Insert(r.constData() + a, c - a, true), c - a);
        if (ok) return std::nullopt;
        refusal =
            QString::fromStdString(FileErrorText(stream.EditError() ? stream.EditError() : EIO));
    } catch (const std::bad_alloc&) {
        refusal = Tr("out of memory");
    }
    while (rows-- > 0 && stream.Undo())
        stream.DeleteChange(stream.HistoryIndex() - 1);
    return refusal;
}

} // namespace

bool TFindCommands::Begin(const QString& emptyInfo) {
    FHost.ShowWait(Tr("searching..."));
    if (FSearch.FindText.isEmpty()) {
        FHost.ShowInfo(emptyInfo);
        FHost.ShowFindWidget();
        FHost.HideWait();
        return false;
    }
    FHost.AddRecentSearch(FromAnsi(FSearch.FindText));
    return true;
}

TFindCommands::TResult TFindCommands::Search(TvgHexEditor& editor, const QByteArray& pattern) {
    TStateStream& stream = *editor.Stream();
    // the search starts at the caret; after a replacement the stream's position lies beyond it
    stream.SetPos(editor.CaretPosition());
    TProgressScope progress(FHost, editor, stream);
    const auto find = FSearch.Backward ? &TStateStream::FindBackward : &TStateStream::FindForward;
    const int64_t match = (stream.*find)(pattern.constData(), int32_t(pattern.size()),
                                         FSearch.Masking, FSearch.MaskByte, FSearch.Range);
    return {match, progress.Cancelled()};
}

void TFindCommands::ReportCancelled() {
    FHost.HideWait();
    FHost.Notify(Tr("search cancelled"));
}

void TFindCommands::FindNext(TvgHexEditor& editor) {
    if (!editor.Stream() || FBusy) return;
    QScopedValueRollback busy(FBusy, true);
    if (!Begin(Tr("The string to find is empty, operation cancelled"))) return;
    const QByteArray pattern = FSearch.Pattern();
    const TResult found = Search(editor, pattern);
    if (found.Cancelled) return ReportCancelled();
    if (found.Match < 0) {
        // the next search goes on after the window this one covered
        editor.SetCaretPosition(editor.Stream()->GetPos());
        editor.Repaint();
        FHost.HideWait();
        FHost.Notify(Tr("no match"));
        return;
    }
    // one byte past the match, so that the next search does not find it again
    editor.SetCaretPosition(FSearch.Backward ? found.Match - 1 : found.Match + 1);
    Select(editor, found.Match, pattern.size());
    FHost.HideWait();
    FHost.Notify(Tr("match found"));
}

void TFindCommands::ReplaceNext(TvgHexEditor& editor) {
    if (!editor.Stream() || FBusy) return;
    QScopedValueRollback busy(FBusy, true);
    if (!Begin(Tr("The string to find is empty. operation cancelled"))) return;
    FHost.AddRecentReplacement(FromAnsi(FSearch.ReplaceText));
    const QByteArray pattern = FSearch.Pattern();
    const TResult found = Search(editor, pattern);
    if (found.Cancelled) return ReportCancelled();
    if (found.Match < 0) {
        FHost.HideWait();
        editor.SetCaretPosition(editor.Stream()->GetPos());
        editor.Repaint();
        FHost.Notify(Tr("no match"));
        return;
    }
    TStateStream& stream = *editor.Stream();
    const QByteArray replacement = FSearch.Replacement();
    editor.SetCaretPosition(found.Match);
    const std::optional<QString> refusal =
        WriteReplacement(stream, int32_t(pattern.size()), replacement);
    // the caret stays on the replacement's first byte, without another journalled move
    stream.SetPos(found.Match);
    editor.UpdateMetrics();
    editor.Realign();
    editor.SyncCaretFromStream();
    FHost.HideWait();
    if (refusal) {
        editor.Repaint();
        FHost.ShowError(Tr("The match could not be replaced: %1").arg(*refusal));
        return;
    }
    Select(editor, found.Match, replacement.size());
    FHost.Notify(Tr("match found and replaced"));
}

bool Goto(TvgHexEditor& editor, const QString& addressText) {
    if (!editor.Stream()) return false;
    const std::optional<int64_t> address = ParseAddress(addressText);
    if (!address) return false;
    editor.SetCaretPosition(*address);
    return true;
}

} // namespace octaro

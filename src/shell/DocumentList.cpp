/*
 * Holds the open documents as parallel lists, where stream i and view state i belong together, and
 * tracks which one the single view shows. Switching documents saves the outgoing view state before
 * the incoming one loads. Removing documents detaches the view before any stream is freed, so the
 * view never holds a destroyed stream.
 */
#include "DocumentList.h"

#include "StateStream.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace octaro {

TDocumentList::TDocumentList(TDocumentView& view) : FView(view) {}
TDocumentList::~TDocumentList() = default;

bool TDocumentList::IsOpen(const QString& fileName) const {
    return std::any_of(Streams.begin(), Streams.end(), [&](const auto& stream) {
        return QString::fromStdString(stream->FileName).compare(fileName, Qt::CaseInsensitive) == 0;
    });
}

void TDocumentList::SetHistoryLimit(int limit) {
    // Values below 10 are raised to 10 (3 becomes 10, 50 stays 50), and each open stream takes the
    // new limit at once.
    FHistoryLimit = std::max(limit, 10);
    for (auto& stream : Streams)
        stream->SetHistoryLimit(FHistoryLimit);
}

void TDocumentList::SetGroupThresh(int thresh) {
    // Values below 4 are raised to 4 before being narrowed to the stream's 16-bit field.
    FGroupThresh = std::max(thresh, 4);
    for (auto& stream : Streams)
        stream->GroupThresh = uint16_t(FGroupThresh);
}

int TDocumentList::Register(std::unique_ptr<TStateStream> stream, const QString& fileName,
                            const QByteArray& viewState) {
    stream->SetHistoryLimit(FHistoryLimit);
    stream->GroupThresh = uint16_t(FGroupThresh);
    stream->FileName = fileName.toStdString();
    Streams.push_back(std::move(stream));
    ViewStates.push_back(viewState);
    return Count() - 1;
}

bool TDocumentList::Activate(int index) {
    if (index < 0 || index >= Count()) return false;
    // Saving must come before FCurrent changes, or the leaving document's view is lost; activating
    // the current index saves and then reloads its own state.
    if (FCurrent >= 0) FView.SaveViewState(ViewStates[FCurrent]);
    FCurrent = index;
    FView.SetStream(Stream(index));
    try {
        FView.LoadViewState(ViewStates[index]);
    } catch (const std::exception&) {
        ViewStates[index].clear(); // a damaged view costs the view, never the document
    }
    return true;
}

const QByteArray& TDocumentList::SaveCurrentViewState() {
    // Needs a current document: with FCurrent at -1 this indexes out of range.
    FView.SaveViewState(ViewStates[FCurrent]);
    return ViewStates[FCurrent];
}

int TDocumentList::RemoveCurrent() {
    const int index = std::exchange(FCurrent, -1);
    // The view lets the stream go before erase destroys it.
    FView.SetStream(nullptr);
    Streams.erase(Streams.begin() + index);
    ViewStates.removeAt(index);
    // The neighbour is the one before the removed index, clamped into what remains: removing 0 of
    // 3 gives 0, removing 2 of 3 gives 1, and removing the last one gives -1.
    return Count() == 0 ? -1 : std::min(std::max(index - 1, 0), Count() - 1);
}

void TDocumentList::Clear() {
    FCurrent = -1;
    // As in RemoveCurrent, the view is detached before the streams are destroyed.
    FView.SetStream(nullptr);
    Streams.clear();
    ViewStates.clear();
}

} // namespace octaro

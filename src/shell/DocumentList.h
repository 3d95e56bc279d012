// The open documents: their streams, the saved view state of each, the current one, and the
// limits every document's journal shares. No widget: the view that shows the current document
// is reached through TDocumentView.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace octaro {

class TStateStream;

// What the document list asks of the view that shows the current document.
class TDocumentView {
public:
    virtual ~TDocumentView() = default;
    virtual void SaveViewState(QByteArray& state) = 0;
    // Raises for a damaged state.
    virtual void LoadViewState(const QByteArray& state) = 0;
    // Shows the document, or none; what belonged to the one before (its bookmarks) goes.
    virtual void SetStream(TStateStream* stream) = 0;
};

class TDocumentList {
public:
    explicit TDocumentList(TDocumentView& view);
    // Frees the documents without a word to the view: Clear lets the view go first.
    ~TDocumentList();
    TDocumentList(const TDocumentList&) = delete;
    TDocumentList& operator=(const TDocumentList&) = delete;

    int Count() const { return int(Streams.size()); }
    TStateStream* Stream(int index) const { return Streams[size_t(index)].get(); }
    const QByteArray& ViewState(int index) const { return ViewStates[index]; }
    // The document the view shows, -1 without one.
    int CurrentIndex() const { return FCurrent; }
    TStateStream* Current() const { return FCurrent < 0 ? nullptr : Stream(FCurrent); }
    // Whether a document of that name is open, the case of the letters aside.
    bool IsOpen(const QString& fileName) const;

    // The common limits: clamped, and applied to every document, the open ones at once.
    int HistoryLimit() const { return FHistoryLimit; }
    void SetHistoryLimit(int limit);
    int GroupThresh() const { return FGroupThresh; }
    void SetGroupThresh(int thresh);

    // Appends a document under `fileName` with the common limits and the view state it had
    // (empty: none); the result is its index. The view still shows what it showed.
    int Register(std::unique_ptr<TStateStream> stream, const QString& fileName,
                 const QByteArray& viewState = {});
    // Shows the document at `index`, the current one's view state saved first; false when
    // there is no such document.
    bool Activate(int index);
    // With a current document: writes its view into its entry, and returns the entry.
    const QByteArray& SaveCurrentViewState();
    // With a current document: frees it once the view has let it go; the result is the
    // neighbour to show next, -1 when none is left.
    int RemoveCurrent();
    // The view shows nothing, and every document is freed.
    void Clear();

private:
    TDocumentView& FView;
    std::vector<std::unique_ptr<TStateStream>> Streams;
    QList<QByteArray> ViewStates; // entry i is the view of Streams[i]
    int FCurrent = -1;
    int FHistoryLimit = 1024;
    int FGroupThresh = 128;
};

} // namespace octaro

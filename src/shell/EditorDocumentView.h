// The view of the document list: the main window's editor.
#pragma once

#include "Bookmarks.h"
#include "DocumentList.h"
#include "vgHexEditor.h"

namespace octaro {

class TEditorDocumentView : public TDocumentView {
public:
    explicit TEditorDocumentView(TvgHexEditor& editor) : FEditor(editor) {}

    void SaveViewState(QByteArray& state) override { FEditor.SaveViewState(state); }
    void LoadViewState(const QByteArray& state) override { FEditor.LoadViewState(state); }
    void SetStream(TStateStream* stream) override {
        // bookmarks belong to the document that goes; a saved view brings the next one's
        FEditor.Bookmarks()->Clear();
        FEditor.SetStream(stream);
    }

private:
    TvgHexEditor& FEditor;
};

} // namespace octaro

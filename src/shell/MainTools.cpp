// The inspecting tool widgets of the main window: the comparator, wired to the documents, the
// editor and the wait layer; the undo history, following the editor.
#include "ActionButton.h"
#include "LongOperationGuard.h"
#include "MainUnit.h"
#include "StateStream.h"
#include "Widget_compare.h"
#include "Widget_history.h"
#include "vgHexEditor.h"

#include <QAction>

namespace octaro {

QWidget* TMainForm::CreateCompareForm() {
    // held from ShowWait to HideWait: the comparison pumps events, and nothing but Escape may
    // reach the program meanwhile (a closed document would pull the bytes from under it)
    auto guard = std::make_shared<std::unique_ptr<TLongOperationGuard>>();
    FCompareForm =
        new TCompareWidgetForm({[this] { return Editor1; },
                                [this, guard](const QString& text) {
                                    *guard = std::make_unique<TLongOperationGuard>();
                                    ShowWait(text);
                                },
                                [this, guard] {
                                    HideWait();
                                    guard->reset();
                                },
                                [this](int64_t done, int64_t total) { WaitProgress(done, total); },
                                [this] { return WaitCancelled(); }});
    return FCompareForm;
}

void TMainForm::RefreshToolDocuments() {
    std::vector<TCompareWidgetForm::TDocumentEntry> entries;
    for (int i = 0; i < DocumentCount(); ++i) {
        TStateStreamInfos infos;
        Document(i)->GetInfos(infos);
        entries.push_back({QString::fromStdString(infos.FileName), Document(i)});
    }
    FCompareForm->SetDocuments(entries);
    // without a document there is no journal to list, whatever the refresh option says
    if (!CurrentDocument()) FHistoryForm->ClearList();
}

QWidget* TMainForm::CreateHistoryForm() {
    FHistoryForm = new THistoryWidgetForm([this] { return Editor1; },
                                          new TActionButton(Action(ActPurgeHistory)));
    auto request = [this] {
        if (FOctaroOptions & oAutoHistory) FHistoryRefreshPending = true;
    };
    connect(Editor1, &TvgHexEditor::OnPositionChange, this, request);
    connect(Editor1, &TvgHexEditor::OnSelectionChange, this, request);
    // the journal is gone without the caret moving
    connect(Action(ActPurgeHistory), &QAction::triggered, this, request);
    return FHistoryForm;
}

void TMainForm::RunPendingToolRefreshes() {
    if (std::exchange(FHistoryRefreshPending, false)) FHistoryForm->RefreshUndoList();
}

} // namespace octaro

// The inspecting tool widgets of the main window: the comparator, wired to the documents, the
// editor and the wait layer; the undo history, following the editor; the refresh of the tools
// that follow the caret, once per tick.
#include "ActionButton.h"
#include "LongOperationGuard.h"
#include "MainUnit.h"
#include "StateStream.h"
#include "Widget_BitEditor.h"
#include "Widget_compare.h"
#include "Widget_history.h"
#include "Widget_interpreter.h"
#include "vgHexEditor.h"

#include <QAction>
#include <utility>

namespace octaro {

namespace {

// the open documents, as the comparator lists them
std::vector<TCompareWidgetForm::TDocumentEntry> ComparedDocuments(const TMainForm& main) {
    std::vector<TCompareWidgetForm::TDocumentEntry> entries;
    for (int i = 0; i < main.DocumentCount(); ++i) {
        TStateStreamInfos infos;
        main.Document(i)->GetInfos(infos);
        entries.push_back({QString::fromStdString(infos.FileName), main.Document(i)});
    }
    return entries;
}

} // namespace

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
    FCompareForm->SetDocuments(ComparedDocuments(*this));
    return FCompareForm;
}

void TMainForm::RefreshToolDocuments() {
    if (FCompareForm) FCompareForm->SetDocuments(ComparedDocuments(*this));
    // without a document there is no journal to list, whatever the refresh option says
    if (FHistoryForm && !CurrentDocument()) FHistoryForm->ClearList();
}

QWidget* TMainForm::CreateHistoryForm() {
    FHistoryForm = new THistoryWidgetForm([this] { return Editor1; },
                                          new TActionButton(Action(ActPurgeHistory)));
    if (Follows(oAutoHistory)) FHistoryForm->RefreshUndoList();
    return FHistoryForm;
}

void TMainForm::RequestToolRefreshes(TOctaroOptions tools) {
    FPendingRefreshes |= tools & FOctaroOptions;
}

// A tool not built yet has nothing to refresh: it reads the caret when it comes.
void TMainForm::RunPendingToolRefreshes() {
    const TOctaroOptions due = std::exchange(FPendingRefreshes, {});
    if ((due & oAutoInspect) && FInterpreterForm) FInterpreterForm->RefreshDataList();
    if ((due & oAutoBitRead) && FBitEditorForm) FBitEditorForm->BtnReadClick();
    if ((due & oAutoHistory) && FHistoryForm) FHistoryForm->RefreshUndoList();
}

bool TMainForm::Follows(TOctaroOption option) const {
    return CurrentDocument() && FOctaroOptions.testFlag(option);
}

} // namespace octaro

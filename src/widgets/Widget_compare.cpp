/*
 * Builds a result grid over a TCompareModel and a settings box with two document pickers, start
 * and stop boxes, and buttons. SetDocuments fills both pickers from the host's list. Each picker's
 * change maps its index to a stream kept in FDoc1 or FDoc2. BtnCompareClick runs the model's
 * comparison over Range() and passes a progress callback that pumps events through the host's wait
 * layer and stops the run when that layer reports a cancel. A double click on a result moves the
 * focused editor to that offset, but only while the editor shows one of the two compared streams.
 */
#include "Widget_compare.h"

#include "CompareModel.h"
#include "NamedControl.h"
#include "StateStream.h"
#include "ToolGrid.h"
#include "Translate.h"
#include "vgHexEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace octaro {

namespace {

// Often enough for the window to feel alive, rare enough to cost nothing next to the reads.
constexpr qint64 kPumpPeriodMs = 50;

// A position typed in decimal, or in hexadecimal after "0x"; 0 when the text is not one.
int64_t PositionOf(const QString& text) {
    // Surrounding blanks are ignored and the prefix is matched in any case: " 0X1f " gives 31,
    // "40" gives 40, and "4o" fails to parse and gives 0.
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qint64 value = trimmed.startsWith("0x", Qt::CaseInsensitive)
                             ? trimmed.mid(2).toLongLong(&ok, 16)
                             : trimmed.toLongLong(&ok, 10);
    return ok ? value : 0;
}

} // namespace

TCompareWidgetForm::TCompareWidgetForm(THost host, QWidget* parent)
    : QWidget(parent), FHost(std::move(host)) {
    setObjectName("CompareWidgetForm");
    List = Named(new TToolGrid, "List");
    FModel = new TCompareModel(this);
    List->SetModel(FModel);
    List->SetColumnWidths({100, 100, 100});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->addWidget(List, 1);
    // The settings widgets must exist before Connect wires them; UpdateCompareButton then disables
    // compare, since both documents are still null.
    layout->addWidget(CreateSettings());
    Connect();
    UpdateCompareButton();
}

QWidget* TCompareWidgetForm::CreateSettings() {
    SelDoc1 = Named(new QComboBox, "SelDoc1", Tr("first document"));
    SelDoc2 = Named(new QComboBox, "SelDoc2", Tr("second document"));
    TxtStart =
        Named(new QLineEdit, "TxtStart", Tr("set the position at which the comparison will start"));
    TxtStop =
        Named(new QLineEdit, "TxtStop", Tr("set the position at which the comparison will stop"));
    BtnFromSel =
        Named(new QPushButton(Tr("Set from selection")), "BtnFromSel",
              Tr("define the comparison range according to the current document selection"));
    BtnFromSmallest = Named(new QPushButton(Tr("Set from smallest document")), "BtnFromSmallest",
                            Tr("set the comparison range according to the smallest document"));
    ChkEqual = Named(new QCheckBox(Tr("Search for equal bytes")), "ChkEqual");
    BtnCompare = Named(new QPushButton(Tr("compare")), "BtnCompare", Tr("start the comparison"));
    auto* box = new QGroupBox(Tr("Comparison settings"));
    box->setObjectName("GroupSettings");
    auto* column = new QVBoxLayout(box);
    column->addWidget(SelDoc1);
    column->addWidget(SelDoc2);
    column->addWidget(new QLabel(Tr("Start position")));
    column->addWidget(TxtStart);
    column->addWidget(new QLabel(Tr("Stop position")));
    column->addWidget(TxtStop);
    column->addWidget(BtnFromSel);
    column->addWidget(BtnFromSmallest);
    column->addWidget(ChkEqual);
    column->addWidget(BtnCompare);
    return box;
}

void TCompareWidgetForm::Connect() {
    // Each picker passes its own member by reference, so SelDocChange writes FDoc1 or FDoc2 to
    // match the box that changed.
    connect(SelDoc1, &QComboBox::currentIndexChanged, this,
            [this] { SelDocChange(SelDoc1, FDoc1); });
    connect(SelDoc2, &QComboBox::currentIndexChanged, this,
            [this] { SelDocChange(SelDoc2, FDoc2); });
    connect(BtnFromSel, &QPushButton::clicked, this, &TCompareWidgetForm::BtnFromSelClick);
    connect(BtnFromSmallest, &QPushButton::clicked, this,
            &TCompareWidgetForm::BtnFromSmallestClick);
    connect(BtnCompare, &QPushButton::clicked, this, &TCompareWidgetForm::BtnCompareClick);
    connect(List, &TToolGrid::RowDoubleClicked, this, &TCompareWidgetForm::ListDblClick);
}

void TCompareWidgetForm::SetDocuments(const std::vector<TDocumentEntry>& documents) {
    FDocuments = documents;
    // Gives -1 both for a null document and for one absent from the new list, so both cases are
    // forgotten alike below.
    auto indexOf = [&](TStateStream* document) {
        auto found = std::find_if(documents.begin(), documents.end(),
                                  [&](const TDocumentEntry& e) { return e.Document == document; });
        return document && found != documents.end() ? int(found - documents.begin()) : -1;
    };
    const int index1 = indexOf(FDoc1), index2 = indexOf(FDoc2);
    // the results name bytes of both documents: they go with either
    if ((FDoc1 && index1 < 0) || (FDoc2 && index2 < 0)) FModel->Clear();
    if (index1 < 0) FDoc1 = nullptr;
    if (index2 < 0) FDoc2 = nullptr;
    for (auto [box, index] : {std::pair{SelDoc1, index1}, std::pair{SelDoc2, index2}}) {
        // Without the blocker, the first addItem would make entry 0 current and SelDocChange would
        // overwrite the kept document; setCurrentIndex(-1) then leaves a forgotten document's box
        // blank.
        const QSignalBlocker blocker(box);
        box->clear();
        for (const TDocumentEntry& entry : documents)
            box->addItem(entry.FileName);
        box->setCurrentIndex(index);
    }
    // Sets the button directly rather than through UpdateCompareButton, so results from two
    // documents that are both still open survive the refresh.
    BtnCompare->setEnabled(FDoc1 && FDoc2 && FDoc1 != FDoc2);
}

void TCompareWidgetForm::SelDocChange(QComboBox* box, TStateStream*& document) {
    const int index = box->currentIndex();
    // After clear() the index is -1, and such an index changes nothing.
    if (index < 0 || index >= int(FDocuments.size())) return;
    document = FDocuments[size_t(index)].Document;
    // Any valid new pair clears the listed results, because they belonged to the previous pair.
    UpdateCompareButton();
}

void TCompareWidgetForm::UpdateCompareButton() {
    // The same document in both boxes is not a pair, so compare stays off.
    const bool enabled = FDoc1 && FDoc2 && FDoc1 != FDoc2;
    BtnCompare->setEnabled(enabled);
    if (enabled) FModel->Clear();
}

TCompareRange TCompareWidgetForm::Range() const {
    return {PositionOf(TxtStart->text()), PositionOf(TxtStop->text())};
}

void TCompareWidgetForm::ShowRange(int64_t start, int64_t stop) {
    TxtStart->setText(QString::number(start));
    TxtStop->setText(QString::number(stop));
}

void TCompareWidgetForm::BtnFromSelClick() {
    TvgHexEditor* editor = FHost.Editor();
    if (!FDoc1 || !editor) return;
    // The stop is exclusive of the selection's end: a 4-byte selection starting at 16 gives 16 to
    // 20. Only the first document has to be chosen; the range comes from whatever the focused
    // editor shows.
    ShowRange(editor->SelStart(), editor->SelStart() + editor->SelCount());
}

void TCompareWidgetForm::BtnFromSmallestClick() {
    if (!FDoc1 || !FDoc2) return;
    // With sizes 1000 and 600 the range is 0 to 600, so neither document is read past its end.
    ShowRange(0, std::min(FDoc1->GetSize(), FDoc2->GetSize()));
}

bool TCompareWidgetForm::Progress(int64_t done, int64_t total) {
    // An invalid timer means this is the first call of a run, so the wait layer shows progress at
    // once; after that it repaints at most once per kPumpPeriodMs.
    if (!FTick.isValid() || FTick.elapsed() >= kPumpPeriodMs) {
        FHost.WaitProgress(done, total);
        QCoreApplication::processEvents();
        FTick.start();
    }
    // The cancel flag is checked on every call, even between pumps; returning false asks the model
    // to stop.
    return !FHost.WaitCancelled();
}

// A comparison stopped by Escape keeps the positions found up to where it stopped.
void TCompareWidgetForm::BtnCompareClick() {
    // Clearing before the null check means no stale results remain even when no comparison runs.
    FModel->Clear();
    if (!FDoc1 || !FDoc2) return;
    FHost.ShowWait(Tr("comparing..."));
    // Invalidating the timer makes the first progress call pump at once.
    FTick.invalidate();
    const TCompareMode mode = ChkEqual->isChecked() ? cmEqual : cmDifferent;
    FModel->Compare(*FDoc1, *FDoc2, Range(), mode,
                    [this](int64_t done, int64_t total) { return Progress(done, total); });
    FHost.HideWait();
    List->viewport()->update();
}

void TCompareWidgetForm::ListDblClick() {
    const int row = List->SelectedRow();
    TvgHexEditor* editor = FHost.Editor();
    if (row < 0 || !editor || !editor->Stream()) return;
    // Result offsets apply to both compared documents and to nothing else, so an editor showing a
    // third document is left alone.
    if (editor->Stream() != FDoc1 && editor->Stream() != FDoc2) return;
    const int64_t offset = FModel->OffsetOf(row);
    // Caret and a one-byte selection land together on the listed byte.
    editor->SetCaretPosition(offset);
    editor->SetSelStart(offset);
    editor->SetSelCount(1);
    editor->Repaint();
}

} // namespace octaro

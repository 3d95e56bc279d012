// The clipboard, history and selection commands. Copy, cut and paste act on the focused text box
// when it is one of ours, otherwise on the current document.
#include "MainUnit.h"
#include "StateStream.h"
#include "Translate.h"
#include "Widget_Template.h"
#include "vgCustomClasses.h"
#include "vgHexEditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusTipEvent>

namespace octaro {

// The box that has the focus now, when it is one of our widget forms'; the boxes of dialogs
// (file names, inputs) keep the keys' own meaning, and a box that had the focus before another
// window took it is no target.
QLineEdit* TMainForm::TextBoxTarget() const {
    return OwnTextBox(QApplication::focusWidget());
}

QLineEdit* TMainForm::OwnTextBox(QObject* object) const {
    auto* box = qobject_cast<QLineEdit*>(object);
    if (!box) return nullptr;
    for (TTemplateWidgetForm* window : FTools.Built())
        if (QWidget* form = window->Content(); form && form->isAncestorOf(box)) return box;
    return nullptr;
}

void TMainForm::ActCopyExecute() {
    if (QLineEdit* box = TextBoxTarget()) {
        QApplication::clipboard()->setText(box->text());
        return;
    }
    if (!CurrentDocument()) return;
    QApplication::clipboard()->setText(AnsiText(Editor1->CopySelectionAsText()));
    Notify(Tr("selection copied"));
}

void TMainForm::ActCutExecute() {
    if (QLineEdit* box = TextBoxTarget()) {
        QApplication::clipboard()->setText(box->text());
        box->clear();
        return;
    }
    if (!CurrentDocument()) return;
    QApplication::clipboard()->setText(AnsiText(Editor1->CutSelectionAsText()));
    Notify(Tr("selection cut"));
}

void TMainForm::ActPasteExecute() {
    if (QLineEdit* box = TextBoxTarget()) {
        box->setText(QApplication::clipboard()->text());
        return;
    }
    if (!CurrentDocument()) return;
    Editor1->PasteText(AnsiBytes(QApplication::clipboard()->text()));
    Notify(Tr("clipboard pasted"));
}

void TMainForm::ActUndoExecute() {
    if (!CurrentDocument()) return;
    Editor1->Undo();
    Notify(Tr("last change reverted"));
}

void TMainForm::ActRedoExecute() {
    if (!CurrentDocument()) return;
    Editor1->Redo();
    Notify(Tr("last change repeated"));
}

void TMainForm::ActPurgeHistoryExecute() {
    TStateStream* document = CurrentDocument();
    if (!document) return;
    if (document->IsModified() &&
        ConfirmBox(Tr("Previous data state will be lost")) == TDialogs::Cancel)
        return;
    document->ClearHistory();
    Editor1->Repaint();
    Notify(Tr("history cleared"));
}

void TMainForm::ActSelAllExecute() {
    TStateStream* document = CurrentDocument();
    if (!document) return;
    Editor1->SetSelStart(0);
    // the selection count is 32-bit: a larger document selects its first 2 GiB - 1
    Editor1->SetSelCount(int(std::min<int64_t>(document->GetSize(), INT32_MAX)));
    Editor1->Repaint();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == Editor1->viewport() &&
        (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop))
        return HandleDrop(event);
    if (event->type() == QEvent::StatusTip) { // hints from any window go to the status label
        FLblHints->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return false;
    }
    const bool keyEvent =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (keyEvent && OwnTextBox(watched)) {
        // in a text box the clipboard keys run the commands, which take the box's whole text
        const QKeySequence keys(static_cast<QKeyEvent*>(event)->keyCombination());
        const std::pair<const char*, void (TMainForm::*)()> commands[] = {
            {ActCopy, &TMainForm::ActCopyExecute},
            {ActCut, &TMainForm::ActCutExecute},
            {ActPaste, &TMainForm::ActPasteExecute}};
        for (auto [name, handler] : commands)
            if (keys == Action(name)->shortcut()) {
                event->accept(); // the box keeps the key: no shortcut fires as well
                if (event->type() == QEvent::KeyPress) (this->*handler)();
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace octaro

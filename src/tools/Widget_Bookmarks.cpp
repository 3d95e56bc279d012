/*
 * Builds the bookmarks panel and works on the bookmarks of the editor that FHost.Editor returns,
 * doing nothing while that is null. The spin picks a bookmark number from 0 to 9. Outside edit
 * mode, turning it shows that bookmark's comment and moves the caret to the bookmark's start. In
 * edit mode the number changes without moving, and the text box is enabled for a new comment. The
 * two buttons then create, update or delete the bookmark of the spin's number from the editor's
 * selection, and each action is reported through FHost.Notify.
 */
#include "Widget_Bookmarks.h"

#include "Bookmarks.h"
#include "NamedControl.h"
#include "Translate.h"
#include "vgHexEditor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace octaro {

TBookmarksWidgetForm::TBookmarksWidgetForm(THost host, QWidget* parent)
    : QWidget(parent), FHost(std::move(host)) {
    setObjectName("BookmarksWidgetForm");
    setStatusTip("bookmark tool");
    BookTextEdit = Named(new QPlainTextEdit, "BookTextEdit");
    SpinBookIndex = Named(new QSpinBox, "SpinBookIndex");
    // Ten bookmark numbers, 0 to 9.
    SpinBookIndex->setRange(0, 9);
    // the arrows turn it, nothing is typed
    auto* text = SpinBookIndex->findChild<QLineEdit*>();
    // The spin box's inner line edit is made read-only and unfocusable, so the number changes only
    // through the arrows or the wheel.
    text->setReadOnly(true);
    text->setFocusPolicy(Qt::NoFocus);
    BtnClearBookmark =
        Named(new QPushButton("Delete bookmark"), "BtnClearBookmark", "delete selected bookmark");
    BtnSetBookmark = Named(new QPushButton("Set bookmark"), "BtnSetBookmark",
                           "define the bookmark to the editor position and selection");
    ChkMode = Named(new QCheckBox("Edit mode"), "ChkMode",
                    "allow to change the boomark number without going to its position");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(BookTextEdit, 1);
    layout->addWidget(SpinBookIndex);
    layout->addWidget(BtnClearBookmark);
    layout->addWidget(BtnSetBookmark);
    layout->addWidget(ChkMode);
    connect(SpinBookIndex, &QSpinBox::valueChanged, this,
            &TBookmarksWidgetForm::SpinBookIndexChange);
    connect(BtnSetBookmark, &QPushButton::clicked, this,
            &TBookmarksWidgetForm::BtnSetBookmarkClick);
    connect(BtnClearBookmark, &QPushButton::clicked, this,
            &TBookmarksWidgetForm::BtnClearBookmarkClick);
    connect(ChkMode, &QCheckBox::toggled, this, &TBookmarksWidgetForm::ChkModeChange);
}

void TBookmarksWidgetForm::SpinBookIndexChange() {
    TvgHexEditor* editor = FHost.Editor();
    // In edit mode the spin only picks the number that the buttons will act on. It does not jump
    // to that bookmark.
    if (ChkMode->isChecked() || !editor) return;
    // the arrows walk the numbers in use from 0; the count is as far as they go
    const int count = editor->Bookmarks()->Count();
    if (SpinBookIndex->value() > count) {
        // setValue emits valueChanged again, so this method runs once more with a value that
        // passes the check. For example, with 3 bookmarks a step to 4 is pulled back to 3.
        SpinBookIndex->setValue(count); // comes back here with the new value
        return;
    }
    // If no bookmark has that number, the comment and caret are left as they are.
    if (TBookmark* bookmark = editor->FindBookmark(SpinBookIndex->value())) {
        BookTextEdit->setPlainText(bookmark->Comment());
        editor->SetCaretPosition(bookmark->Start());
    }
}

void TBookmarksWidgetForm::BtnSetBookmarkClick() {
    TvgHexEditor* editor = FHost.Editor();
    if (!editor) return;
    const int number = SpinBookIndex->value();
    const qint64 start = editor->SelStart();
    // The selection's last byte: start 100 with 16 bytes selected gives 115. With nothing selected
    // it is start - 1.
    const qint64 stop = start + qint64(editor->SelCount()) - 1;
    const QString comment = BookTextEdit->toPlainText();
    // One button does both jobs: an existing number is updated in place and a free number is
    // added. The editor's calls take the stop before the start.
    if (editor->HasBookmark(number)) {
        editor->UpdateBookmark(number, comment, stop, start);
        FHost.Notify(Tr("bookmark updated"));
    } else {
        editor->AddBookmark(number, comment, stop, start);
        FHost.Notify(Tr("bookmark added"));
    }
}

void TBookmarksWidgetForm::BtnClearBookmarkClick() {
    TvgHexEditor* editor = FHost.Editor();
    if (!editor) return;
    // The message is shown whatever the deletion finds, including for a number that has no
    // bookmark.
    editor->DeleteBookmark(SpinBookIndex->value());
    FHost.Notify(Tr("bookmark deleted"));
}

void TBookmarksWidgetForm::ChkModeChange() {
    // The comment can be typed only in edit mode. Outside it the box just shows the bookmark's
    // comment.
    BookTextEdit->setEnabled(ChkMode->isChecked());
}

} // namespace octaro

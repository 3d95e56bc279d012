/*
 * Builds the goto, find/replace and options panes and binds each control to the shared
 * TSearchStruct. The constructor builds the groups, copies the struct into the controls with
 * ShowSearch, and only then wires the change handlers in Connect, so filling the controls writes
 * nothing back. After that, each edit or toggle writes straight into the struct. The two mask
 * boxes rewrite each other through the struct, with a flag that stops the echo. The Find and
 * Replace buttons trigger the actions passed in and follow their enabled state. The list buttons
 * emit a request carrying the point below them, status tips leave as HintChanged, and the wheel
 * over the address box steps its value.
 */
#include "Widget_find.h"

#include "FindCommands.h"
#include "NamedControl.h"
#include "SearchStruct.h"

#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace octaro {

namespace {

QLineEdit* FixedPitchBox(const char* name, const QString& hint = {}) {
    auto* box = Named(new QLineEdit, name, hint);
    // The system's fixed-pitch font keeps hexadecimal digits aligned in columns.
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // the hint doubles as the empty box's placeholder, so the two unlabelled boxes tell apart
    box->setPlaceholderText(hint);
    box->setMinimumWidth(60); // narrow enough for a docked widget
    return box;
}

QToolButton* ListButton(const char* name, const QString& hint) {
    auto* button = Named(new QToolButton, name, hint);
    button->setArrowType(Qt::DownArrow);
    button->setAutoRaise(true);
    return button;
}

// A push button that runs the main window's action and follows its enabled state; the hint is
// the button's own so that it reaches the status label like every other control's.
QPushButton* ActionButton(QAction* action, const QString& caption, const QString& hint,
                          const char* name) {
    auto* button = Named(new QPushButton(caption), name, hint);
    // With a null action, the button stays enabled and does nothing when clicked.
    if (action) {
        QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
        QObject::connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
        // The current state is copied once because enabledChanged reports only later changes.
        button->setEnabled(action->isEnabled());
    }
    return button;
}

QString ByteBoxText(uint8_t maskByte) {
    // the design text of the initial mask; later values take the form the char box writes
    if (maskByte == 0xFF) return QStringLiteral("FF");
    // Any other byte goes as a one-character text to a temporary struct's char rule, and the
    // returned text fills the byte box. The temporary struct leaves FSearch untouched.
    return TSearchStruct{}.SetMaskFromCharText(FromAnsi(QByteArray(1, char(maskByte))));
}

QPoint BelowOf(const QWidget* widget) {
    // The widget's bottom-left corner in screen coordinates, where a list should open.
    return widget->mapToGlobal(QPoint(0, widget->height()));
}

} // namespace

TFindWidgetForm::TFindWidgetForm(TSearchStruct& search, TEditorGetter editor, QAction* findNext,
                                 QAction* replaceNext, QWidget* parent)
    : QWidget(parent), FSearch(search), FEditor(std::move(editor)) {
    setObjectName(QStringLiteral("FindWidgetForm"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0); // the widget frame already pads its content
    root->setSpacing(8);
    root->addWidget(BuildGotoGroup());
    root->addWidget(BuildFindGroup(findNext, replaceNext));
    root->addWidget(BuildOptionsGroup());
    root->addStretch(1);
    // Must run before Connect. Setting the texts and checks fires textChanged and toggled, which
    // would otherwise call SetFind, SetReplace and the mask rules and rewrite the struct.
    ShowSearch();
    Connect();
}

QWidget* TFindWidgetForm::BuildGotoGroup() {
    AddressField = FixedPitchBox("AddressField");
    BtnGoto = Named(new QPushButton(QStringLiteral("Goto")), "BtnGoto",
                    QStringLiteral("goto specified position"));
    auto* group = new QGroupBox(QStringLiteral("Goto offset"));
    auto* row = new QHBoxLayout(group);
    row->addWidget(AddressField, 1);
    row->addWidget(BtnGoto);
    return group;
}

QWidget* TFindWidgetForm::BuildFindGroup(QAction* findNext, QAction* replaceNext) {
    TxtFind = FixedPitchBox("TxtFind", QStringLiteral("hexadecimal string or text to find"));
    BtnMRUFind = ListButton("BtnMRUFind", QStringLiteral("most recent searches list"));
    TxtReplace =
        FixedPitchBox("TxtReplace", QStringLiteral("hexadecimal string or text to replace with"));
    BtnMRUREplace = ListButton("BtnMRUREplace", QStringLiteral("most recent replacements list"));
    BtnFindNext = ActionButton(findNext, QStringLiteral("Find next"),
                               QStringLiteral("find next record"), "BtnFindNext");
    BtnReplaceNext = ActionButton(replaceNext, QStringLiteral("Replace next"),
                                  QStringLiteral("replace next record"), "BtnReplaceNext");

    auto* group = new QGroupBox(QStringLiteral("Find/Replace"));
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(2);
    grid->addWidget(TxtFind, 0, 0);
    grid->addWidget(BtnMRUFind, 0, 1);
    grid->addWidget(TxtReplace, 1, 0);
    grid->addWidget(BtnMRUREplace, 1, 1);
    auto* buttons = new QVBoxLayout; // stacked: narrow enough for a docked widget
    buttons->setSpacing(4);
    buttons->addWidget(BtnFindNext);
    buttons->addWidget(BtnReplaceNext);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    return group;
}

QWidget* TFindWidgetForm::BuildOptionsGroup() {
    auto check = [](const char* name, const char* caption, const char* hint) {
        return Named(new QCheckBox(QString::fromLatin1(caption)), name, QString::fromLatin1(hint));
    };
    ChkDir = check("ChkDir", "Backward", "search from current position to document origin");
    ChkText = check("ChkText", "As Text",
                    "consider the text to find as a string instead of a hexadecimal chain");
    ChkMask = check("ChkMask", "Masking",
                    "during the chain comparaison, each byte compared to the mask is considered "
                    "as equal to the mask");
    ChkUni = check("ChkUni", "Unicode Text", "search for an unicode string");
    ChkRange = check("ChkRange", "only next 10 MB", "limitoperation to next or previous 10 MB");
    TxtBytemask = FixedPitchBox("TxtBytemask");
    TxtCharMask = FixedPitchBox("TxtCharMask");
    // Both mask boxes are capped at the width of "0xFFFFFF" in their own fixed font.
    const int maskWidth = TxtBytemask->fontMetrics().horizontalAdvance(QStringLiteral("0xFFFFFF"));
    TxtBytemask->setMaximumWidth(maskWidth);
    TxtCharMask->setMaximumWidth(maskWidth);

    auto* group = new QGroupBox(QStringLiteral("Options"));
    auto* grid = new QGridLayout(group);
    // one column: the form must fit a docked widget's width
    grid->addWidget(ChkDir, 0, 0);
    grid->addWidget(ChkRange, 1, 0);
    grid->addWidget(ChkText, 2, 0);
    grid->addWidget(ChkUni, 3, 0);
    grid->addWidget(ChkMask, 4, 0);
    auto* masks = new QFormLayout;
    masks->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    masks->addRow(QStringLiteral("Masking byte"), TxtBytemask);
    masks->addRow(QStringLiteral("Masking char"), TxtCharMask);
    grid->addLayout(masks, 5, 0, 1, 2);
    return group;
}

// The controls show the options as they are, before any change is listened to.
void TFindWidgetForm::ShowSearch() {
    TxtFind->setText(FSearch.FindWide);
    TxtReplace->setText(FSearch.ReplaceWide);
    ChkDir->setChecked(FSearch.Backward);
    ChkText->setChecked(FSearch.AsText);
    ChkMask->setChecked(FSearch.Masking);
    ChkUni->setChecked(FSearch.Unicode);
    // Any positive Range shows as checked. Toggling the box goes through SetRangeLimited rather
    // than setting Range directly.
    ChkRange->setChecked(FSearch.Range > 0);
    TxtBytemask->setText(ByteBoxText(FSearch.MaskByte));
    // The char box shows the mask byte as the one character FromAnsi makes of it.
    TxtCharMask->setText(FromAnsi(QByteArray(1, char(FSearch.MaskByte))));
}

void TFindWidgetForm::Connect() {
    connect(TxtFind, &QLineEdit::textChanged, this,
            [this](const QString& t) { FSearch.SetFind(t); });
    connect(TxtReplace, &QLineEdit::textChanged, this,
            [this](const QString& t) { FSearch.SetReplace(t); });
    connect(ChkDir, &QCheckBox::toggled, this, [this](bool on) { FSearch.Backward = on; });
    connect(ChkText, &QCheckBox::toggled, this, [this](bool on) { FSearch.AsText = on; });
    connect(ChkMask, &QCheckBox::toggled, this, [this](bool on) { FSearch.Masking = on; });
    connect(ChkUni, &QCheckBox::toggled, this, [this](bool on) { FSearch.Unicode = on; });
    connect(ChkRange, &QCheckBox::toggled, this, [this](bool on) { FSearch.SetRangeLimited(on); });
    ConnectMaskBoxes();
    connect(BtnGoto, &QPushButton::clicked, this, &TFindWidgetForm::GotoAddress);
    connect(AddressField, &QLineEdit::returnPressed, this, &TFindWidgetForm::GotoAddress);
    AddressField->installEventFilter(this);
    connect(BtnMRUFind, &QToolButton::clicked, this,
            [this] { emit RecentSearchesRequested(BelowOf(BtnMRUFind)); });
    connect(BtnMRUREplace, &QToolButton::clicked, this,
            [this] { emit RecentReplacementsRequested(BelowOf(BtnMRUREplace)); });
}

// Each mask box writes the other; the write must not echo back into the box being typed in.
void TFindWidgetForm::ConnectMaskBoxes() {
    // Makes the handler for one box. The struct's rule takes the typed text, sets the mask from it
    // and returns the text for the other box. That text is written with FSyncingMask held true,
    // and the rollback restores the flag when the handler ends.
    auto sync = [this](QLineEdit* other, QString (TSearchStruct::*rule)(const QString&)) {
        return [this, other, rule](const QString& text) {
            // The echo from the other box returns before calling its rule, so the mask stays as
            // the box being typed in set it.
            if (FSyncingMask) return;
            const QString otherText = (FSearch.*rule)(text);
            QScopedValueRollback guard(FSyncingMask, true);
            other->setText(otherText);
        };
    };
    // Typing in the byte box rewrites the char box, and typing in the char box rewrites the byte
    // box.
    connect(TxtBytemask, &QLineEdit::textChanged, this,
            sync(TxtCharMask, &TSearchStruct::SetMaskFromByteText));
    connect(TxtCharMask, &QLineEdit::textChanged, this,
            sync(TxtBytemask, &TSearchStruct::SetMaskFromCharText));
}

void TFindWidgetForm::SetFindText(const QString& text) {
    TxtFind->setText(text);
}

void TFindWidgetForm::SetReplaceText(const QString& text) {
    TxtReplace->setText(text);
}

void TFindWidgetForm::FocusFindBox() {
    // The window is activated first so that a floating widget's box can take focus. Selecting all
    // lets the next keystroke replace the old search.
    TxtFind->window()->activateWindow();
    TxtFind->setFocus(Qt::ShortcutFocusReason);
    TxtFind->selectAll();
}

void TFindWidgetForm::GotoAddress() {
    // Without a getter, or when it returns no editor, nothing happens. Otherwise Goto reads the
    // typed text.
    if (TvgHexEditor* editor = FEditor ? FEditor() : nullptr) Goto(*editor, AddressField->text());
}

bool TFindWidgetForm::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // Accepted here so the tip goes no further. The status label gets it through the signal.
        emit HintChanged(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QWidget::event(event);
}

bool TFindWidgetForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == AddressField && event->type() == QEvent::Wheel) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // When WheelStep has no next value for the text, the wheel event goes on to the default
        // handling.
        if (const std::optional<QString> next = WheelStep(AddressField->text(), delta)) {
            AddressField->setText(*next);
            // Consuming the wheel keeps a parent scroll area from also scrolling.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace octaro

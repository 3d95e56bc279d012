/*
 * Makes the caption bar of a frameless window: widgets on the left, a centred title that takes the
 * free width, and snap, minimise, maximise/restore and close buttons. WatchWindow puts an event
 * filter on the top-level window the bar is in, and checks again on each reparenting.
 * UpdateFromWindow then copies that window's title and maximised state into the label and the
 * maximise button. Glyphs are drawn at run time in each button's text colour and drawn again when
 * the style or palette changes. Press, move and release events drag the window, through the window
 * system when it allows and otherwise by moving it here.
 */
#include "CaptionBar.h"

#include "Translate.h"
#include "WindowSnap.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace octaro {

namespace {

// GlyphIcon draws these; gRestore replaces gMaximize on the same button while the window is
// maximised.
enum TGlyph { gSnap, gMinimize, gMaximize, gRestore, gClose };

// The window buttons' glyphs in the buttons' own text colour, so that they stay visible in
// every visual style (no style offers a "snap to half" glyph: a frame with its left half filled).
QIcon GlyphIcon(TGlyph glyph, const QColor& color) {
    // Coordinates are pixels of a 16×16 icon. With the one-pixel pen, drawRect(2, 3, 11, 9)
    // outlines columns 2..13 and rows 3..12, and the fill of width 5 covers columns 3..7, the left
    // half inside the frame.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(color);
    switch (glyph) {
    case gSnap:
        painter.drawRect(2, 3, 11, 9);
        painter.fillRect(3, 4, 5, 8, color);
        break;
    case gMinimize:
        painter.fillRect(3, 11, 10, 2, color);
        break;
    case gMaximize:
        painter.drawRect(2, 2, 11, 11);
        // Width 12 from x 2 covers columns 2..13, the full outline, and the 2-pixel height draws a
        // thick top edge.
        painter.fillRect(2, 2, 12, 2, color);
        break;
    case gRestore:
        // the window behind shows its top and right edges only
        painter.drawLine(5, 2, 13, 2);
        painter.drawLine(13, 2, 13, 10);
        painter.drawLine(5, 2, 5, 5);
        painter.drawRect(2, 5, 8, 8);
        // Width 9 matches the 8-wide outline plus its pen pixel (columns 2..10), drawn over the
        // back window's lines.
        painter.fillRect(2, 5, 9, 2, color);
        break;
    case gClose:
        // The half-pixel ends centre the 1.6-pixel antialiased diagonals on pixel centres.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, 1.6));
        painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    }
    return QIcon(pixmap);
}

void SetGlyph(QToolButton* button, TGlyph glyph) {
    button->setIcon(GlyphIcon(glyph, button->palette().color(QPalette::ButtonText)));
}

// availableGeometry leaves out panels and taskbars; the list has one rectangle per screen, in the
// order of QGuiApplication::screens().
QList<QRect> WorkAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

} // namespace

TCaptionBar::TCaptionBar(QWidget* parent) : QWidget(parent) {
    setObjectName("CaptionBar");
    setAttribute(Qt::WA_StyledBackground); // the visual style's sheet paints it
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    FLeft = new QHBoxLayout;
    FLeft->setSpacing(2);
    layout->addLayout(FLeft);
    FTitle = new QLabel(this);
    FTitle->setObjectName("LblTitle");
    FTitle->setAlignment(Qt::AlignCenter);
    // Stretch factor 1 gives the title all the spare width, which pushes the buttons added after
    // it to the right edge.
    layout->addWidget(FTitle, 1);

    QToolButton* snap = AddButton("BtnSnap", Tr("Snap"));
    QToolButton* minimize = AddButton("BtnMinimize", Tr("Minimize"));
    FMaximize = AddButton("BtnMaximize", Tr("Maximize"));
    QToolButton* close = AddButton("BtnClose", Tr("Close"));
    UpdateGlyphs();

    connect(snap, &QToolButton::clicked, this, &TCaptionBar::Snap);
    connect(minimize, &QToolButton::clicked, this, &TCaptionBar::Minimize);
    connect(FMaximize, &QToolButton::clicked, this, &TCaptionBar::ToggleMaximized);
    // close() sends the window a close event, so the window's own close handling runs and may
    // refuse.
    connect(close, &QToolButton::clicked, this, [this] { window()->close(); });
    WatchWindow();
}

QToolButton* TCaptionBar::AddButton(const char* name, const QString& text) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setAccessibleName(text);
    button->setStatusTip(text);
    button->setAutoRaise(true);
    // Clicking a caption button leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    // The bar's own QHBoxLayout: each button goes after the title, in the order of the calls.
    layout()->addWidget(button);
    return button;
}

void TCaptionBar::AddLeftWidget(QWidget* widget) {
    FLeft->addWidget(widget);
}

QString TCaptionBar::Title() const {
    return FTitle->text();
}

void TCaptionBar::ToggleMaximized() {
    if (window()->isMaximized())
        window()->showNormal();
    else
        window()->showMaximized();
}

void TCaptionBar::Minimize() {
    if (window()->windowState() & (Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    // Emitted before showMinimized so that listeners act while the window is still visible.
    emit Minimizing();
    window()->showMinimized();
}

void TCaptionBar::Snap() {
    QWidget* frame = window();
    // Leaves any maximised, minimised or full-screen state first, so the snapped rectangle becomes
    // the window's normal geometry.
    if (frame->windowState() != Qt::WindowNoState) frame->showNormal();
    frame->setGeometry(SnapWindow(frame->geometry(), WorkAreas()));
}

// The bar is often made before it lands in its window: follow the window it ends up in.
bool TCaptionBar::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) WatchWindow();
    // a new visual style arrives after the buttons have taken their new colours
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        UpdateGlyphs();
    return QWidget::event(event);
}

void TCaptionBar::UpdateGlyphs() {
    // Found by the object names AddButton gave them; only FMaximize is kept in a field because its
    // glyph changes with the window state.
    SetGlyph(findChild<QToolButton*>("BtnSnap"), gSnap);
    SetGlyph(findChild<QToolButton*>("BtnMinimize"), gMinimize);
    SetGlyph(FMaximize, window()->isMaximized() ? gRestore : gMaximize);
    SetGlyph(findChild<QToolButton*>("BtnClose"), gClose);
}

void TCaptionBar::WatchWindow() {
    // Returns when the window is unchanged, so the filter is never installed twice.
    if (FWatched == window()) return;
    if (FWatched) FWatched->removeEventFilter(this);
    FWatched = window();
    // Before the bar has a parent, window() is the bar itself, which does not filter its own
    // events.
    if (FWatched != this) FWatched->installEventFilter(this);
    UpdateFromWindow();
}

bool TCaptionBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FWatched &&
        (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::WindowStateChange))
        UpdateFromWindow();
    if (watched == FWatched && event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        // Any move out of the minimised state counts, minimised to maximised included.
        if ((change->oldState() & Qt::WindowMinimized) && !FWatched->isMinimized()) emit Restored();
    }
    // The base result lets every event go on to the window.
    return QWidget::eventFilter(watched, event);
}

void TCaptionBar::UpdateFromWindow() {
    FTitle->setText(window()->windowTitle());
    const bool maximized = window()->isMaximized();
    SetGlyph(FMaximize, maximized ? gRestore : gMaximize);
    FMaximize->setAccessibleName(maximized ? Tr("Restore") : Tr("Maximize"));
}

void TCaptionBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    FPressed = true;
    FMovingByHand = false;
    // Offset from the frame's top-left corner to the press point. A frame at (100,50) pressed at
    // (130,60) gives (30,10), so a cursor later at (200,80) puts the frame at (170,70), with the
    // same point under the cursor.
    FPressOffset = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

// The move starts past the drag distance, so that a double click stays a double click.
void TCaptionBar::mouseMoveEvent(QMouseEvent* event) {
    if (!FPressed) return QWidget::mouseMoveEvent(event);
    const QPoint global = event->globalPosition().toPoint();
    if (!FMovingByHand) {
        // The press point in screen coordinates, taken again from where the window is now.
        const QPoint start = window()->frameGeometry().topLeft() + FPressOffset;
        if ((global - start).manhattanLength() < QApplication::startDragDistance()) return;
        QWindow* handle = window()->windowHandle();
        // Once the window system drives the move, the rest of this drag is ignored here.
        if (handle && handle->startSystemMove()) {
            FPressed = false;
            return;
        }
        // a maximised window stays where it is when the window manager cannot move it
        if (window()->isMaximized()) return;
        FMovingByHand = true;
    }
    // Only reached in a hand move, after the drag distance was passed.
    window()->move(global - FPressOffset);
}

void TCaptionBar::mouseReleaseEvent(QMouseEvent* event) {
    FPressed = false;
    FMovingByHand = false;
    QWidget::mouseReleaseEvent(event);
}

void TCaptionBar::mouseDoubleClickEvent(QMouseEvent* event) {
    // Other buttons are dropped here and never reach the base handler.
    if (event->button() == Qt::LeftButton) ToggleMaximized();
}

} // namespace octaro

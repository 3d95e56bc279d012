/*
 * Implements owner-drawn popup menus. TvgMenu is a frameless, translucent popup whose directly
 * owned TvgMenuItem children are stacked by AlignItems, which also sets the menu's height. Items
 * call back into AlignItems when their height, visibility or separator state changes, and a flag
 * stops the re-entry this causes. An item can follow a QAction through stored signal connections,
 * or become a separator through the caption "-". Hover and arrow keys move the one highlight the
 * menu keeps. A click either opens a submenu beside its trigger or closes the whole chain of menus
 * through CloseAll, then emits OnClick.
 */
#include "vgMenu.h"

#include "Translate.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace octaro {

namespace {

constexpr int TextMargin = 10; // caption from the left edge, shortcut from the right one
constexpr int ArrowSize = 8;   // the submenu trigger's arrow
constexpr int ColumnGap = 24;  // between caption and shortcut in the ideal width
constexpr double GlowAlpha = 0.35;

// Shortcuts are written and read in one notation, whatever the platform shows natively.
QString KeyText(const QKeySequence& shortcut) {
    // An example is "Ctrl+S". SetShortCutText parses the same notation, so the text round-trips.
    return shortcut.toString(QKeySequence::PortableText);
}

} // namespace

// --- TvgMenuItem -------------------------------------------------------------------------------

TvgMenuItem::TvgMenuItem(QWidget* parent) : TvgControl(parent) {
    resize(200, 24);
    // The ideal width stays at the default width until Relayout measures the item.
    FIdealWidth = width();
}

TvgMenu* TvgMenuItem::Menu() const {
    // Only a TvgMenu parent counts; under any other parent the item skips all menu work.
    return qobject_cast<TvgMenu*>(parentWidget());
}

void TvgMenuItem::SetAction(QAction* action) {
    // Rebinding the same action does nothing, so its connections are never doubled; a null action
    // always goes on to clear the item.
    if (action && action == FAction) return;
    UnbindAction();
    if (!action) {
        SetText(QString());
        SetShortCut(QKeySequence());
        return;
    }
    FAction = action;
    // The connections are kept so that UnbindAction cuts exactly these. Destruction of the action
    // unbinds the item and clears its text.
    FActionLinks << connect(action, &QAction::changed, this, &TvgMenuItem::FollowAction)
                 << connect(action, &QObject::destroyed, this, [this] { SetAction(nullptr); })
                 << connect(this, &TvgMenuItem::OnClick, action, &QAction::trigger);
    FollowAction();
}

void TvgMenuItem::UnbindAction() {
    for (const QMetaObject::Connection& link : std::as_const(FActionLinks))
        disconnect(link);
    FActionLinks.clear();
    FAction = nullptr;
}

void TvgMenuItem::FollowAction() {
    QAction* action = FAction;
    if (!action) return;
    SetText(action->text());
    if (FAction != action) return; // a caption "-" made it a separator
    SetHint(action->statusTip());
    const QVariant image = action->property("ImageIndex");
    // A missing property gives an invalid variant, which cannot convert, so the index becomes -1
    // (no image).
    FImageIndex = image.canConvert<int>() ? image.toInt() : -1;
    SetShortCut(action->shortcut());
    setEnabled(action->isEnabled());
    // without a parent, showing would make the item a window of its own
    if (parentWidget()) setVisible(action->isVisible());
    update();
}

void TvgMenuItem::SetImageIndex(int index) {
    FImageIndex = index;
    update();
}

void TvgMenuItem::SetText(const QString& text) {
    if (text == QLatin1String("-")) {
        SetIsSeparator(true);
        return;
    }
    const bool wasSeparator = FIsSeparator;
    FIsSeparator = false;
    // Only non-empty text is translated; empty text stays empty.
    FText = FAutoTranslate && !text.isEmpty() ? Tr(text) : text;
    TvgMenu* menu = Menu();
    // Leaving the separator state restores the menu's item height in place of 5 and restacks the
    // menu.
    if (wasSeparator && menu) {
        SetHeight(menu->ItemHeight());
        menu->AlignItems();
    }
    Relayout();
}

void TvgMenuItem::SetShortCut(const QKeySequence& shortcut) {
    FShortCut = shortcut;
    FShortCutText = KeyText(shortcut);
    update();
}

void TvgMenuItem::SetShortCutText(const QString& text) {
    // The text is parsed in the same portable notation KeyText writes, for example "Ctrl+O".
    SetShortCut(QKeySequence::fromString(text, QKeySequence::PortableText));
}

void TvgMenuItem::SetSubMenu(TvgMenu* menu) {
    FSubMenu = menu;
    Relayout();
}

void TvgMenuItem::SetIsSeparator(bool separator) {
    if (!separator) {
        // SetText with empty text clears the "-" and restores the height; a normal item is left
        // unchanged.
        if (FIsSeparator) SetText(QString());
        return;
    }
    FIsSeparator = true;
    // The action link is dropped so that later changes to the action cannot rewrite the separator.
    UnbindAction();
    FText = QStringLiteral("-");
    FImageIndex = -1;
    SetShortCut(QKeySequence());
    SetGlowing(false);
    SetHeight(SeparatorHeight);
    if (TvgMenu* menu = Menu()) menu->AlignItems();
    update();
}

void TvgMenuItem::SetGlowing(bool glowing) {
    if (glowing == FGlowing) return;
    FGlowing = glowing;
    update();
}

bool TvgMenuItem::Selectable() const {
    // isHidden only checks explicit hiding, so this still holds while the menu popup itself is
    // closed, unlike isVisible.
    return !FIsSeparator && isEnabled() && !isHidden();
}

void TvgMenuItem::Relayout() {
    // the options can change an action's shortcut without the menu being told
    if (FAction && !FIsSeparator) SetShortCut(FAction->shortcut());
    const QFontMetrics metrics(font());
    // The icon cell is a square as wide as the item is high.
    const int icon = Menu() && Menu()->DisplayImageColumn() ? height() : 0;
    const int right = FSubMenu ? ArrowSize : metrics.horizontalAdvance(FShortCutText);
    // For example, with no icon, a 60 px caption and a 40 px shortcut: 0+10+60+24+40+10 = 144. A
    // submenu trigger counts the 8 px arrow instead of the shortcut.
    FIdealWidth =
        icon + TextMargin + metrics.horizontalAdvance(FText) + ColumnGap + right + TextMargin;
    update();
}

void TvgMenuItem::Click() {
    if (!Selectable()) return;
    if (FSubMenu) {
        // A submenu trigger still emits OnClick afterwards, so a bound action is triggered as
        // well.
        FSubMenu->Popup(this, TvgMenu::plRight);
    } else if (TvgMenu* menu = Menu()) {
        // closed first: a command opening a modal dialog must not run under an open popup
        menu->CloseAll();
    }
    emit OnClick();
}

bool TvgMenuItem::event(QEvent* event) {
    const bool result = TvgControl::event(event);
    TvgMenu* menu = Menu();
    if (!menu) return result;
    switch (event->type()) {
    case QEvent::Resize: {
        const auto* resize = static_cast<QResizeEvent*>(event);
        // Widths are set by AlignItems itself, so only a height change needs a restack.
        if (resize->oldSize().height() != resize->size().height()) menu->AlignItems();
        break;
    }
    // Showing or hiding an item adds or removes its slot in the stack.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        menu->AlignItems();
        break;
    default:
        break;
    }
    return result;
}

void TvgMenuItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const TvgMenu* menu = Menu();
    const bool iconColumn = menu && menu->DisplayImageColumn();
    // This is the menu's item height rather than the separator's own 5 px, so the separator line
    // starts at the icon column's edge.
    const int iconSide = menu ? int(menu->ItemHeight()) : height();
    if (FIsSeparator) {
        // Adding 0.5 puts the 1 px line on a pixel row: a height of 5 gives y = 2.5.
        const double y = std::floor(height() / 2.0) + 0.5;
        const QColor line = menu ? menu->LineColor() : palette().color(QPalette::Mid);
        painter.setPen(QPen(line, 1));
        painter.drawLine(QPointF(iconColumn ? iconSide : 6, y), QPointF(width() - 6, y));
        return;
    }
    if (FGlowing && isEnabled()) {
        QColor glow = StyleColor(FGlowColor, palette().color(QPalette::Highlight));
        glow.setAlphaF(GlowAlpha);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawRoundedRect(QRectF(rect()).adjusted(3, 1, -3, -1), 3, 3);
    }
    if (iconColumn) {
        const QIcon icon = menu->Image(FImageIndex);
        // The icon fills the square height-by-height cell, inset by 3 px.
        if (!icon.isNull())
            icon.paint(&painter, QRect(0, 0, height(), height()).adjusted(3, 3, -3, -3),
                       Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    // a disabled item's palette is the disabled group: its text comes out greyed
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    const int left = iconColumn ? height() + 4 : TextMargin;
    // The max keeps the text rect's width from going negative in a narrow item.
    const QRect text(left, 0, std::max(0, width() - left - TextMargin), height());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, FText);
    if (FSubMenu) {
        const double x = width() - TextMargin - ArrowSize;
        const double top = (height() - ArrowSize) / 2.0;
        // A right-pointing triangle inside the 8 px box that ends at the right margin.
        const QPointF arrow[] = {
            {x + 2, top}, {x + ArrowSize - 2, top + ArrowSize / 2.0}, {x + 2, top + ArrowSize}};
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::WindowText));
        painter.drawPolygon(arrow, 3);
    } else if (!FShortCutText.isEmpty()) {
        // The shortcut is right-aligned in the same rect as the caption, so both keep the same
        // margins.
        painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                         FShortCutText);
    }
}

void TvgMenuItem::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the item, after dragging off it, does not click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        Click();
        return;
    }
    TvgControl::mouseReleaseEvent(event);
}

void TvgMenuItem::enterEvent(QEnterEvent* event) {
    TvgControl::enterEvent(event);
    TvgMenu* menu = Menu();
    if (!menu || !Selectable()) return;
    menu->SetHighlighted(this);
    // Hovering over a trigger opens its submenu.
    if (FSubMenu && !FSubMenu->IsOpen()) FSubMenu->Popup(this, TvgMenu::plRight);
}

void TvgMenuItem::leaveEvent(QEvent* event) {
    TvgControl::leaveEvent(event);
    TvgMenu* menu = Menu();
    // an open submenu keeps its trigger lit
    if (menu && menu->Highlighted() == this && !(FSubMenu && FSubMenu->IsOpen()))
        menu->SetHighlighted(nullptr);
}

// --- TvgMenu -----------------------------------------------------------------------------------

TvgMenu::TvgMenu(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), FFill(QColor::fromRgba(0x80808080)),
      FStroke(QColor::fromRgba(0xFF000000)) {
    // The translucent background lets the area outside the rounded corners show what lies behind
    // the menu.
    setAttribute(Qt::WA_TranslucentBackground);
    // The menu starts as high as the top margin; AlignItems grows it to fit the items.
    resize(200, TopMargin);
}

void TvgMenu::SetFont(const QFont& font) {
    setFont(font); // the items inherit it
    // Restacking makes every item run Relayout again, remeasuring in the new font.
    AlignItems();
}

void TvgMenu::SetFill(const QColor& fill) {
    FFill = fill;
    update();
}

void TvgMenu::SetStroke(const QColor& stroke) {
    FStroke = stroke;
    update();
}

void TvgMenu::SetStrokeWidth(double width) {
    if (!std::isfinite(width)) return;
    // Non-finite widths are ignored, and a negative width becomes 0, which means no border.
    FStrokeWidth = std::max(0.0, width);
    update();
}

void TvgMenu::SetRoundCorners(bool round) {
    FRoundCorners = round;
    update();
}

void TvgMenu::SetUseStyleBrushes(bool use) {
    FUseStyleBrushes = use;
    update();
}

void TvgMenu::SetItemHeight(double height) {
    if (!std::isfinite(height)) return;
    // For example, 100 becomes 50 and 4 becomes 10.
    FItemHeight = std::clamp(height, MinItemHeight, MaxItemHeight);
    for (TvgMenuItem* item : Items())
        item->SetHeight(item->IsSeparator() ? TvgMenuItem::SeparatorHeight : FItemHeight);
    AlignItems();
}

void TvgMenu::SetImageList(const QList<QIcon>& images) {
    FImageList = images;
    AlignItems();
}

QIcon TvgMenu::Image(int index) const {
    // Any out-of-range index, including -1, gives a null icon.
    return index >= 0 && index < FImageList.size() ? FImageList[index] : QIcon();
}

bool TvgMenu::DisplayImageColumn() const {
    const QList<TvgMenuItem*> items = Items();
    return std::any_of(items.begin(), items.end(), [this](const TvgMenuItem* item) {
        return !item->isHidden() && !item->IsSeparator() && !Image(item->ImageIndex()).isNull();
    });
}

void TvgMenu::SetAutoTranslate(bool translate) {
    FAutoTranslate = translate;
    for (TvgMenuItem* item : Items())
        item->SetAutoTranslate(translate);
}

void TvgMenu::SetWidth(double width) {
    // A width that ToPixels rejects leaves the size unchanged.
    const std::optional<int> pixels = ToPixels(width, 0);
    if (!pixels) return;
    resize(*pixels, height());
    // a hidden widget gets its resize event only when shown: the items follow now
    AlignItems();
}

QColor TvgMenu::LineColor() const {
    return FUseStyleBrushes ? palette().color(QPalette::Mid) : FStroke;
}

TvgMenuItem* TvgMenu::AddItem(QAction* action) {
    auto* item = new TvgMenuItem(this);
    item->SetAutoTranslate(FAutoTranslate);
    item->SetHeight(FItemHeight);
    item->SetAction(action);
    // shown explicitly: a child added to an open menu would stay hidden
    if (!action) item->show();
    AlignItems();
    return item;
}

TvgMenuItem* TvgMenu::AddSeparator() {
    auto* item = new TvgMenuItem(this);
    // The "-" caption makes SetIsSeparator set the 5 px height.
    item->SetText(QStringLiteral("-"));
    item->show();
    AlignItems();
    return item;
}

QList<TvgMenuItem*> TvgMenu::Items() const {
    return findChildren<TvgMenuItem*>(Qt::FindDirectChildrenOnly);
}

void TvgMenu::AlignItems() {
    // Relayout and setGeometry raise item events that call AlignItems again; the flag ends that
    // recursion.
    if (FAligning) return;
    FAligning = true;
    const int width = this->width();
    int y = TopMargin;
    // The order of children() is the stacking order. Any shown non-window child widget is stacked
    // too, and a popup child is skipped because it is a window.
    for (QObject* object : children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || child->isHidden()) continue;
        if (auto* item = qobject_cast<TvgMenuItem*>(child)) item->Relayout();
        child->setGeometry(0, y, width, child->height());
        y += child->height();
    }
    // For example, items of 22, 22, 5 and 22 px give 5+22+22+5+22 = 76; there is no bottom margin.
    resize(width, y);
    FAligning = false;
    update();
}

void TvgMenu::SetPlacementTarget(QWidget* target, TPlacement placement) {
    FTarget = target;
    FPlacement = placement;
}

void TvgMenu::SetIsOpen(bool open) {
    if (!open) {
        close();
        return;
    }
    // Aligning first makes the height final before the screen check uses it.
    AlignItems();
    if (FTarget) {
        const bool right = FPlacement == plRight;
        // Beside a trigger, the menu is raised by the top margin so that its first item lines up
        // with the trigger; otherwise it opens under the target's left edge.
        QPoint at = FTarget->mapToGlobal(right ? QPoint(FTarget->width(), -TopMargin)
                                               : QPoint(0, FTarget->height()));
        // kept on the screen: flipped above or to the left when there is no room
        if (const QScreen* screen = FTarget->screen()) {
            const QRect room = screen->availableGeometry();
            const QPoint origin = FTarget->mapToGlobal(QPoint(0, 0));
            // For example, with the room's bottom at 1079, a 300 px menu at y 900 ends at 1200,
            // past 1080. It then moves to y 780 beside a trigger, or to 300 px above the target's
            // top.
            if (at.y() + height() > room.bottom() + 1)
                at.setY(right ? room.bottom() + 1 - height() : origin.y() - height());
            if (at.x() + width() > room.right() + 1)
                at.setX(right ? origin.x() - width() : room.right() + 1 - width());
            // These clamps keep the top-left corner on the screen even when the menu is larger
            // than the room.
            at.setX(std::max(at.x(), room.left()));
            at.setY(std::max(at.y(), room.top()));
        }
        move(at);
    }
    show();
}

void TvgMenu::Popup(QWidget* target, TPlacement placement) {
    SetPlacementTarget(target, placement);
    SetIsOpen(true);
}

void TvgMenu::CloseAll() {
    for (TvgMenu* menu = this; menu;) {
        // The walk goes up through trigger items to their menus and stops at a target that is not
        // an item, such as a tool bar button.
        auto* trigger = qobject_cast<TvgMenuItem*>(menu->FTarget.data());
        menu->close();
        menu = trigger ? trigger->Menu() : nullptr;
    }
}

void TvgMenu::SetHighlighted(TvgMenuItem* item) {
    FHighlighted = item;
    for (TvgMenuItem* each : Items())
        each->SetGlowing(each == item);
}

void TvgMenu::MoveHighlight(int step) {
    QList<TvgMenuItem*> items = Items();
    // Only selectable items take part.
    items.removeIf([](const TvgMenuItem* item) { return !item->Selectable(); });
    if (items.isEmpty()) return;
    const qsizetype count = items.size();
    qsizetype index = items.indexOf(FHighlighted.data());
    // With nothing highlighted, down starts at the first item and up at the last.
    if (index < 0)
        index = step > 0 ? 0 : count - 1;
    else
        index = ((index + step) % count + count) % count;
    SetHighlighted(items[index]);
}

bool TvgMenu::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ChildRemoved:
    case QEvent::FontChange:
        // A removed item leaves a gap, and a font change needs remeasuring; both restack.
        AlignItems();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TvgMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double strokeWidth = FUseStyleBrushes ? 1.0 : FStrokeWidth;
    // Insetting by half the stroke keeps the border inside the widget: a width of 2 gives a 1 px
    // inset.
    const double inset = strokeWidth / 2;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const double radius = FRoundCorners ? 5 : 0;
    if (FUseStyleBrushes) {
        const QColor base = palette().color(QPalette::Window);
        QLinearGradient gradient(box.topLeft(), box.bottomLeft());
        gradient.setColorAt(0, StyleColor(FShadeTop, base.lighter(108)));
        gradient.setColorAt(1, StyleColor(FShadeBottom, base.darker(106)));
        painter.setBrush(gradient);
        painter.setPen(QPen(palette().color(QPalette::Mid), strokeWidth));
    } else {
        painter.setBrush(FFill);
        // A zero width draws no border.
        painter.setPen(strokeWidth > 0 ? QPen(FStroke, strokeWidth) : QPen(Qt::NoPen));
    }
    painter.drawRoundedRect(box, radius, radius);
}

void TvgMenu::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The height is set by AlignItems itself, so only a width change restacks.
    if (event->oldSize().width() != event->size().width()) AlignItems();
}

void TvgMenu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    AlignItems();
}

void TvgMenu::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    for (TvgMenuItem* item : Items())
        if (item->SubMenu() && item->SubMenu()->IsOpen()) item->SubMenu()->close();
    SetHighlighted(nullptr); // no item stays lit for the next opening
}

void TvgMenu::keyPressEvent(QKeyEvent* event) {
    TvgMenuItem* current = FHighlighted;
    switch (event->key()) {
    case Qt::Key_Up:
        MoveHighlight(-1);
        break;
    case Qt::Key_Down:
        MoveHighlight(+1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current) current->Click();
        break;
    case Qt::Key_Right:
        if (current && current->SubMenu()) {
            current->Click();
            // Right opens the submenu and highlights its first selectable item.
            current->SubMenu()->MoveHighlight(+1);
        }
        break;
    case Qt::Key_Left:
        // only a submenu steps back to its parent
        if (qobject_cast<TvgMenuItem*>(FTarget.data())) close();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        // Other keys go to the base class and are not accepted here.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TvgMenu::mousePressEvent(QMouseEvent* event) {
    // Presses inside the menu are swallowed; the item acts on the release.
    if (rect().contains(event->position().toPoint())) {
        event->accept();
        return;
    }
    // a press on the opening button only closes the menu: replayed, it would open it again
    if (FTarget &&
        FTarget->rect().contains(FTarget->mapFromGlobal(event->globalPosition().toPoint())))
        setAttribute(Qt::WA_NoMouseReplay);
    // Any press outside the menu closes it.
    close();
}

} // namespace octaro

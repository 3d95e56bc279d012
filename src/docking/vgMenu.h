// The application's own drawn menus: a frameless popup of items, each bound to one of the main
// window's actions so that its caption, hint, enabled state and shortcut follow the action.
#pragma once

#include "vgControl.h"

#include <QColor>
#include <QIcon>
#include <QKeySequence>
#include <QPointer>

class QAction;

namespace octaro {

class TvgMenu;

class TvgMenuItem : public TvgControl {
    Q_OBJECT
    Q_PROPERTY(QAction* Action READ Action WRITE SetAction)
    Q_PROPERTY(bool AutoTranslate READ AutoTranslate WRITE SetAutoTranslate)
    Q_PROPERTY(int ImageIndex READ ImageIndex WRITE SetImageIndex)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QKeySequence ShortCut READ ShortCut WRITE SetShortCut)
    Q_PROPERTY(QString ShortCutText READ ShortCutText WRITE SetShortCutText)
    Q_PROPERTY(octaro::TvgMenu* SubMenu READ SubMenu WRITE SetSubMenu)
    Q_PROPERTY(bool IsSeparator READ IsSeparator WRITE SetIsSeparator)
    Q_PROPERTY(double IdealWidth READ IdealWidth)
    // the glow under the mouse, set by the visual style's sheet
    Q_PROPERTY(QColor GlowColor MEMBER FGlowColor STORED false)
    Q_CLASSINFO("default:AutoTranslate", "true")
    Q_CLASSINFO("default:ImageIndex", "-1")

public:
    static constexpr int SeparatorHeight = 5;

    explicit TvgMenuItem(QWidget* parent = nullptr);

    // Binding copies the action's caption, hint, image index (its dynamic "ImageIndex"
    // property, when it has one), shortcut, enabled state and visibility, and keeps following
    // them; a click triggers the action. Unbinding clears text and shortcut.
    QAction* Action() const { return FAction; }
    void SetAction(QAction* action);
    bool AutoTranslate() const { return FAutoTranslate; }
    void SetAutoTranslate(bool translate) { FAutoTranslate = translate; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index);
    QString Text() const { return FText; }
    // "-" makes the item a separator, any other text a normal item.
    void SetText(const QString& text);
    QKeySequence ShortCut() const { return FShortCut; }
    void SetShortCut(const QKeySequence& shortcut);
    QString ShortCutText() const { return FShortCutText; }
    void SetShortCutText(const QString& text);
    TvgMenu* SubMenu() const { return FSubMenu; }
    void SetSubMenu(TvgMenu* menu);
    bool IsSeparator() const { return FIsSeparator; }
    void SetIsSeparator(bool separator);
    // The width caption, shortcut or arrow and margins need in the menu's font.
    double IdealWidth() const { return FIdealWidth; }
    bool Glowing() const { return FGlowing; }
    void SetGlowing(bool glowing);

    // The menu this item belongs to, if any.
    TvgMenu* Menu() const;
    // Re-reads the bound action's shortcut and measures the item anew.
    void Relayout();
    // What a mouse click does: nothing on a disabled item or a separator; otherwise the menu
    // closes (unless the item opens a submenu, which then opens) and OnClick runs.
    void Click();
    // Whether keyboard and mouse may highlight it.
    bool Selectable() const;

signals:
    void OnClick();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void FollowAction();
    void UnbindAction();

    QPointer<QAction> FAction;
    QList<QMetaObject::Connection> FActionLinks;
    bool FAutoTranslate = true;
    int FImageIndex = -1;
    QString FText;
    QKeySequence FShortCut;
    QString FShortCutText;
    QPointer<TvgMenu> FSubMenu;
    bool FIsSeparator = false;
    double FIdealWidth = 0;
    bool FGlowing = false;
    QColor FGlowColor;
};

class TvgMenu : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)
    Q_PROPERTY(QColor Fill READ Fill WRITE SetFill)
    Q_PROPERTY(QColor Stroke READ Stroke WRITE SetStroke)
    Q_PROPERTY(double StrokeWidth READ StrokeWidth WRITE SetStrokeWidth)
    Q_PROPERTY(bool RoundCorners READ RoundCorners WRITE SetRoundCorners)
    Q_PROPERTY(bool UseStyleBrushes READ UseStyleBrushes WRITE SetUseStyleBrushes)
    Q_PROPERTY(double ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(bool DisplayImageColumn READ DisplayImageColumn)
    Q_PROPERTY(bool AutoTranslate READ AutoTranslate WRITE SetAutoTranslate)
    Q_PROPERTY(double Width READ Width WRITE SetWidth)
    // the style brushes' gradient, set by the visual style's sheet
    Q_PROPERTY(QColor ShadeTop MEMBER FShadeTop STORED false)
    Q_PROPERTY(QColor ShadeBottom MEMBER FShadeBottom STORED false)

public:
    // The first item's top: room for the rounded border.
    static constexpr int TopMargin = 5;
    static constexpr double MinItemHeight = 10;
    static constexpr double MaxItemHeight = 50;

    enum TPlacement { plBottom, plRight };

    explicit TvgMenu(QWidget* parent = nullptr);

    QFont Font() const { return font(); }
    void SetFont(const QFont& font);
    QColor Fill() const { return FFill; }
    void SetFill(const QColor& fill);
    QColor Stroke() const { return FStroke; }
    void SetStroke(const QColor& stroke);
    double StrokeWidth() const { return FStrokeWidth; }
    void SetStrokeWidth(double width);
    bool RoundCorners() const { return FRoundCorners; }
    void SetRoundCorners(bool round);
    bool UseStyleBrushes() const { return FUseStyleBrushes; }
    void SetUseStyleBrushes(bool use);
    double ItemHeight() const { return FItemHeight; }
    // Clamped to 10..50; every item takes it, separators their own 5.
    void SetItemHeight(double height);
    const QList<QIcon>& ImageList() const { return FImageList; }
    void SetImageList(const QList<QIcon>& images);
    QIcon Image(int index) const;
    // True when at least one shown item has an icon in the image list.
    bool DisplayImageColumn() const;
    // Given to the items added from now on and to those already there.
    bool AutoTranslate() const { return FAutoTranslate; }
    void SetAutoTranslate(bool translate);
    double Width() const { return width(); }
    // Every item takes the menu's width.
    void SetWidth(double width);
    // The line colour separators use.
    QColor LineColor() const;

    TvgMenuItem* AddItem(QAction* action);
    TvgMenuItem* AddSeparator();
    // The items in the order of the menu's children.
    QList<TvgMenuItem*> Items() const;
    // Places the shown items one under the other from y 5 and gives the menu their height.
    void AlignItems();

    QWidget* PlacementTarget() const { return FTarget; }
    void SetPlacementTarget(QWidget* target, TPlacement placement = plBottom);
    bool IsOpen() const { return isVisible(); }
    void SetIsOpen(bool open);
    // Opens the menu below the target (a tool bar button) or right of it (a submenu trigger).
    void Popup(QWidget* target, TPlacement placement = plBottom);
    // Closes this menu and the menus it was opened from.
    void CloseAll();

    TvgMenuItem* Highlighted() const { return FHighlighted; }
    void SetHighlighted(TvgMenuItem* item);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void MoveHighlight(int step);

    QColor FFill;
    QColor FStroke;
    double FStrokeWidth = 1.0;
    bool FRoundCorners = true;
    bool FUseStyleBrushes = true;
    double FItemHeight = 22;
    bool FAutoTranslate = true;
    QList<QIcon> FImageList;
    QPointer<QWidget> FTarget;
    TPlacement FPlacement = plBottom;
    QPointer<TvgMenuItem> FHighlighted;
    bool FAligning = false;
    QColor FShadeTop, FShadeBottom;
};

} // namespace octaro

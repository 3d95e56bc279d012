// Small streamable classes standing in for the dock area, the hex editor's view state and
// bookmarks, plus a few built to break the rules.
#pragma once

#include "AlphaColor.h"
#include "Collection.h"

#include <QObject>
#include <QPoint>

namespace octaro::fixtures {
// Registers the namespace with the meta-object system so that the free enum below can be
// registered by name, as Q_ENUM_NS requires.
Q_NAMESPACE

enum TvgAlign { vaNone, vaTop, vaLeft, vaRight, vaBottom, vaClient };
// Makes the enumerator names known to the meta-object system; TvgDockArea's default:Align class
// info gives its default as the name "vaNone" rather than a number.
Q_ENUM_NS(TvgAlign)

// ---- a dock area and its Widgets collection ------------------------------------------------

class TPosition : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Point MEMBER FPoint)
    Q_CLASSINFO("default:Point", "(0,0)")
public:
    // The point is kept as text, and the text form shows it written as a quoted string, e.g.
    // Position.Point = '(3,5)'; the initial value equals the declared default.
    QString FPoint = "(0,0)";
};

// Item type of the Widgets collection; every property except Align declares a default through
// class info, and each initial value below matches its declared default.
class TWidgetBackup : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(double Width MEMBER FWidth)
    Q_PROPERTY(double Height MEMBER FHeight)
    Q_PROPERTY(double Left MEMBER FLeft)
    Q_PROPERTY(double Top MEMBER FTop)
    Q_PROPERTY(octaro::fixtures::TvgAlign Align MEMBER FAlign)
    Q_PROPERTY(QString UniqueID MEMBER FUniqueID)
    Q_PROPERTY(QString WidgetClass MEMBER FWidgetClass)
    Q_CLASSINFO("default:Width", "0")
    Q_CLASSINFO("default:Height", "0")
    Q_CLASSINFO("default:Left", "0")
    Q_CLASSINFO("default:Top", "0")
    Q_CLASSINFO("default:UniqueID", "")
    Q_CLASSINFO("default:WidgetClass", "")
public:
    double FWidth = 0;
    double FHeight = 0;
    double FLeft = 0;
    double FTop = 0;
    // Align declares no default, unlike the dock area's own Align.
    TvgAlign FAlign = vaNone;
    QString FUniqueID;
    QString FWidgetClass;
};

// Typed collection: the base Add creates items through CreateItem, so every item is a
// TWidgetBackup and Items can cast back without checking.
class TWidgetBackups : public TCollection {
    Q_OBJECT
public:
    // The static_cast holds only because CreateItem is what makes the items; an item of another
    // class would make this cast undefined.
    TWidgetBackup* Items(int index) const { return static_cast<TWidgetBackup*>(Item(index)); }
    TWidgetBackup* AddBackup() { return static_cast<TWidgetBackup*>(Add()); }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() const override {
        return std::make_unique<TWidgetBackup>();
    }
};

// Position and Widgets are CONSTANT read-only properties that return members, so the text form
// writes the sub-object's values under dotted names (Position.Point) and the collection as Widgets
// = < item ... end>.
class TvgDockArea : public QObject {
    Q_OBJECT
    Q_PROPERTY(octaro::fixtures::TvgAlign Align MEMBER FAlign)
    Q_PROPERTY(octaro::fixtures::TPosition* Position READ Position CONSTANT)
    Q_PROPERTY(double Width MEMBER FWidth)
    Q_PROPERTY(double Height MEMBER FHeight)
    Q_PROPERTY(bool ClipChildren MEMBER FClipChildren)
    Q_PROPERTY(QString Hint MEMBER FHint)
    Q_PROPERTY(octaro::fixtures::TWidgetBackups* Widgets READ Widgets CONSTANT)
    Q_CLASSINFO("default:Align", "vaNone")
    Q_CLASSINFO("default:Width", "0")
    Q_CLASSINFO("default:Height", "0")
    Q_CLASSINFO("default:ClipChildren", "false")
    Q_CLASSINFO("default:Hint", "")
public:
    // Returns the address of a member, so the sub-object lives exactly as long as the area.
    TPosition* Position() { return &FPosition; }
    TWidgetBackups* Widgets() { return &FWidgets; }

    TvgAlign FAlign = vaNone;
    TPosition FPosition;
    double FWidth = 0;
    double FHeight = 0;
    bool FClipChildren = false;
    QString FHint;
    TWidgetBackups FWidgets;
};

// ---- a view state with bookmarks -------------------------------------------------------------

class TBookmark : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(qint64 Start MEMBER FStart)
    Q_PROPERTY(qint64 Stop MEMBER FStop)
    Q_PROPERTY(QString Comment MEMBER FComment)
    Q_PROPERTY(int BookmarkIndex MEMBER FBookmarkIndex)
public:
    // None of the bookmark properties declares a default.
    qint64 FStart = 0;
    qint64 FStop = 0;
    QString FComment;
    int FBookmarkIndex = 0;
};

class TBookmarks : public TCollection {
    Q_OBJECT
public:
    TBookmark* Items(int index) const { return static_cast<TBookmark*>(Item(index)); }
    // Add creates a TBookmark through CreateItem; all four fields are then set on the new last
    // item.
    TBookmark* AddBookmark(qint64 start, qint64 stop, const QString& comment, int index) {
        auto* bookmark = static_cast<TBookmark*>(Add());
        bookmark->FStart = start;
        bookmark->FStop = stop;
        bookmark->FComment = comment;
        bookmark->FBookmarkIndex = index;
        return bookmark;
    }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() const override {
        return std::make_unique<TBookmark>();
    }
};

class TViewSample : public QObject {
    Q_OBJECT
public:
    // An unscoped enum without a fixed type whose enumerators are 0..2 only has the values 0..3,
    // so 9 would be out of range; with int as the fixed type, any int value is a valid
    // TCharConversion.
    enum TCharConversion : int { ccNone, ccAnsi, ccOem }; // fixed type: 9 is a valid value
    Q_ENUM(TCharConversion)
    enum TMarkupOption { moChanges = 1, moSelection = 2, moCaret = 4, moAll = 7 };
    Q_DECLARE_FLAGS(TMarkupOptions, TMarkupOption)
    Q_FLAG(TMarkupOptions)

private:
    // Of these, Color is marked STORED false, Revision has no WRITE, and Font's stored-ness is
    // tied by class info to IsGeometryStored.
    Q_PROPERTY(int GroupPerRow MEMBER FGroupPerRow)
    Q_PROPERTY(qint64 CaretPosition MEMBER FCaretPosition)
    Q_PROPERTY(bool ChangesMarkup MEMBER FChangesMarkup)
    Q_PROPERTY(bool OverwriteMode MEMBER FOverwriteMode)
    Q_PROPERTY(octaro::fixtures::TBookmarks* Bookmarks READ Bookmarks CONSTANT)
    Q_PROPERTY(TCharConversion CharConversion MEMBER FCharConversion)
    Q_PROPERTY(TMarkupOptions Markup READ Markup WRITE SetMarkup)
    Q_PROPERTY(QString Font MEMBER FFont)
    Q_PROPERTY(int Color MEMBER FColor STORED false)
    Q_PROPERTY(int Revision READ Revision)
    Q_CLASSINFO("default:ChangesMarkup", "true")
    Q_CLASSINFO("default:OverwriteMode", "true")
    Q_CLASSINFO("default:Markup", "moChanges|moCaret")
    Q_CLASSINFO("stored:Font", "IsGeometryStored")

public:
    TBookmarks* Bookmarks() { return &FBookmarks; }
    int Revision() const { return 7; } // read-only: never streamed
    // moc cannot bind a flags property to a MEMBER
    TMarkupOptions Markup() const { return FMarkup; }
    void SetMarkup(TMarkupOptions markup) { FMarkup = markup; }
    // Q_INVOKABLE makes the method reachable by name through the meta-object, which is how the
    // stored:Font class info can refer to it; it returns false exactly while FSavingViewState is
    // set.
    Q_INVOKABLE bool IsGeometryStored() const { return !FSavingViewState; }

    int FGroupPerRow = 0;
    qint64 FCaretPosition = 0;
    bool FChangesMarkup = true;
    bool FOverwriteMode = true;
    TBookmarks FBookmarks;
    TCharConversion FCharConversion = ccNone;
    // 1 | 4 = 5, the same set the default:Markup class info spells as "moChanges|moCaret".
    TMarkupOptions FMarkup = TMarkupOptions(moChanges | moCaret);
    // Font declares no default, so "Courier" is only the initial value.
    QString FFont = "Courier";
    int FColor = 0;
    // Not a property; its only use is the answer of IsGeometryStored.
    bool FSavingViewState = false;
};

// A descendant: its properties follow the base's, and it moves a default.
class TDerivedViewSample : public TViewSample {
    Q_OBJECT
    Q_PROPERTY(double Zoom MEMBER FZoom)
    Q_CLASSINFO("default:GroupPerRow", "4")
public:
    // Zoom declares no default; the class info above moves GroupPerRow's default to 4 while the
    // inherited initial value stays 0.
    double FZoom = 1;
};

// ---- numbers at the edges of their types ---------------------------------------------------

class TNumbers : public QObject {
    Q_OBJECT
    Q_PROPERTY(signed char Tiny MEMBER FTiny)
    Q_PROPERTY(short Small MEMBER FSmall)
    Q_PROPERTY(ushort Word MEMBER FWord)
    Q_PROPERTY(uint Cardinal MEMBER FCardinal)
    Q_PROPERTY(qulonglong Huge MEMBER FHuge)
    Q_PROPERTY(float Single MEMBER FSingle)
public:
    // The types cover the edges: FTiny spans -128..127, FWord 0..65535, FCardinal up to 4294967295
    // and FHuge up to 18446744073709551615.
    signed char FTiny = 0;
    short FSmall = 0;
    ushort FWord = 0;
    uint FCardinal = 0;
    qulonglong FHuge = 0;
    float FSingle = 0;
};

// ---- collections inside collection items ----------------------------------------------------

class TTreeNodes;

class TTreeNode : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER FCaption)
    Q_PROPERTY(octaro::fixtures::TTreeNodes* Children READ Children CONSTANT)
public:
    TTreeNode();
    // Declared here but defined where TTreeNodes is complete, since the unique_ptr member must
    // destroy one.
    ~TTreeNode() override;
    TTreeNodes* Children() { return FChildren.get(); }

    QString FCaption;
    // Each node owns its children, so nodes nest to any depth and the whole tree goes when the top
    // collection does.
    std::unique_ptr<TTreeNodes> FChildren;
};

class TTreeNodes : public TCollection {
    Q_OBJECT
public:
    TTreeNode* Items(int index) const { return static_cast<TTreeNode*>(Item(index)); }
    // Add makes a TTreeNode through CreateItem, which starts with its own empty Children.
    TTreeNode* AddNode(const QString& caption) {
        auto* node = static_cast<TTreeNode*>(Add());
        node->FCaption = caption;
        return node;
    }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() const override {
        return std::make_unique<TTreeNode>();
    }
};

class TTree : public QObject {
    Q_OBJECT
    Q_PROPERTY(octaro::fixtures::TTreeNodes* Nodes READ Nodes CONSTANT)
public:
    // The tree's top level is a member, reached through a CONSTANT read-only property like the
    // other sub-objects.
    TTreeNodes* Nodes() { return &FNodes; }
    TTreeNodes FNodes;
};

// ---- classes a stream cannot hold ------------------------------------------------------------

class TWithPoint : public QObject {
    Q_OBJECT
    Q_PROPERTY(QPoint Spot MEMBER FSpot)
public:
    // The only QPoint property among these classes.
    QPoint FSpot;
};

class TWithBadDefault : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Visible MEMBER FVisible)
    Q_CLASSINFO("default:Visible", "yes")
public:
    // The declared default "yes" is spelled neither "true" nor "false", the spellings the other
    // bool defaults use.
    bool FVisible = true;
};

class TWithMissingStoredMethod : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Size MEMBER FSize)
    Q_CLASSINFO("stored:Size", "IsSizeStored")
public:
    // The stored:Size class info names IsSizeStored, a method this class does not declare.
    int FSize = 0;
};

// A sub-object chain that comes back to where it started.
class TLoop : public QObject {
    Q_OBJECT
    Q_PROPERTY(octaro::fixtures::TLoop* Next MEMBER FNext)
public:
    // Next starts as the object itself, so following Next from any TLoop never reaches null: the
    // chain is one object long and returns at once.
    TLoop* FNext = this;
};

// ---- a settings-like object: brushes, a string list, single floats -------------------------

class TBrush : public QObject {
    Q_OBJECT
public:
    enum TBrushStyle { vgBrushNone, vgBrushSolid, vgBrushGradient };
    Q_ENUM(TBrushStyle)

private:
    // Style's declared default is vgBrushSolid, which is also FStyle's initial value.
    Q_PROPERTY(TBrushStyle Style MEMBER FStyle)
    Q_PROPERTY(octaro::TAlphaColor Color MEMBER FColor)
    Q_CLASSINFO("default:Style", "vgBrushSolid")
    Q_CLASSINFO("default:Color", "#00000000")

public:
    TBrushStyle FStyle = vgBrushSolid;
    // Text form gives the colour as '#AARRGGBB', e.g. '#ff00a0b0' reads to Argb 0xFF00A0B0.
    TAlphaColor FColor;
};

class TStrings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Strings MEMBER FStrings)
    Q_CLASSINFO("default:Strings", "")
public:
    // The text form writes the list as Strings = ( 'a' 'b' ), one quoted item per line.
    QStringList FStrings;
};

class TSettingsSample : public QObject {
    Q_OBJECT
public:
    // Bit values: the set [lcErrors, lcNewFunction] is 4 | 16 = 20.
    enum TLogItem { lcTokens = 1, lcNewData = 2, lcErrors = 4, lcNewArg = 8, lcNewFunction = 16 };
    Q_DECLARE_FLAGS(TLogLevel, TLogItem)
    Q_FLAG(TLogLevel)

private:
    Q_PROPERTY(int ClassCompatNumber MEMBER FClassCompatNumber)
    Q_PROPERTY(bool FocusEffect MEMBER FFocusEffect)
    Q_PROPERTY(bool ShowNotifier MEMBER FShowNotifier)
    Q_PROPERTY(QString StyleName MEMBER FStyleName)
    Q_PROPERTY(QString ScriptEditor MEMBER FScriptEditor)
    Q_PROPERTY(TLogLevel LogLevel READ LogLevel WRITE SetLogLevel)
    Q_PROPERTY(int HistoryLimit MEMBER FHistoryLimit)
    Q_PROPERTY(float FontSize MEMBER FFontSize)
    Q_PROPERTY(float DefGroupSpacing MEMBER FDefGroupSpacing)
    Q_PROPERTY(quint8 DefBytePerGroup MEMBER FDefBytePerGroup)
    Q_PROPERTY(octaro::fixtures::TBrush* AddrBackground READ AddrBackground CONSTANT)
    Q_PROPERTY(octaro::fixtures::TBrush* HexBackground READ HexBackground CONSTANT)
    Q_PROPERTY(octaro::fixtures::TStrings* ShortCuts READ ShortCuts CONSTANT)
    Q_PROPERTY(bool AutoInspect MEMBER FAutoInspect)
    Q_CLASSINFO("default:StyleName", "")
    Q_CLASSINFO("default:ScriptEditor", "")
    Q_CLASSINFO("default:FontSize", "0")
    Q_CLASSINFO("default:DefGroupSpacing", "0")

public:
    TLogLevel LogLevel() const { return FLogLevel; }
    void SetLogLevel(TLogLevel level) { FLogLevel = level; }
    TBrush* AddrBackground() { return &FAddrBackground; }
    TBrush* HexBackground() { return &FHexBackground; }
    TStrings* ShortCuts() { return &FShortCuts; }

    int FClassCompatNumber = 1;
    bool FFocusEffect = false;
    bool FShowNotifier = false;
    QString FStyleName;
    QString FScriptEditor;
    // A default-constructed QFlags, so the set starts empty.
    TLogLevel FLogLevel;
    int FHistoryLimit = 0;
    float FFontSize = 0;
    float FDefGroupSpacing = 0;
    // Holds 0..255, so a text value such as 300 is rejected when read.
    quint8 FDefBytePerGroup = 0;
    TBrush FAddrBackground;
    TBrush FHexBackground;
    TStrings FShortCuts;
    bool FAutoInspect = false;
};

} // namespace octaro::fixtures

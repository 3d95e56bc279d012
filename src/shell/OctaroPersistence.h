// The user's options as "Settings.txt" holds them. Made for one load or one save: a new object
// holds the state in force, AfterLoad pushes what was read back to the live objects.
#pragma once

#include "Main_CommonTypes.h"
#include "StreamableComponent.h"
#include "StreamedBrush.h"
#include "Strings.h"
#include "vgHexEditor.h"

#include <array>

namespace octaro {

class TMainForm;

// Each Q_PROPERTY maps one setting to a field. The brushes and the shortcut list are exposed as
// pointers to members, so they are filled in place.
class TOctaroPersistence : public TStreamableComponent {
    Q_OBJECT

public:
    // Bits of its own for the engine's log categories. BeforeSave and AfterLoad translate them to
    // and from script::TLogLevel through a table of pairs, so a category missing from that table
    // is neither saved nor restored.
    enum TLogItem {
        lcTokens = 0x1,
        lcNewData = 0x2,
        lcErrors = 0x4,
        lcNewArg = 0x8,
        lcNewFunction = 0x10
    };
    Q_DECLARE_FLAGS(TLogLevel, TLogItem)
    Q_FLAG(TLogLevel)

private:
    // the order of the properties is the order of the file
    Q_PROPERTY(int ClassCompatNumber MEMBER FClassCompatNumber)
    Q_PROPERTY(int VisualStyleIndex MEMBER FVisualStyleIndex)
    Q_PROPERTY(bool FocusEffect MEMBER FFocusEffect)
    Q_PROPERTY(bool AllowFileDrop MEMBER FAllowFileDrop)
    Q_PROPERTY(bool DropInFileStream MEMBER FDropInFileStream)
    Q_PROPERTY(bool AutoLng MEMBER FAutoLng)
    Q_PROPERTY(bool ShowNotifier MEMBER FShowNotifier)
    Q_PROPERTY(bool AnimatedCarets MEMBER FAnimatedCarets)
    Q_PROPERTY(QString LangageName MEMBER FLangageName)
    Q_PROPERTY(QString StyleName MEMBER FStyleName)
    Q_PROPERTY(QString ScriptEditor MEMBER FScriptEditor)
    Q_PROPERTY(TLogLevel LogLevel READ LogLevel WRITE SetLogLevel)
    Q_PROPERTY(int HistoryLimit MEMBER FHistoryLimit)
    Q_PROPERTY(int GroupThresh MEMBER FGroupThresh)
    Q_PROPERTY(bool AutoPurge MEMBER FAutoPurge)
    Q_PROPERTY(
        octaro::TvgHexEditor::SDrawBorder EditorBorders READ EditorBorders WRITE SetEditorBorders)
    Q_PROPERTY(QString FontName MEMBER FFontName)
    Q_PROPERTY(float FontSize MEMBER FFontSize)
    Q_PROPERTY(int FontStyle MEMBER FFontStyle)
    Q_PROPERTY(quint8 DefBytePerGroup MEMBER FDefBytePerGroup)
    Q_PROPERTY(quint8 DefGroupPerRow MEMBER FDefGroupPerRow)
    Q_PROPERTY(float DefGroupSpacing MEMBER FDefGroupSpacing)
    Q_PROPERTY(float DefTopSpacing MEMBER FDefTopSpacing)
    Q_PROPERTY(octaro::TStreamedBrush* AddrBackground READ AddrBackground CONSTANT)
    Q_PROPERTY(octaro::TStreamedBrush* HexBackground READ HexBackground CONSTANT)
    Q_PROPERTY(octaro::TStreamedBrush* CharBackground READ CharBackground CONSTANT)
    Q_PROPERTY(octaro::TStreamedBrush* AddrForeground READ AddrForeground CONSTANT)
    Q_PROPERTY(octaro::TStreamedBrush* HexOddForeground READ HexOddForeground CONSTANT)
    Q_PROPERTY(octaro::TStreamedBrush* HexEvenForeground READ HexEvenForeground CONSTANT)
    Q_PROPERTY(octaro::TStreamedBrush* CharForeground READ CharForeground CONSTANT)
    Q_PROPERTY(octaro::TStreamedBrush* ActiveLineBackground READ ActiveLineBackground CONSTANT)
    Q_PROPERTY(octaro::TStreamedBrush* SelectBackground READ SelectBackground CONSTANT)
    Q_PROPERTY(octaro::TStrings* ShortCuts READ ShortCuts CONSTANT)
    Q_PROPERTY(bool AlwaysOnTop MEMBER FAlwaysOnTop)
    Q_PROPERTY(bool AnimateCollapsing MEMBER FAnimateCollapsing)
    Q_PROPERTY(bool AutoInspect MEMBER FAutoInspect)
    Q_PROPERTY(bool AutoBitRead MEMBER FAutoBitRead)
    Q_PROPERTY(bool AutoHistoryList MEMBER FAutoHistoryList)
    // written only when not empty, floats only when not 0
    Q_CLASSINFO("default:LangageName", "")
    Q_CLASSINFO("default:StyleName", "")
    Q_CLASSINFO("default:ScriptEditor", "")
    Q_CLASSINFO("default:FontName", "")
    Q_CLASSINFO("default:FontSize", "0")
    Q_CLASSINFO("default:DefGroupSpacing", "0")
    Q_CLASSINFO("default:DefTopSpacing", "0")

public:
    // Holds the state in force: the constructor calls BeforeSave.
    explicit TOctaroPersistence(TMainForm& owner);

    // Resets ClassCompatNumber to 1, which AfterLoad requires, and sets VisualStyleIndex, AutoLng
    // and LangageName to fixed values instead of reading them from the owner.
    void BeforeSave() override;
    // Does nothing unless ClassCompatNumber is 1; otherwise it pushes each field back to the
    // owner, in an order where later steps override earlier ones.
    void AfterLoad() override;

    // The indices follow the EditorBrushes table in the .cpp; changing one without the other pairs
    // a property with the wrong editor brush.
    TStreamedBrush* AddrBackground() { return &FBrushes[0]; }
    TStreamedBrush* HexBackground() { return &FBrushes[1]; }
    TStreamedBrush* CharBackground() { return &FBrushes[2]; }
    TStreamedBrush* AddrForeground() { return &FBrushes[3]; }
    TStreamedBrush* HexOddForeground() { return &FBrushes[4]; }
    TStreamedBrush* HexEvenForeground() { return &FBrushes[5]; }
    TStreamedBrush* CharForeground() { return &FBrushes[6]; }
    TStreamedBrush* ActiveLineBackground() { return &FBrushes[7]; }
    TStreamedBrush* SelectBackground() { return &FBrushes[8]; }
    // Holds name=shortcut lines; action names are matched case-insensitively on load.
    TStrings* ShortCuts() { return &FShortCuts; }
    // sets go through accessors: moc has no member form for them
    TLogLevel LogLevel() const { return FLogLevel; }
    void SetLogLevel(TLogLevel level) { FLogLevel = level; }
    TvgHexEditor::SDrawBorder EditorBorders() const { return FEditorBorders; }
    void SetEditorBorders(TvgHexEditor::SDrawBorder borders) { FEditorBorders = borders; }

private:
    void CaptureOptions();
    // Starts from the owner's current set, so options not listed keep their value, and applies all
    // of them with one SetOctaroOptions call.
    void ApplyOptions(std::initializer_list<std::pair<TOctaroOption, bool>> options);
    // Dereferences the owner's focused editor, so one must exist whenever this or ApplyEditor
    // runs.
    void CaptureEditor();
    void ApplyEditor();
    void CaptureShortCuts();
    void ApplyShortCuts();

    // The form that is read and written; it is also the QObject parent, so it must outlive this
    // object.
    TMainForm& FOwner;
    int FClassCompatNumber = 1;
    int FVisualStyleIndex = 0;
    bool FFocusEffect = false;
    bool FAllowFileDrop = false;
    bool FDropInFileStream = false;
    bool FAutoLng = false;
    bool FShowNotifier = false;
    bool FAnimatedCarets = false;
    QString FLangageName;
    // Compared case-insensitively with the current style; the style is set only when the two
    // differ.
    QString FStyleName;
    // An empty value on load means notepad.exe.
    QString FScriptEditor;
    TLogLevel FLogLevel;
    // Raw values as read; AfterLoad snaps them to slider steps before passing them on.
    int FHistoryLimit = 0;
    int FGroupThresh = 0;
    bool FAutoPurge = false;
    TvgHexEditor::SDrawBorder FEditorBorders;
    QString FFontName;
    // In pixels; 0 or less leaves the editor's font size unchanged on load.
    float FFontSize = 0;
    // Underline and strike-out are kept only when the font is neither bold nor italic: a bold
    // underlined font saves as 1 and loads back bold only.
    int FFontStyle = 0;
    // The margin is not kept: it always loads as 10.
    quint8 FDefBytePerGroup = 0;
    quint8 FDefGroupPerRow = 0;
    float FDefGroupSpacing = 0;
    float FDefTopSpacing = 0;
    std::array<TStreamedBrush, 9> FBrushes;
    TStrings FShortCuts;
    bool FAlwaysOnTop = false;
    bool FAnimateCollapsing = false;
    bool FAutoInspect = false;
    bool FAutoBitRead = false;
    bool FAutoHistoryList = false;
};

} // namespace octaro

#include "OctaroPersistence.h"

#include "FontPixels.h"
#include "MainActions.h"
#include "MainUnit.h"
#include "OptionLimits.h"
#include "ShortCutText.h"
#include "VisualStyles.h"
#include "Widget_Options.h"

#include <QAction>

namespace octaro {

namespace {

// The editor's brush properties, in the order of the settings object's brushes.
constexpr std::array<const char*, 9> EditorBrushes{
    "BackBrushAddress", "BackBrushHex",  "BackBrushText", "ForeBrushAddress", "ForeOddBrushHex",
    "ForeEvenBrushHex", "ForeBrushText", "BackBrushLine", "BackBrushSelect"};

// The engine's categories by their bit in the settings object's set.
constexpr std::array<std::pair<script::TLogCat, TOctaroPersistence::TLogItem>, 5> LogItems{{
    {script::lcTokens, TOctaroPersistence::lcTokens},
    {script::lcNewData, TOctaroPersistence::lcNewData},
    {script::lcErrors, TOctaroPersistence::lcErrors},
    {script::lcNewArg, TOctaroPersistence::lcNewArg},
    {script::lcNewFunction, TOctaroPersistence::lcNewFunction},
}};

// 0 regular, 1 bold, 2 italic, 3 bold italic, 4 underline, 5 strike-out
int FontStyleNumber(const QFont& font) {
    if (font.bold() || font.italic()) return (font.bold() ? 1 : 0) + (font.italic() ? 2 : 0);
    if (font.underline()) return 4;
    return font.strikeOut() ? 5 : 0;
}

void ApplyFontStyle(QFont& font, int number) {
    font.setBold(number == 1 || number == 3);
    font.setItalic(number == 2 || number == 3);
    font.setUnderline(number == 4);
    font.setStrikeOut(number == 5);
}

} // namespace

TOctaroPersistence::TOctaroPersistence(TMainForm& owner)
    : TStreamableComponent(&owner), FOwner(owner) {
    BeforeSave();
}

void TOctaroPersistence::BeforeSave() {
    FClassCompatNumber = 1;
    FVisualStyleIndex = 0;
    FAutoLng = false;
    FLangageName.clear();
    FStyleName = FOwner.VisualStyleName();
    FScriptEditor = FOwner.ExternalScriptEditor();
    FLogLevel = {};
    const script::TLogLevel level = FOwner.ScriptHost().Engine().LogLevel();
    for (const auto& [cat, item] : LogItems)
        FLogLevel.setFlag(item, level.Contains(cat));
    FHistoryLimit = FOwner.CommonHistoryLimit();
    FGroupThresh = FOwner.CommonGroupThresh();
    CaptureOptions();
    CaptureEditor();
    CaptureShortCuts();
}

void TOctaroPersistence::CaptureOptions() {
    const TOctaroOptions options = FOwner.OctaroOptions();
    FFocusEffect = options & oFocus;
    FAllowFileDrop = options & oDragFile;
    FDropInFileStream = options & oDragStreamDisk;
    FShowNotifier = options & oNotify;
    FAnimatedCarets = options & oAnimateCaret;
    FAutoPurge = options & oPurgeHistoryOnSave;
    FAlwaysOnTop = options & oWidgetOnTop;
    FAnimateCollapsing = options & oWidgetAnim;
    FAutoInspect = options & oAutoInspect;
    FAutoBitRead = options & oAutoBitRead;
    FAutoHistoryList = options & oAutoHistory;
}

void TOctaroPersistence::CaptureEditor() {
    const TvgHexEditor& editor = *FOwner.FocusedEditor();
    FEditorBorders = editor.DrawBorder();
    const QFont font = editor.Font();
    FFontName = font.family();
    FFontSize = float(FontPixels(font));
    FFontStyle = FontStyleNumber(font);
    const THexLayout& layout = FOwner.DefaultLayout();
    FDefBytePerGroup = layout.BytesPerGroup;
    FDefGroupPerRow = layout.GroupPerRow;
    FDefGroupSpacing = layout.GroupSpacing;
    FDefTopSpacing = layout.TopSpacing;
    for (size_t i = 0; i < FBrushes.size(); ++i)
        FBrushes[i].Assign(editor.property(EditorBrushes[i]).value<QBrush>());
}

// Rebuilt each time: exactly one line per action, in the action list's order.
void TOctaroPersistence::CaptureShortCuts() {
    FShortCuts.FStrings.clear();
    for (const TActionSpec& spec : ActionTable())
        if (const QAction* action = FOwner.Action(spec.Name))
            FShortCuts.FStrings << QString(spec.Name) + "=" + ShortCutToText(action->shortcut());
}

// Later steps override earlier ones: the order is the one the options widget's controls need.
void TOctaroPersistence::AfterLoad() {
    if (FClassCompatNumber != 1) return;
    FOwner.SetExternalScriptEditor(FScriptEditor.isEmpty() ? "notepad.exe" : FScriptEditor);
    script::TLogLevel level;
    for (const auto& [cat, item] : LogItems)
        if (FLogLevel & item) level.Include(cat);
    FOwner.ScriptHost().Engine().SetLogLevel(level);
    // the margin is not in the file: it is always 10
    FOwner.SetDefaultLayout(
        {FDefGroupPerRow, FDefBytePerGroup, FDefTopSpacing, FDefGroupSpacing, 10.0f});
    // the options' sliders snap and clamp: the values in force are theirs
    FOwner.SetHistoryLimit(int(SnapToSlider(HistoryLimitRange, FHistoryLimit)));
    FOwner.SetGroupThresh(int(SnapToSlider(GroupThreshRange, FGroupThresh)));
    // in one set: each change of the set applies every effect to every window
    ApplyOptions({{oFocus, FFocusEffect},
                  {oAnimateCaret, FAnimatedCarets},
                  {oDragFile, FAllowFileDrop},
                  {oDragStreamDisk, FDropInFileStream},
                  {oNotify, FShowNotifier},
                  {oPurgeHistoryOnSave, FAutoPurge},
                  {oWidgetOnTop, FAlwaysOnTop},
                  {oWidgetAnim, FAnimateCollapsing},
                  {oAutoInspect, FAutoInspect},
                  {oAutoBitRead, FAutoBitRead},
                  {oAutoHistory, FAutoHistoryList}});
    ApplyShortCuts();
    // the same style again would only repolish every control: the brushes below are the
    // file's either way
    if (FStyleName.compare(FOwner.VisualStyleName(), Qt::CaseInsensitive) != 0)
        FOwner.SetVisualStyleName(FStyleName);
    ApplyEditor();
}

void TOctaroPersistence::ApplyOptions(
    std::initializer_list<std::pair<TOctaroOption, bool>> options) {
    TOctaroOptions set = FOwner.OctaroOptions();
    for (const auto& [option, on] : options)
        set.setFlag(option, on);
    FOwner.SetOctaroOptions(set);
}

// A line naming no action is skipped; of two lines for one action, the later wins.
void TOctaroPersistence::ApplyShortCuts() {
    for (const QString& line : FShortCuts.FStrings) {
        const QString name = line.section('=', 0, 0);
        for (const TActionSpec& spec : ActionTable())
            if (name.compare(QLatin1String(spec.Name), Qt::CaseInsensitive) == 0) {
                if (QAction* action = FOwner.Action(spec.Name))
                    action->setShortcut(TextToShortCut(line.section('=', 1)));
                break;
            }
    }
}

// After the style: the file's brushes win over the style's scheme.
void TOctaroPersistence::ApplyEditor() {
    TvgHexEditor& editor = *FOwner.FocusedEditor();
    editor.SetDrawBorder(FEditorBorders);
    QFont font = editor.Font();
    if (!FFontName.isEmpty()) font.setFamily(FFontName);
    if (FFontSize > 0) SetFontPixels(font, FFontSize);
    ApplyFontStyle(font, FFontStyle);
    editor.SetFont(font);
    for (size_t i = 0; i < FBrushes.size(); ++i)
        editor.setProperty(EditorBrushes[i], FBrushes[i].Brush());
}

} // namespace octaro

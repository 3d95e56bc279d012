/*
 * Builds the filled fixture components that the persistence tests share, and turns each one into a
 * binary stream with two read callbacks. The Fill functions set non-default values on a freshly
 * built component. Samples fills one of each fixture, writes it once with WriteComponent, and
 * pairs the bytes with readers that each build a new component of the same type. Stream assembles
 * a stream's expected bytes by hand for the writer tests.
 */
#include "ComponentSamples.h"

#include "ComponentReader.h"
#include "ComponentWriter.h"
#include "FilerErrors.h"
#include "TextReader.h"

namespace octaro::test {

using namespace fixtures;

void FillLeftDockArea(TvgDockArea& area) {
    area.setObjectName("LeftDockArea");
    area.FAlign = vaLeft;
    area.FPosition.FPoint = "(3,5)";
    area.FWidth = 210;
    area.FHeight = 480;
    area.FClipChildren = true;
    area.FHint = "widget docker";
    TWidgetBackup* file = area.FWidgets.AddBackup();
    file->FWidth = 210;
    file->FHeight = 180;
    file->FAlign = vaTop;
    file->FUniqueID = "ID_FILE";
    file->FWidgetClass = "TvgDockableWidget";
}

void FillViewSample(TViewSample& view) {
    view.FGroupPerRow = 2;
    // 5000000000 lies beyond the 32-bit range, so CaretPosition needs a 64-bit value.
    view.FCaretPosition = 5000000000;
    view.FChangesMarkup = false;
    view.FBookmarks.AddBookmark(0x10, 0x20, "header", 1);
    // A bookmark at the very top of the int64 range, with a comment outside ASCII.
    view.FBookmarks.AddBookmark(INT64_MAX - 1, INT64_MAX, QString::fromUtf8("fin · 終"), 9);
    view.FCharConversion = TViewSample::ccOem;
    view.FMarkup = TViewSample::moSelection;
    view.FSavingViewState = true;
}

void FillTree(TTree& tree, int depth) {
    TTreeNodes* level = &tree.FNodes;
    for (int i = 0; i < depth; ++i) {
        level->AddNode("leaf");
        // Each level gets a plain leaf and a numbered node whose children become the next level,
        // so depth 4 gives 8 nodes.
        level = level->AddNode(QString::number(i))->Children();
    }
}

void FillSettingsSample(TSettingsSample& settings) {
    settings.FShowNotifier = true;
    settings.FStyleName = "Style_Air";
    // Holds backslashes, an apostrophe and a tab character.
    settings.FScriptEditor = "C:\\Program Files\\it's mine\tedit.exe";
    settings.FLogLevel =
        TSettingsSample::TLogLevel(TSettingsSample::lcErrors | TSettingsSample::lcNewFunction);
    settings.FHistoryLimit = -1024;
    settings.FFontSize = 13.1f;
    settings.FDefGroupSpacing = 5;
    settings.FDefBytePerGroup = 4;
    settings.FAddrBackground.FColor = TAlphaColor{0xFF505050};
    settings.FHexBackground.FStyle = TBrush::vgBrushNone;
    settings.FShortCuts.FStrings = {"ActNewMemory=Ctrl+N", "ActQuote='", "ActClearEditCache="};
    settings.FAutoInspect = true;
}

QByteArray Stream(const QByteArray& className, const QByteArray& records) {
    // For className "TNumbers" this gives "TPF0", the byte 8, "TNumbers", a zero byte, the
    // records, and then two zeros.
    return "TPF0" + QByteArray(1, char(className.size())) + className + QByteArray(1, '\0') +
           records + QByteArray(2, '\0');
}

namespace {

template <class T, auto Reader>
bool ReadInto(QByteArrayView stream) {
    T target;
    try {
        Reader(stream, target);
        return true;
    } catch (const EReadError&) {
        return false;
    }
}

template <class T>
TSample Sample(const char* name, const T& source) {
    // The source is written once, here. Both readers are captureless lambdas passed as template
    // arguments, so each becomes a plain function that fits the TSample pointers.
    return {name, WriteComponent(source),
            &ReadInto<T, [](QByteArrayView data, QObject& target) { ReadComponent(data, target); }>,
            &ReadInto<T, [](QByteArrayView text, QObject& target) {
                ReadComponentText(text, target);
            }>};
}

} // namespace

std::vector<TSample> Samples() {
    TvgDockArea area;
    FillLeftDockArea(area);
    TViewSample view;
    FillViewSample(view);
    // Font gets 300 characters, and FSavingViewState goes back to false so that Font is written at
    // all.
    view.FFont = QString(300, 'f'); // a long string too
    view.FSavingViewState = false;
    TTree tree;
    FillTree(tree, 4);
    TNumbers numbers;
    numbers.FSmall = -300;
    numbers.FCardinal = 70000;
    numbers.FSingle = -1.5f;
    TSettingsSample settings;
    FillSettingsSample(settings);
    return {Sample("dock-area", area), Sample("settings", settings), Sample("view-state", view),
            Sample("tree", tree), Sample("numbers", numbers)};
}

} // namespace octaro::test

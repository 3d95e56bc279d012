// "Find next", "Replace next" and "Goto" on the current document of a hex editor.
#pragma once

#include "SearchStruct.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace octaro {

class TvgHexEditor;

// What the find commands need from the main window.
class TFindHost {
public:
    virtual ~TFindHost() = default;
    virtual void Notify(const QString& text) = 0;
    virtual void ShowInfo(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;
    // The wait layer; ShowWait also clears a cancel request left from an earlier wait.
    virtual void ShowWait(const QString& text) = 0;
    virtual void HideWait() = 0;
    virtual void ShowFindWidget() = 0;
    virtual void AddRecentSearch(const QString& text) = 0;
    virtual void AddRecentReplacement(const QString& text) = 0;
    // During a long search, shown in the wait layer; pending events are processed right after,
    // with all input but Escape dropped.
    virtual void WaitProgress(int64_t done, int64_t total) = 0;
    // Whether the user asked the running wait to stop (Escape).
    virtual bool WaitCancelled() = 0;
};

class TFindCommands {
public:
    TFindCommands(TFindHost& host, TSearchStruct& search) : FHost(host), FSearch(search) {}

    void FindNext(TvgHexEditor& editor);
    void ReplaceNext(TvgHexEditor& editor);
    // True while a command runs: events processed during a long search may ask for another one.
    bool Busy() const { return FBusy; }

private:
    struct TResult {
        int64_t Match = -1;
        bool Cancelled = false;
    };
    // The search from the caret; false when there was nothing to search for (empty find text).
    bool Begin(const QString& emptyInfo);
    TResult Search(TvgHexEditor& editor, const QByteArray& pattern);
    void ReportCancelled();
    void ReportNoMatch(TvgHexEditor& editor);

    TFindHost& FHost;
    TSearchStruct& FSearch;
    bool FBusy = false;
};

// Moves the caret to the typed address when there is a document and the text is readable.
bool Goto(TvgHexEditor& editor, const QString& addressText);

} // namespace octaro

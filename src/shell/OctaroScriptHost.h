// Octaro's script host: scripts run against the editor's current document, with the editor's
// caret and selection, Qt's dialogs and the main window's error box.
#pragma once

#include "DocumentScriptHost.h"
#include "Quillet2.h"
#include "ScriptRunPacer.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace octaro {

class TvgHexEditor;
struct TAppFolders;

// Where a debug break stopped a run: function `Position` of list (`Object`, `Sub`).
struct TBreakPlace {
    script::TQuillet& Engine;
    int Object, Sub, Position;
};

// The dialogs a script opens. The host asks through this interface so that tests can answer in
// place of a user.
class TScriptDialogs {
public:
    virtual ~TScriptDialogs() = default;
    // "Quillet", OK, owned by the desktop
    virtual void ShowStr(const QString& text) = 0;
    // "Quillet" with the style's buttons; the pressed one
    virtual script::TMessageButton
    ModalShowStr(QWidget* parent, const script::TMessageBoxStyle& style, const QString& text) = 0;
    // An empty result means the user cancelled.
    virtual QString OpenDialog(QWidget* parent) = 0;
    virtual QString SaveDialog(QWidget* parent) = 0;
    virtual QString SelectDir(QWidget* parent, const QString& start) = 0;
    virtual std::optional<QString> InputQuery(QWidget* parent, const QString& prompt,
                                              const QString& value) = 0;
    // "Quillet runtime inspector" at a debug break, which `where` names; true when the user
    // chose "Exit current stack".
    virtual bool Inspect(QWidget* parent, const QString& where, const TBreakPlace& at) = 0;
};

// The platform's message boxes and file dialogs.
class TStandardScriptDialogs : public TScriptDialogs {
public:
    void ShowStr(const QString& text) override;
    script::TMessageButton ModalShowStr(QWidget* parent, const script::TMessageBoxStyle& style,
                                        const QString& text) override;
    QString OpenDialog(QWidget* parent) override;
    QString SaveDialog(QWidget* parent) override;
    QString SelectDir(QWidget* parent, const QString& start) override;
    std::optional<QString> InputQuery(QWidget* parent, const QString& prompt,
                                      const QString& value) override;
    bool Inspect(QWidget* parent, const QString& where, const TBreakPlace& at) override;
};

class TOctaroScriptHost : public script::TDocumentScriptHost {
public:
    using TDocumentSource = std::function<TStateStream*()>;
    using TMessage = std::function<void(const QString&)>;

    // `currentDocument` names the document scripts work on (null: none); `showError` is the
    // main window's error box.
    TOctaroScriptHost(TvgHexEditor& editor, TDocumentSource currentDocument,
                      TScriptDialogs& dialogs, TMessage showError, const TAppFolders& folders);

    script::TQuillet& Engine() { return FEngine; }
    // Where a long run shows its wait and sees Escape; none: runs go on to their end unwatched.
    void SetRunWatch(TScriptRunWatch* watch) { FPacer.SetWatch(watch); }

    // Runs the script file against the current document and resets the engine after it, which
    // frees everything the run made; nothing happens without a document.
    void RunScriptFile(const QString& fileName);
    // Compiles `text` and runs it, leaving the engine as the run left it; a text that does not
    // compile is reported under `name` and not run.
    bool Run(const std::string& text, const QString& name);

    bool DebugBreak(script::TQuillet& engine, int object, int sub, int position) override;
    // the log is seen through the scripting widget's check
    void LogLine(const script::TLogLine&) override {}
    void ErrorLine(const script::TLogLine&, int) override {}
    void RunFault(const script::TScriptFault& fault) override;
    int64_t MoreSteps() override { return FPacer.MoreSteps(); }

    void ShowStr(const std::string& text) override;
    int32_t ModalShowStr(int32_t style, const std::string& text) override;
    std::optional<std::string> OpenDialog() override;
    std::optional<std::string> SaveDialog() override;
    std::optional<std::string> SelectDir(const std::string& start) override;
    std::optional<std::string> InputQuery(const std::string& prompt,
                                          const std::string& value) override;

    std::string PlugDir() const override;
    std::string ExtDir() const override;
    // Plug-ins stay in their folder; the files a script opens are the user's own to choose.
    bool FileAllowed(script::TFileUse use, const std::string& name) const override;

protected:
    TStateStream* Document() override { return FDocument(); }
    int64_t Caret() override;
    TSelection Selection() override;
    void Select(TSelection selection) override;
    void NoDocument() override {}
    void UnknownOperation(const std::string& message) override;
    void OperationDone() override;

private:
    QWidget* Parent() const;

    TvgHexEditor& FEditor;
    TDocumentSource FDocument;
    TScriptDialogs& FDialogs;
    TMessage FShowError;
    const TAppFolders& FFolders;
    TScriptRunPacer FPacer;
    script::TQuillet FEngine{this};
};

} // namespace octaro

// The quillet tool's host: the terminal for the dialogs and the reports, the folders given on the
// command line, and a document only when one is given. Without one, every document operation
// stops the run. The document's position stands for the caret a view would have.
#pragma once

#include "DocumentScriptHost.h"
#include "FilesRoot.h"
#include "TerminalDialogs.h"

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

namespace octaro::quillet {

struct TScriptFolders {
    std::string PlugDir; // none: every PLUGOBJ is missing
    std::string ExtDir;
    std::string FilesRoot{}; // none: scripts reach files anywhere, relative to the working folder
};

class TCommandLineHost : public script::TDocumentScriptHost {
public:
    // Reports go to `err`; the dialogs ask on `in` when there is one.
    TCommandLineHost(std::istream* in, std::ostream& out, std::ostream& err, TScriptFolders folders,
                     TStateStream* document = nullptr)
        : FDialogs(in, out, err), FErr(err), FFolders(std::move(folders)), FDocument(document) {
        if (!FFolders.FilesRoot.empty()) FFilesRoot.emplace(FFolders.FilesRoot);
    }

    // The selection scripts are told of and may set (OP_SELECT).
    TSelection DocumentSelection;
    // The document's edits are journalled until the script clears SCRIPT.CREATEUNDO.
    bool JournalByDefault = false;
    // Where the script's own items begin, after the predefined and the host items.
    size_t FirstScriptItem() const { return FFirstScriptItem; }

    void PrepareVariables(script::TQuillet& engine) override;
    // The document's items and the journal default, into a linked script before its run.
    void WriteRunVariables(script::TQuillet& engine);
    // There is no inspector: the break is reported and the run goes on.
    bool DebugBreak(script::TQuillet& engine, int object, int sub, int position) override;
    // The log is printed once the compile is over.
    void LogLine(const script::TLogLine&) override {}
    void ErrorLine(const script::TLogLine&, int) override {}
    void RunFault(const script::TScriptFault& fault) override;

    void ShowStr(const std::string& text) override { FDialogs.ShowStr(text); }
    int32_t ModalShowStr(int32_t style, const std::string& text) override {
        return FDialogs.ModalShowStr(style, text);
    }
    std::optional<std::string> OpenDialog() override { return FDialogs.OpenDialog(); }
    std::optional<std::string> SaveDialog() override { return FDialogs.SaveDialog(); }
    std::optional<std::string> SelectDir(const std::string& start) override {
        return FDialogs.SelectDir(start);
    }
    std::optional<std::string> InputQuery(const std::string& prompt,
                                          const std::string& value) override {
        return FDialogs.InputQuery(prompt, value);
    }

    std::string PlugDir() const override { return FFolders.PlugDir; }
    std::string ExtDir() const override { return FFolders.ExtDir; }
    // Plug-ins stay in their folder; the files a script opens are the user's own to choose,
    // unless a files root confines them.
    bool FileAllowed(script::TFileUse use, const std::string& name) const override;
    std::string FilePath(const std::string& name) const override;

protected:
    TStateStream* Document() override { return FDocument; }
    int64_t Caret() override;
    TSelection Selection() override { return DocumentSelection; }
    void Select(TSelection selection) override { DocumentSelection = selection; }
    void NoDocument() override;
    void UnknownOperation(const std::string& message) override;

private:
    TTerminalDialogs FDialogs;
    std::ostream& FErr;
    TScriptFolders FFolders;
    TStateStream* FDocument;
    std::optional<script::TFilesRoot> FFilesRoot;
    size_t FFirstScriptItem = 0;
};

} // namespace octaro::quillet

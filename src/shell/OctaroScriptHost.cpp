/*
 * Connects the script engine to the hex editor and the desktop. TOctaroScriptHost answers the
 * engine's callbacks for dialogs, folders, file checks, caret and selection, and hands every
 * window to a TScriptDialogs, whose standard form, TStandardScriptDialogs, opens the Qt boxes. A
 * file run goes RunScriptFile, then Run, which checks reach, compiles, writes the document
 * variables and runs main under the pacer's step allowance. Each callback that opens a window
 * pauses the pacer first. Strings cross to the script as bytes: paths in the file system's
 * encoding and other text in the ANSI page, through the helpers in the anonymous namespace.
 */
#include "OctaroScriptHost.h"

#include "Folders.h"
#include "Main_CommonTypes.h"
#include "ScriptInspector.h"
#include "ScriptText.h"
#include "Translate.h"
#include "vgHexEditor.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <array>
#include <exception>
#include <utility>

namespace octaro {

using namespace octaro::script;

namespace {

// Caption of the message boxes shown by ShowStr and ModalShowStr.
constexpr const char* Title = "Quillet";

// by button identifier
constexpr std::array<QMessageBox::StandardButton, 8> StandardButtons{
    QMessageBox::NoButton, QMessageBox::Ok,     QMessageBox::Cancel, QMessageBox::Abort,
    QMessageBox::Retry,    QMessageBox::Ignore, QMessageBox::Yes,    QMessageBox::No};

// Any value other than the four named icons falls back to a box without an icon.
QMessageBox::Icon IconOf(TMessageIcon icon) {
    switch (icon) {
    case TMessageIcon::miError:
        return QMessageBox::Critical;
    case TMessageIcon::miQuestion:
        return QMessageBox::Question;
    case TMessageIcon::miWarning:
        return QMessageBox::Warning;
    case TMessageIcon::miInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Paths travel in the file system's encoding, texts in the ANSI page scripts keep them in.
std::string PathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
QString PathText(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}
QString FromScript(const std::string& text) {
    return AnsiText(QByteArray::fromStdString(text));
}
// The dialogs report a cancel as an empty path, which becomes nullopt so the script can tell a
// cancel from a chosen name.
std::optional<std::string> Chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    return PathBytes(path);
}

// A file dialog that shows hidden files too.
QString AskFileName(QWidget* parent, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Hidden entries are added to the dialog's existing filter rather than replacing it.
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    // Only the first selected file is returned; value(0) on an empty list gives an empty string,
    // the same result as a cancel.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

void TStandardScriptDialogs::ShowStr(const QString& text) {
    QMessageBox::information(nullptr, Title, text);
}

TMessageButton TStandardScriptDialogs::ModalShowStr(QWidget* parent, const TMessageBoxStyle& style,
                                                    const QString& text) {
    QMessageBox box(IconOf(style.Icon), Title, text, QMessageBox::NoButton, parent);
    for (const TMessageButton button : style.Buttons)
        box.addButton(StandardButtons[button]);
    box.setDefaultButton(StandardButtons[style.Default]);
    // exec returns the standard button pressed, which is mapped back to the script's identifier by
    // searching the style's own list; if none matches, the style's default is reported.
    const auto pressed = QMessageBox::StandardButton(box.exec());
    for (const TMessageButton button : style.Buttons)
        if (StandardButtons[button] == pressed) return button;
    return style.Default;
}

QString TStandardScriptDialogs::OpenDialog(QWidget* parent) {
    return AskFileName(parent, QFileDialog::AcceptOpen);
}

QString TStandardScriptDialogs::SaveDialog(QWidget* parent) {
    return AskFileName(parent, QFileDialog::AcceptSave);
}

QString TStandardScriptDialogs::SelectDir(QWidget* parent, const QString& start) {
    // A start that is not an existing directory is dropped, so the dialog opens at its own default
    // place.
    return QFileDialog::getExistingDirectory(parent, Tr("Select directory"),
                                             QFileInfo(start).isDir() ? start : QString());
}

std::optional<QString> TStandardScriptDialogs::InputQuery(QWidget* parent, const QString& prompt,
                                                          const QString& value) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent, QString(), prompt, QLineEdit::Normal, value, &ok);
    // The text is returned only when ok is set, so an accepted empty answer stays different from a
    // cancel.
    return ok ? std::optional(text) : std::nullopt;
}

bool TStandardScriptDialogs::Inspect(QWidget* parent, const QString& where, const TBreakPlace& at) {
    TScriptInspector inspector(at.Engine.Runtime(), at.Object, at.Sub, at.Position, where, parent);
    // Only the ExitStack result gives true; every other way of closing the inspector gives false.
    return inspector.exec() == TScriptInspector::ExitStack;
}

TOctaroScriptHost::TOctaroScriptHost(TvgHexEditor& editor, TDocumentSource currentDocument,
                                     TScriptDialogs& dialogs, TMessage showError,
                                     const TAppFolders& folders)
    : FEditor(editor), FDocument(std::move(currentDocument)), FDialogs(dialogs),
      FShowError(std::move(showError)), FFolders(folders) {}

void TOctaroScriptHost::RunScriptFile(const QString& fileName) {
    // Without a current document nothing is loaded or run and no error is shown.
    if (!FDocument()) return;
    std::string text;
    try {
        // A load failure goes to the error box and the run is skipped.
        text = LoadScriptFile(PathBytes(fileName));
    } catch (const std::exception& error) {
        FShowError(QString::fromLocal8Bit(error.what()));
        return;
    }
    Run(text, fileName);
    // Reset follows Run whether it ran the script or refused it, so nothing made by one file is
    // still there for the next.
    FEngine.Reset();
}

bool TOctaroScriptHost::Run(const std::string& text, const QString& name) {
    // OutOfReach yields the reason text when running is not possible, and the error names the
    // script before it.
    if (const auto problem = OutOfReach()) {
        FShowError(QuotedName(name) + Tr("has not been executed: ") +
                   QString::fromStdString(*problem));
        return false;
    }
    if (!FEngine.Compile(text)) {
        FShowError(QuotedName(name) + Tr("is not a valid script and has not been executed"));
        return false;
    }
    // The document variables are written only after a successful compile, just before main starts.
    WriteDocumentVariables(FEngine);
    // The engine's step count is seeded from the pacer's Start; MoreSteps also asks the pacer, and
    // Finish follows main's return.
    FEngine.Runtime().StepsLeft = FPacer.Start();
    FEngine.RunMain();
    FPacer.Finish();
    return true;
}

bool TOctaroScriptHost::DebugBreak(TQuillet& engine, int object, int sub, int position) {
    FPacer.Pause();
    return FDialogs.Inspect(Parent(),
                            QString::fromStdString(BreakText(engine, object, sub, position)),
                            {engine, object, sub, position});
}

void TOctaroScriptHost::RunFault(const TScriptFault& fault) {
    FPacer.Pause();
    FShowError(QString::fromStdString(FaultText(fault)));
}

void TOctaroScriptHost::ShowStr(const std::string& text) {
    FPacer.Pause();
    FDialogs.ShowStr(FromScript(text));
}

int32_t TOctaroScriptHost::ModalShowStr(int32_t style, const std::string& text) {
    FPacer.Pause();
    // DecodeMessageBoxStyle splits the script's integer into icon, buttons and default; the button
    // chosen goes back to the script as an int32.
    return FDialogs.ModalShowStr(Parent(), DecodeMessageBoxStyle(style), FromScript(text));
}

std::optional<std::string> TOctaroScriptHost::OpenDialog() {
    FPacer.Pause();
    return Chosen(FDialogs.OpenDialog(Parent()));
}

std::optional<std::string> TOctaroScriptHost::SaveDialog() {
    FPacer.Pause();
    return Chosen(FDialogs.SaveDialog(Parent()));
}

std::optional<std::string> TOctaroScriptHost::SelectDir(const std::string& start) {
    FPacer.Pause();
    return Chosen(FDialogs.SelectDir(Parent(), PathText(start)));
}

std::optional<std::string> TOctaroScriptHost::InputQuery(const std::string& prompt,
                                                         const std::string& value) {
    FPacer.Pause();
    const auto typed = FDialogs.InputQuery(Parent(), FromScript(prompt), FromScript(value));
    if (!typed) return std::nullopt;
    // The typed text goes back in the ANSI page, the reverse of FromScript on the way in.
    return AnsiBytes(*typed).toStdString();
}

std::string TOctaroScriptHost::PlugDir() const {
    return PathBytes(FFolders.PlugDir());
}

std::string TOctaroScriptHost::ExtDir() const {
    return PathBytes(FFolders.ExtDir());
}

bool TOctaroScriptHost::FileAllowed(TFileUse use, const std::string& name) const {
    // Only plugin loading is checked: a plugin name must pass NameStaysInFolder, and every other
    // use is allowed.
    return use != TFileUse::fuPlugin || NameStaysInFolder(name);
}

int64_t TOctaroScriptHost::Caret() {
    return FEditor.CaretPosition();
}

TDocumentScriptHost::TSelection TOctaroScriptHost::Selection() {
    return {FEditor.SelStart(), FEditor.SelCount()};
}

void TOctaroScriptHost::Select(TSelection selection) {
    FEditor.SetSelStart(selection.Start);
    FEditor.SetSelCount(selection.Count);
}

void TOctaroScriptHost::UnknownOperation(const std::string& message) {
    FShowError(QString::fromStdString(message));
}

void TOctaroScriptHost::OperationDone() {
    // Repaints after each script operation so the editor shows what the operation changed.
    FEditor.Repaint();
}

QWidget* TOctaroScriptHost::Parent() const {
    // Dialogs are parented to the editor's top-level window.
    return FEditor.window();
}

} // namespace octaro

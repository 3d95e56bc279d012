// "QUILLET Scripts": the scripts of the documents folder's Scripts folder, run against the current
// document, checked with the engine's log in a grid, and opened in an external editor.
#pragma once

#include <QWidget>
#include <functional>

class QListWidget;
class QPushButton;
class QTableWidget;

namespace octaro {

namespace script {
class TQuillet;
}

class TScriptingWidgetForm : public QWidget {
    Q_OBJECT

public:
    struct THost {
        std::function<QString()> Folder;           // the scripts folder; empty: not known yet
        std::function<void(const QString&)> Run;   // runs the script at the path
        std::function<void(const QString&)> Edit;  // opens it in the external editor
        std::function<void(const QString&)> Info;  // the information box
        std::function<void(const QString&)> Error; // the error box
    };
    // `engine` compiles the checked scripts and keeps what it compiled until its next use.
    TScriptingWidgetForm(THost host, script::TQuillet& engine, QWidget* parent = nullptr);

    void ReFreshScriptList();
    void Button2Click(); // run
    void Button3Click(); // check
    void Button4Click(); // edit

    QListWidget* ListScripts = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QTableWidget* List = nullptr;

signals:
    // The hint of the control under the mouse (empty when it leaves), for the main window's
    // status label: hints are never tooltips, and a floating window's do not reach it alone.
    void HintChanged(const QString& hint);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildScriptsPane();
    QTableWidget* BuildMessageGrid();
    // The selected script's name, empty without one.
    QString SelectedName() const;
    void FillMessageGrid();

    THost FHost;
    script::TQuillet& FEngine;
};

// True when `editor` names the desktop's own text editor: none, or the other platform's default
// editor that a settings file may still carry.
bool IsDesktopTextEditor(const QString& editor);
// Opens `path` in `editor`, started directly with the path as its one argument (no shell), or
// in the desktop's text editor; false when nothing could be started.
bool OpenInExternalEditor(const QString& editor, const QString& path);

} // namespace octaro

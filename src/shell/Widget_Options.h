// The "Octaro options" widget: application options, the editor's look, the script engine's
// logging and external editor, the shortcuts and the undo-history limits. Every control acts at
// once on the live objects; "Cancel and restore" takes back the options, the engine's logging
// and the editor's look as they were when the window was shown.
#pragma once

#include "Main_CommonTypes.h"
#include "Q2_error.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QStackedWidget;

namespace octaro {

class TMainForm;
class TOptionsEditorPage;
class TOptionsShortcutsPage;

class TOptionsWidgetForm : public QWidget {
    Q_OBJECT

public:
    explicit TOptionsWidgetForm(TMainForm& main, QWidget* parent = nullptr);

    // Each time the window is shown: the controls take the live state, which is remembered.
    void FormShow();
    // The history sliders as the settings file sets them; each sets its value in the window.
    void SetHistorySliders(int limit, int thresh);
    // The check box of an option member, the log check box of a log category.
    QCheckBox* OptionBox(TOctaroOption option) const;
    QCheckBox* LogBox(script::TLogCat category) const;

    QListWidget* CatSel;
    QStackedWidget* Panels;
    QPushButton* BtnCancel;
    QPushButton* BtnConfirm;
    QListWidget* ListStyle;
    QLineEdit* Txtpath;
    QPushButton* BtnSel;
    QSlider* TrkHistStep;
    QSlider* TrkHistGroupThresh;
    QLabel* LblHistStep;
    QLabel* LblHistGroupThresh;
    TOptionsEditorPage* EditorPage;
    TOptionsShortcutsPage* ShortcutsPage;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* ApplicationPanel();
    QWidget* WidgetsPanel();
    QWidget* EnginePanel();
    QWidget* DocumentsPanel();
    QWidget* OptionGroup(const QString& title, int group);
    void AddCategory(const QString& name, const QString& hint, QWidget* panel);
    void OptionChange(QCheckBox* box);
    void LogCategoryChange(QCheckBox* box);
    void ListStyleChange();
    void TxtpathCheck();
    void BtnSelClick();
    void TrkHistStepChange();
    void TrkHistGroupThreshChange();
    void BtnCancelClick();
    void BtnConfirmClick();

    TMainForm& FMain;
    QList<QCheckBox*> FOptionBoxes;
    QList<QCheckBox*> FLogBoxes;
    // the cancel snapshot
    TOctaroOptions FSavedOptions;
    script::TLogLevel FSavedLogLevel;
};

} // namespace octaro

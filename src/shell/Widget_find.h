// The content of the "Find / Replace" widget: goto offset, find and replace texts, search options.
// Self-contained, so a tool window or a dock can take it as it is.
#pragma once

#include <QWidget>
#include <functional>

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace octaro {

struct TSearchStruct;
class TvgHexEditor;

class TFindWidgetForm : public QWidget {
    Q_OBJECT

public:
    using TEditorGetter = std::function<TvgHexEditor*()>;

    // `search` is updated on every change of a box; the two actions are the main window's
    // "Find next" and "Replace next" commands; `editor` gives the editor of the current document.
    TFindWidgetForm(TSearchStruct& search, TEditorGetter editor, QAction* findNext,
                    QAction* replaceNext, QWidget* parent = nullptr);

public slots:
    // An entry chosen from the recent lists.
    void SetFindText(const QString& text);
    void SetReplaceText(const QString& text);
    void GotoAddress();
    // The find box takes the keys, its text selected to be typed over.
    void FocusFindBox();

signals:
    // The recent lists' popups, to open at a global position below their button.
    void RecentSearchesRequested(QPoint globalPos);
    void RecentReplacementsRequested(QPoint globalPos);
    // The hint of the control under the mouse (empty when it leaves), for the main window's
    // status label: hints are never tooltips.
    void HintChanged(const QString& hint);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildGotoGroup();
    QWidget* BuildFindGroup(QAction* findNext, QAction* replaceNext);
    QWidget* BuildOptionsGroup();
    void ShowSearch();
    void Connect();
    void ConnectMaskBoxes();

    TSearchStruct& FSearch;
    TEditorGetter FEditor;
    bool FSyncingMask = false; // one mask box is being written from the other

    QLineEdit* AddressField;
    QPushButton* BtnGoto;
    QLineEdit* TxtFind;
    QToolButton* BtnMRUFind;
    QLineEdit* TxtReplace;
    QToolButton* BtnMRUREplace;
    QPushButton* BtnFindNext;
    QPushButton* BtnReplaceNext;
    QCheckBox* ChkDir;
    QCheckBox* ChkText;
    QCheckBox* ChkMask;
    QCheckBox* ChkUni;
    QCheckBox* ChkRange;
    QLineEdit* TxtBytemask;
    QLineEdit* TxtCharMask;
};

} // namespace octaro

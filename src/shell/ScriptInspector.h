// "Quillet runtime inspector": the window a debug break opens. It shows the linked program and
// the data table as two trees, patches items, and either lets the script go on or leaves the
// current list.
#pragma once

#include "ScriptInspectorModel.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace octaro {

class TScriptInspector : public QDialog {
    Q_OBJECT
public:
    // "Exit current stack"; "Continue" and the close box go on with the script
    static constexpr int ExitStack = 3;

    // The break stopped at function `position` of list (`object`, `sub`); `where` says so in
    // words until the mouse points at a control.
    TScriptInspector(script::TRuntime& runtime, int object, int sub, int position,
                     const QString& where, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void FillTrees();
    void SelectBreak();
    void FunStackTreeChange(QTreeWidgetItem* item);
    void VarTreeChange(QTreeWidgetItem* item);
    void PatchBtnClick();
    static void TreeDblClick(QTreeWidget* tree);
    void SelectVarNode(const script::TData* entry);

    script::TRuntime& FRuntime;
    int FObject, FSub, FPosition;

    QLabel* InfoLbl;
    QPushButton* Button1;
    QPushButton* Button2;
    QTreeWidget* FunStackTree;
    QLabel* FunStackInfos;
    QTreeWidget* VarTree;
    QLabel* VarInfos;
    QLineEdit* ValueBox;
    QPushButton* PatchBtn;
};

} // namespace octaro

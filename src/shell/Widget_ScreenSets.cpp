/*
 * Lists the plain files of the host's screen-sets folder and loads or saves one of them by name
 * through the host's callbacks. The list is rebuilt each time the widget is shown and after each
 * save. Load acts on the first selected row, and Save on the name typed in the box. Each file path
 * is the host's folder and the file name joined by "/".
 */
#include "Widget_ScreenSets.h"

#include "ActionButton.h"
#include "Main_CommonTypes.h"
#include "Translate.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace octaro {

// Both buttons start disabled and then follow their inputs: Load is enabled while a row is
// selected, and Save while the name box holds any text.
TScreenSetsWidgetForm::TScreenSetsWidgetForm(THost host, QAction* defaultScreenSet, QWidget* parent)
    : QWidget(parent), FHost(std::move(host)) {
    setObjectName("ScreenSetsWidgetForm");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* btnDef = new TActionButton(defaultScreenSet, this);
    btnDef->setObjectName("BtnDef");
    btnDef->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    List = new QListWidget(this);
    List->setObjectName("List");
    List->setStatusTip("avalaible screen sets");
    List->setAlternatingRowColors(true);
    List->setStyleSheet("QListWidget::item { height: 19px; }");
    TxtName = new QLineEdit(this);
    TxtName->setObjectName("TxtName");
    TxtName->setClearButtonEnabled(true);
    BtnLoad = new QPushButton("Load", this);
    BtnLoad->setObjectName("BtnLoad");
    BtnSave = new QPushButton("Save", this);
    BtnSave->setObjectName("BtnSave");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnLoad);
    buttons->addWidget(BtnSave);
    layout->addWidget(btnDef);
    layout->addWidget(List, 1);
    layout->addWidget(TxtName);
    layout->addLayout(buttons);
    BtnLoad->setEnabled(false);
    BtnSave->setEnabled(false);
    connect(List, &QListWidget::itemSelectionChanged, this,
            [this] { BtnLoad->setEnabled(!List->selectedItems().isEmpty()); });
    // The double-clicked item itself is not passed on. The handler loads the selected row, which
    // the click has just made.
    connect(List, &QListWidget::itemDoubleClicked, this, &TScreenSetsWidgetForm::BtnLoadClick);
    connect(TxtName, &QLineEdit::textChanged, this,
            [this](const QString& text) { BtnSave->setEnabled(!text.isEmpty()); });
    connect(BtnLoad, &QPushButton::clicked, this, &TScreenSetsWidgetForm::BtnLoadClick);
    connect(BtnSave, &QPushButton::clicked, this, &TScreenSetsWidgetForm::BtnSaveClick);
}

void TScreenSetsWidgetForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    RefreshList();
}

void TScreenSetsWidgetForm::RefreshList() {
    // Clearing first means the list never keeps names from an earlier scan.
    List->clear();
    // plain files only, in the order the file system lists them; a missing folder lists none
    for (const QString& name : QDir(FHost.Folder()).entryList(QDir::Files, QDir::Unsorted))
        List->addItem(name);
}

void TScreenSetsWidgetForm::BtnLoadClick() {
    // A double click or a press with no selection does nothing.
    if (List->selectedItems().isEmpty()) return;
    FHost.Load(FHost.Folder() + "/" + List->selectedItems().first()->text());
}

void TScreenSetsWidgetForm::BtnSaveClick() {
    const QString name = TxtName->text();
    // a name is a file in the folder, never a path that leads out of it
    if (name.isEmpty() || name.contains('/') || name == "." || name == "..") {
        // The rejected name still goes into the reported path, so "a/b" is reported as the folder
        // followed by "/a/b".
        FHost.Error(CannotCreateText(FHost.Folder() + "/" + name, Tr("Invalid file name")));
        return;
    }
    const QString path = FHost.Folder() + "/" + name;
    // An existing file is replaced only when the host confirms. Declining leaves the file and the
    // list as they were.
    if (QFileInfo::exists(path) && !FHost.ConfirmOverwrite(path)) return;
    FHost.Save(path);
    // Rescans so that a newly saved name appears in the list.
    RefreshList();
}

} // namespace octaro

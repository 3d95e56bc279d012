/*
 * Builds a browsing panel with a tree of mount points and personal folders above, and below it a
 * file list backed by TFileNameModel, an info panel and attribute boxes for the current file. The
 * tree fills lazily. RefreshTree adds the top level and one level under each top item. Selecting a
 * folder rebuilds its children from disk, gives each child that has subfolders a placeholder, and
 * points the file list at it. Picking a file reads its details into the labels and boxes and keeps
 * its disk offset for a double-click on the location label to copy. The read-only box is the only
 * control that writes back to a file.
 */
#include "Widget_FileExplorer.h"

#include "FileInfoTexts.h"
#include "FileNameModel.h"
#include "NamedControl.h"
#include "Translate.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QSplitter>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace octaro {

namespace {

// A named value label that the mouse cannot select or edit.
QLabel* ValueLabel(const char* name) {
    auto* label = Named(new QLabel, name);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QCheckBox* AttributeBox(const char* name, const char* caption, const char* hint) {
    return Named(new QCheckBox(caption), name, hint);
}

// Joins a folder and a name without doubling the separator: "/" and "usr" give "/usr", and "/home"
// and "docs" give "/home/docs".
QString ChildPath(const QString& folder, const QString& name) {
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

} // namespace

// The two builder calls must run before the connects at the end, because the loop there reads
// ChkSystem, ChkHidden and ChkReadOnly, which those builders set.
TFileExplorerWidgetForm::TFileExplorerWidgetForm(THost host, QWidget* parent)
    : QWidget(parent), FHost(std::move(host)) {
    setObjectName("FileExplorerWidgetForm");
    Folders = Named(new QTreeWidget, "Folders");
    Folders->setHeaderHidden(true);
    // The filter takes Left and Right presses on the tree to collapse and expand the current item.
    Folders->installEventFilter(this);
    Files = new TFileNameModel(this);
    ListFiles =
        Named(new QListView, "ListFiles", "drag and drop on the editor to open as a new document");
    ListFiles->setModel(Files);
    ListFiles->setDragEnabled(true);
    // Files can be dragged out of the list, but nothing can be dropped on it.
    ListFiles->setDragDropMode(QAbstractItemView::DragOnly);
    ListFiles->setAlternatingRowColors(true);
    ListFiles->setUniformItemSizes(true); // a huge folder lays out without measuring each name
    auto* files = new QWidget;
    auto* filesLayout = new QVBoxLayout(files);
    filesLayout->setContentsMargins(0, 0, 0, 0);
    filesLayout->addWidget(ListFiles, 1);
    filesLayout->addWidget(CreateInfoPanel());
    filesLayout->addWidget(CreateAttributeBoxes());
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setHandleWidth(6);
    splitter->addWidget(Folders);
    splitter->addWidget(files);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
    connect(Folders, &QTreeWidget::itemSelectionChanged, this,
            &TFileExplorerWidgetForm::FoldersChange);
    // This connect must follow setModel above, because the view's selection model belongs to the
    // model it was given.
    connect(ListFiles->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFileExplorerWidgetForm::ListFilesChange);
    // clicked is sent only on a user's click, not by the setChecked calls in DisplayFileInfos, so
    // showing a file's attributes never writes them back.
    for (QCheckBox* box : {ChkSystem, ChkHidden, ChkReadOnly})
        connect(box, &QCheckBox::clicked, this, &TFileExplorerWidgetForm::FileAttributeChange);
}

QWidget* TFileExplorerWidgetForm::CreateInfoPanel() {
    Lblcreated = ValueLabel("Lblcreated");
    LblModified = ValueLabel("LblModified");
    LblAccess = ValueLabel("LblAccess");
    LblSize = ValueLabel("LblSize");
    LblLoc = ValueLabel("LblLoc");
    LblLoc->setWordWrap(true);
    // Lets eventFilter catch the double-click that copies DiskOffset.
    LblLoc->installEventFilter(this);
    auto* group = new QGroupBox("Informations");
    auto* rows = new QFormLayout(group);
    rows->setContentsMargins(4, 2, 4, 4);
    rows->addRow("created on", Lblcreated);
    rows->addRow("modified on", LblModified);
    rows->addRow("last access on", LblAccess);
    rows->addRow("size and physical size", LblSize);
    rows->addRow("location informations", LblLoc);
    return group;
}

QWidget* TFileExplorerWidgetForm::CreateAttributeBoxes() {
    ChkSystem = AttributeBox("ChkSystem", "System", "display or change file system attribute");
    ChkHidden = AttributeBox("ChkHidden", "Hidden", "display or change file hidden attribute");
    ChkReadOnly =
        AttributeBox("ChkReadOnly", "Read only", "display or change file read-only attribute");
    ChkEncrypted = AttributeBox("ChkEncrypted", "Encrypted", nullptr);
    ChkCompressed = AttributeBox("ChkCompressed", "Compressed", nullptr);
    // no system attribute here, and hiding a file would be a rename: shown, never switched
    for (QCheckBox* box : {ChkSystem, ChkHidden, ChkEncrypted, ChkCompressed})
        box->setEnabled(false);
    auto* boxes = new QWidget;
    auto* layout = new QGridLayout(boxes);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(ChkSystem, 0, 0);
    layout->addWidget(ChkHidden, 0, 1);
    layout->addWidget(ChkReadOnly, 0, 2);
    layout->addWidget(ChkEncrypted, 1, 0);
    layout->addWidget(ChkCompressed, 1, 1);
    return boxes;
}

// The tree is built on first showing rather than in the constructor, so a panel that is never
// shown scans no folders; a tree left empty is tried again at each showing.
void TFileExplorerWidgetForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (Folders->topLevelItemCount() == 0) RefreshTree();
}

// The filter consumes a double-click on the location label. It also consumes Left and Right in the
// tree, which fold or unfold the current item even when it has no children. All other events go on
// as usual.
bool TFileExplorerWidgetForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LblLoc && event->type() == QEvent::MouseButtonDblClick) {
        LblLocDblClick();
        return true;
    }
    if (watched == Folders && event->type() == QEvent::KeyPress) {
        QTreeWidgetItem* item = Folders->currentItem();
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (item && (key == Qt::Key_Left || key == Qt::Key_Right)) {
            item->setExpanded(key == Qt::Key_Right);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The path goes into the status tip for the status bar and into PathRole, which every other method
// reads back; the caption is only displayed.
QTreeWidgetItem* TFileExplorerWidgetForm::AddFolderItem(QTreeWidgetItem* parent,
                                                        const QString& caption,
                                                        const QString& path) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(Folders);
    item->setText(0, caption);
    item->setStatusTip(0, path);
    item->setData(0, PathRole, path);
    return item;
}

void TFileExplorerWidgetForm::RefreshTree() {
    // The list is emptied first so that it does not keep showing a folder whose tree item clear()
    // is about to delete.
    Files->SetFolder({});
    Folders->clear();
    for (const std::string& point : MountPoints()) {
        const QString path = QString::fromStdString(point);
        AddFolderItem(nullptr, path, path);
    }
    const std::pair<QStandardPaths::StandardLocation, const char*> personal[] = {
        {QStandardPaths::DesktopLocation, "Desktop"},
        {QStandardPaths::DocumentsLocation, "My documents"},
        {QStandardPaths::PicturesLocation, "My pictures"},
        {QStandardPaths::MoviesLocation, "My videos"},
        {QStandardPaths::MusicLocation, "My music"}};
    for (auto [location, caption] : personal) {
        const QString path = QStandardPaths::writableLocation(location);
        // the home folder stands in for one the desktop does not have: not that folder
        if (!path.isEmpty() && path != QDir::homePath() && QFileInfo(path).isDir())
            AddFolderItem(nullptr, Tr(caption), path);
    }
    // Each top item gets only its direct subfolders now; deeper levels are filled when an item is
    // selected.
    for (int i = 0; i < Folders->topLevelItemCount(); ++i)
        RefreshLevel(Folders->topLevelItem(i));
}

// Rebuilds an item's direct children from disk, dropping any placeholder or old children first;
// takeChildren only detaches them, so qDeleteAll frees them.
void TFileExplorerWidgetForm::RefreshLevel(QTreeWidgetItem* item) {
    qDeleteAll(item->takeChildren());
    const QString path = item->data(0, PathRole).toString();
    for (const std::string& name : SubFolders(path.toStdString())) {
        const QString caption = QString::fromStdString(name);
        AddFolderItem(item, caption, ChildPath(path, caption));
    }
}

// Replaces the children with at most one empty item, so the tree draws an expander only where
// HasSubFolder finds one; selecting the item later swaps the placeholder for real children through
// RefreshLevel.
void TFileExplorerWidgetForm::DisplayExpander(QTreeWidgetItem* item) {
    qDeleteAll(item->takeChildren());
    if (HasSubFolder(item->data(0, PathRole).toString().toStdString()))
        new QTreeWidgetItem(item); // an empty placeholder: the tree shows an expander
}

// Selection changes include the clearing of a selection, hence the isSelected test. For example,
// selecting /home lists its subfolders, gives each one that has subfolders a placeholder, then
// shows /home's files and refreshes the file details.
void TFileExplorerWidgetForm::FoldersChange() {
    QTreeWidgetItem* item = Folders->currentItem();
    if (!item || !item->isSelected()) return;
    RefreshLevel(item);
    for (int i = 0; i < item->childCount(); ++i)
        DisplayExpander(item->child(i));
    Files->SetFolder(item->data(0, PathRole).toString());
    ListFilesChange();
}

// Empty when no folder or no file entry is current; otherwise the model maps the list row to a
// full path.
QString TFileExplorerWidgetForm::SelectedFile() const {
    QTreeWidgetItem* folder = Folders->currentItem();
    const QModelIndex entry = ListFiles->currentIndex();
    if (!folder || !entry.isValid()) return {};
    return Files->FullPath(entry.row());
}

void TFileExplorerWidgetForm::ListFilesChange() {
    const QString path = SelectedFile();
    // With no file, the labels keep showing the previous file's values.
    if (path.isEmpty()) return;
    setStatusTip(path);
    DisplayFileInfos(path);
}

// On a failed read, all five labels show the same message, while the check boxes and DiskOffset
// keep the previous file's values.
void TFileExplorerWidgetForm::DisplayFileInfos(const QString& fileName) {
    TFileDetails details;
    if (!ReadFileDetails(fileName.toStdString(), details)) {
        for (QLabel* label : {Lblcreated, LblModified, LblAccess, LblSize, LblLoc})
            label->setText(Tr("impossible to retrieve file infos"));
        return;
    }
    LblSize->setText(FileSizeText(details));
    ChkSystem->setChecked(false);
    ChkEncrypted->setChecked(details.Encrypted);
    ChkCompressed->setChecked(details.Compressed);
    ChkReadOnly->setChecked(details.ReadOnly);
    ChkHidden->setChecked(details.Hidden);
    Lblcreated->setText(FileTimeText(details.Created));
    LblModified->setText(FileTimeText(details.Modified));
    LblAccess->setText(FileTimeText(details.Accessed));
    const TLocationRow location = FileLocationRow(details);
    // Kept for LblLocDblClick, which copies it later.
    DiskOffset = location.DiskOffset;
    LblLoc->setText(location.Text);
    LblLoc->setStatusTip(location.Hint);
}

void TFileExplorerWidgetForm::LblLocDblClick() {
    // Copied as a decimal number, so an offset of 4096 becomes the text "4096".
    QApplication::clipboard()->setText(QString::number(DiskOffset));
    FHost.Notify(Tr("file offset value copied"));
}

void TFileExplorerWidgetForm::FileAttributeChange() {
    const QString path = SelectedFile();
    if (path.isEmpty()) return;
    // the only one of the three a Linux file carries; a refused change is not reported
    SetReadOnly(path.toStdString(), ChkReadOnly->isChecked());
}

} // namespace octaro

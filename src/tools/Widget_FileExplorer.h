// The "File explorer" widget: the drives and personal folders as a tree, the chosen folder's
// files, and the chosen file's times, sizes, attributes and place on the disk. A file entry
// dragged onto the editor opens there.
#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QListView;
class QTreeWidget;
class QTreeWidgetItem;

namespace octaro {

class TFileNameModel;

class TFileExplorerWidgetForm : public QWidget {
    Q_OBJECT

public:
    struct THost {
        std::function<void(const QString&)> Notify;
    };
    explicit TFileExplorerWidgetForm(THost host, QWidget* parent = nullptr);

    QTreeWidget* Folders;
    QListView* ListFiles;
    TFileNameModel* Files;
    QLabel* Lblcreated;
    QLabel* LblModified;
    QLabel* LblAccess;
    QLabel* LblSize;
    QLabel* LblLoc;
    QCheckBox* ChkSystem;
    QCheckBox* ChkHidden;
    QCheckBox* ChkReadOnly;
    QCheckBox* ChkEncrypted;
    QCheckBox* ChkCompressed;
    qint64 DiskOffset = 0;

    static constexpr int PathRole = Qt::UserRole;

    void RefreshTree();
    void RefreshLevel(QTreeWidgetItem* item);
    void DisplayExpander(QTreeWidgetItem* item);
    void DisplayFileInfos(const QString& fileName);
    void FoldersChange();
    void ListFilesChange();
    void FileAttributeChange();
    void LblLocDblClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateInfoPanel();
    QWidget* CreateAttributeBoxes();
    QTreeWidgetItem* AddFolderItem(QTreeWidgetItem* parent, const QString& caption,
                                   const QString& path);
    QString SelectedFile() const;

    THost FHost;
};

} // namespace octaro

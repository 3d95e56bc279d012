// The "Bookmarks" widget: sets, deletes and visits the numbered bookmarks of the focused editor.
// It keeps nothing of its own: the number is the spin box's, the comment the text box's.
#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace octaro {

class TvgHexEditor;

class TBookmarksWidgetForm : public QWidget {
    Q_OBJECT

public:
    struct THost {
        std::function<TvgHexEditor*()> Editor; // the focused editor, none without a document
        std::function<void(const QString&)> Notify;
    };
    explicit TBookmarksWidgetForm(THost host, QWidget* parent = nullptr);

    QPlainTextEdit* BookTextEdit;
    QSpinBox* SpinBookIndex;
    QPushButton* BtnClearBookmark;
    QPushButton* BtnSetBookmark;
    QCheckBox* ChkMode;

    void SpinBookIndexChange();
    void BtnSetBookmarkClick();
    void BtnClearBookmarkClick();
    void ChkModeChange();

private:
    THost FHost;
};

} // namespace octaro

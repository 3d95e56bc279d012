// The small widgets of the main window's own commands: "File", "Edition" and "Documents".
#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QTableWidget;
class QToolButton;

namespace octaro {

// Buttons bound to actions, in titled groups. An action may have a small list button beside
// its own, which asks for its list below itself.
class TActionsWidgetForm : public QWidget {
    Q_OBJECT

public:
    struct TGroup {
        QString Title;
        QList<QAction*> Actions;
        QList<QAction*> Listed = {}; // those of Actions with a list button
    };
    TActionsWidgetForm(const QString& name, const QList<TGroup>& groups, int columns,
                       QWidget* parent = nullptr);
    // The action whose list button the mouse entered last, null before any.
    QAction* LastHoveredList() const { return FLastHoveredList; }

signals:
    void ListRequested(QPoint globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* ListButton(QAction* action, QWidget* parent);

    QAction* FLastHoveredList = nullptr;
};

// "Documents": one row per open document; choosing a row makes it current.
class TDocumentsWidgetForm : public QWidget {
    Q_OBJECT

public:
    explicit TDocumentsWidgetForm(QWidget* parent = nullptr);
    QTableWidget* List = nullptr;

signals:
    void DocumentChosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace octaro

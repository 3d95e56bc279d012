// The small widgets of the main window's own commands: "File", "Edition" and "Documents".
#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QTableWidget;

namespace octaro {

// Buttons bound to actions, in titled groups.
class TActionsWidgetForm : public QWidget {
    Q_OBJECT

public:
    struct TGroup {
        QString Title;
        QList<QAction*> Actions;
    };
    TActionsWidgetForm(const QString& name, const QList<TGroup>& groups, int columns,
                       QWidget* parent = nullptr);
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

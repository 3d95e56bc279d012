// A widget form in its own small window: stay-on-top, hidden until its command shows it. The
// docking framework will take the form in later; the form itself knows nothing of its window.
#pragma once

#include <QWidget>

namespace octaro {

class TToolWindow : public QWidget {
    Q_OBJECT

public:
    TToolWindow(const QString& uniqueId, const QString& caption, QWidget* form, QWidget* owner);
    const QString& UniqueID() const { return FUniqueId; }
    QWidget* Form() const { return FForm; }

private:
    QString FUniqueId;
    QWidget* FForm;
};

} // namespace octaro

/*
 * Builds the tool window: the form is laid out inside it with a 6-pixel margin, the window takes
 * the unique id as its object name, and it starts hidden.
 */
#include "ToolWindow.h"

#include <QVBoxLayout>

namespace octaro {

TToolWindow::TToolWindow(const QString& uniqueId, const QString& caption, QWidget* form,
                         QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), FUniqueId(uniqueId), FForm(form) {
    setObjectName(uniqueId);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(form);
    hide();
}

} // namespace octaro

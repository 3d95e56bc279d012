/*
 * Keeps at most one QTranslator installed on the application and walks widget trees to pass their
 * visible texts through Tr. LoadLanguage swaps the table. Widgets built earlier hold the texts
 * they were given when built, so TranslateTree has to run on them after a language is loaded.
 */
#include "Translate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTranslator>
#include <memory>

// outside any namespace, as Q_INIT_RESOURCE wants
static void InitTables() {
    Q_INIT_RESOURCE(octaro_tables);
}

namespace octaro {

namespace {

std::unique_ptr<QTranslator> InForce; // the language table loaded, none for English

// Only the first matching type is handled, so a widget has one kind of text translated: a label
// its text, a button its caption, a line edit only its placeholder.
void TranslateItems(QWidget& widget) {
    if (auto* label = qobject_cast<QLabel*>(&widget))
        label->setText(Tr(label->text()));
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->setText(Tr(button->text()));
    else if (auto* group = qobject_cast<QGroupBox*>(&widget))
        group->setTitle(Tr(group->title()));
    else if (auto* box = qobject_cast<QLineEdit*>(&widget))
        box->setPlaceholderText(Tr(box->placeholderText()));
    else if (auto* tabs = qobject_cast<QTabWidget*>(&widget))
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabText(i, Tr(tabs->tabText(i)));
    else if (auto* combo = qobject_cast<QComboBox*>(&widget))
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemText(i, Tr(combo->itemText(i)));
}

} // namespace

void TranslateTree(QWidget& root) {
    if (!InForce) return; // every text is its own translation: nothing to walk
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    // findChildren does not include the root itself, so it is added in front.
    widgets.prepend(&root);
    for (QWidget* widget : widgets) {
        TranslateItems(*widget);
        if (!widget->toolTip().isEmpty()) widget->setToolTip(Tr(widget->toolTip()));
        if (!widget->statusTip().isEmpty()) widget->setStatusTip(Tr(widget->statusTip()));
        if (!widget->windowTitle().isEmpty()) widget->setWindowTitle(Tr(widget->windowTitle()));
    }
}

bool LoadLanguage(const QString& code) {
    InitTables(); // a static library's resources are linked in only when named
    auto table = std::make_unique<QTranslator>();
    // A table that fails to load leaves the one in force installed and returns false.
    if (!code.isEmpty() && !table->load(":/translations/octaro_" + code.toLower() + ".qm"))
        return false;
    // The old translator is removed from the application before reset deletes it, so the
    // application never holds a freed translator.
    if (InForce) QCoreApplication::removeTranslator(InForce.get());
    InForce.reset();
    if (code.isEmpty()) return true;
    QCoreApplication::installTranslator(table.get());
    InForce = std::move(table);
    return true;
}

} // namespace octaro

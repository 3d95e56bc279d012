// Every text the user reads goes through one lookup keyed by its English text. No language is
// chosen, so texts show as written; LoadLanguage puts a carried table in force.
#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace octaro {

// The text in the language in force, the text itself when the table does not hold it.
inline QString Tr(const char* text) {
    return text ? QCoreApplication::translate("Octaro", text) : QString();
}
inline QString Tr(const QString& text) {
    return Tr(text.toUtf8().constData());
}

// Captions, hints, titles and placeholders of the widget and of all its children, looked up.
void TranslateTree(QWidget& root);

// Puts the carried table of the language ("fr") in force for the whole application, in place of
// the one before; false when no table is carried for it. An empty code goes back to English.
bool LoadLanguage(const QString& code);

} // namespace octaro

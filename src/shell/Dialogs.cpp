/*
 * Puts TDialogs on top of Qt's static QFileDialog and QMessageBox helpers, and maps the pressed
 * message-box button onto a TAnswer.
 */
#include "Dialogs.h"

#include "Translate.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace octaro {

QString TStandardDialogs::OpenFileName(QWidget* parent, const QString& caption) {
    return QFileDialog::getOpenFileName(parent, caption);
}

QString TStandardDialogs::SaveFileName(QWidget* parent, const QString& caption) {
    // the commands ask themselves before they replace a file
    return QFileDialog::getSaveFileName(parent, caption, {}, {}, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

TDialogs::TAnswer TStandardDialogs::Confirm(QWidget* parent, const QString& text) {
    // Any way of closing the box other than OK, Escape or the title-bar close included, gives
    // Cancel.
    return QMessageBox::warning(parent, Tr("Warning"), text,
                                QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok
               ? Ok
               : Cancel;
}

TDialogs::TAnswer TStandardDialogs::RetryOrDiscard(QWidget* parent, const QString& text) {
    switch (QMessageBox::warning(parent, Tr("Warning"), text,
                                 QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel)) {
    case QMessageBox::Retry:
        return Retry;
    case QMessageBox::Discard:
        return Discard;
    // Covers the Cancel button and a box closed without a choice.
    default:
        return Cancel;
    }
}

void TStandardDialogs::Info(QWidget* parent, const QString& text) {
    // The box's title is the application's name, not a fixed word.
    QMessageBox::information(parent, QApplication::applicationName(), text);
}

void TStandardDialogs::Error(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, Tr("Application error"), text);
}

} // namespace octaro

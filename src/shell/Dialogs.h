// The modal questions the commands ask: file names and confirmations. The main window asks
// through this interface so that tests can answer in place of a user.
#pragma once

#include <QString>

class QWidget;

namespace octaro {

class TDialogs {
public:
    enum TAnswer { Cancel, Ok, Retry, Discard };
    // Confirm or RetryOrDiscard
    using TQuestion = TAnswer (TDialogs::*)(QWidget* parent, const QString& text);

    virtual ~TDialogs() = default;
    // An empty result means the user cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& caption) = 0;
    virtual QString SaveFileName(QWidget* parent, const QString& caption) = 0;
    virtual TAnswer Confirm(QWidget* parent, const QString& text) = 0; // "Warning", OK/Cancel
    // "Warning", Retry/Discard/Cancel
    virtual TAnswer RetryOrDiscard(QWidget* parent, const QString& text) = 0;
    virtual void Info(QWidget* parent, const QString& text) = 0;
    virtual void Error(QWidget* parent, const QString& text) = 0; // "Application error"
};

// The platform's dialogs and message boxes.
class TStandardDialogs : public TDialogs {
public:
    QString OpenFileName(QWidget* parent, const QString& caption) override;
    QString SaveFileName(QWidget* parent, const QString& caption) override;
    TAnswer Confirm(QWidget* parent, const QString& text) override;
    TAnswer RetryOrDiscard(QWidget* parent, const QString& text) override;
    void Info(QWidget* parent, const QString& text) override;
    void Error(QWidget* parent, const QString& text) override;
};

} // namespace octaro

// What tests of the main window share: dialogs answering from queues, folders of their own,
// and the current document's bytes.
#pragma once

#include "Dialogs.h"
#include "MainUnit.h"
#include "StateMemoryStream.h"
#include "vgHexEditor.h"
#include "vgMenu.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <memory>

namespace octaro::test {

// Answers the window's questions from queues and records what it said.
class TScriptedDialogs : public TDialogs {
public:
    std::deque<QString> FileNames;
    std::deque<TAnswer> Answers;
    QStringList Confirmations, Infos, Errors;

    QString OpenFileName(QWidget*, const QString&) override { return Next(); }
    QString SaveFileName(QWidget*, const QString&) override { return Next(); }
    TAnswer Confirm(QWidget*, const QString& text) override { return Answer(text); }
    TAnswer RetryOrDiscard(QWidget*, const QString& text) override { return Answer(text); }
    void Info(QWidget*, const QString& text) override { Infos << text; }
    void Error(QWidget*, const QString& text) override { Errors << text; }

private:
    TAnswer Answer(const QString& text) {
        Confirmations << text;
        if (Answers.empty()) return Ok;
        TAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    QString Next() {
        if (FileNames.empty()) return {};
        QString name = FileNames.front();
        FileNames.pop_front();
        return name;
    }
};

// The caption bar menu of `button`, opened by a left click as a user opens it: it gets its
// items then.
inline TvgMenu* OpenCaptionMenu(TMainForm& main, const char* button, const char* menu) {
    QTest::mouseClick(main.findChild<QToolButton*>(button), Qt::LeftButton);
    auto* opened = main.findChild<TvgMenu*>(menu);
    return opened && opened->IsOpen() ? opened : nullptr;
}

// Whether a new window is put on screen.
enum class TShowing { Shown, Hidden };

// A main window answering from scripted dialogs; `dialogs` is left pointing at them.
template <class Form = TMainForm>
std::unique_ptr<Form> NewMainForm(TScriptedDialogs*& dialogs, TShowing showing = TShowing::Shown) {
    auto owned = std::make_unique<TScriptedDialogs>();
    dialogs = owned.get();
    auto main = std::make_unique<Form>(std::move(owned));
    if (showing == TShowing::Shown) main->show();
    return main;
}

// The data and documents folders of a test's runs, inside `dir`.
inline void UseFoldersIn(const QTemporaryDir& dir) {
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(name, dir.filePath(QString("env-") + name).toUtf8());
}

inline QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void WriteAll(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file named `name` in `dir` holding `bytes`; its path.
inline QString MakeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    WriteAll(path, bytes);
    return path;
}

// Chooses a list's item with the keyboard, as a user does.
inline void ChooseItem(QComboBox* list, int index) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), index);
}

// Replaces the box's text as a user does: select all, erase, type.
inline void Retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// A memory document holding `bytes`, registered as generated data: it becomes the current one.
inline TStateStream& AddMemoryDocument(TMainForm& main, const QByteArray& bytes,
                                       const QString& name) {
    auto stream = std::make_unique<TStateMemoryStream>();
    stream->SetSize(bytes.size());
    std::copy(bytes.begin(), bytes.end(), stream->Memory());
    main.RegisterDocument(std::move(stream), name, TMainForm::dsNoFile);
    return *main.CurrentDocument();
}

// The whole current document; its position is left at the caret.
inline QByteArray DocumentBytes(const TMainForm& main) {
    TStateStream* stream = main.CurrentDocument();
    QByteArray bytes(int(stream->GetSize()), '\0');
    stream->SetPos(0);
    stream->Read(bytes.data(), int32_t(bytes.size()));
    stream->SetPos(main.FocusedEditor()->CaretPosition());
    return bytes;
}

} // namespace octaro::test

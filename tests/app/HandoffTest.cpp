// A second start hands its files to the running instance: the real executable as the second
// start, this test as the instance holding the lock.
#include "Handoff.h"

#include "MainFormTesting.h"
#include "StateFileStream.h"
#include "platform/SingleInstance.h"

#include <QDataStream>
#include <QProcess>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace octaro;
using namespace octaro::test;

namespace {

// The lock a start of the executable looks for in `folder`.
std::unique_ptr<TSingleInstance> HoldLockOfExecutable(const QString& folder) {
    const std::optional<uint32_t> crc = FileJamCrc(OCTARO_EXE);
    if (!crc) return nullptr;
    auto lock = std::make_unique<TSingleInstance>(InstanceName(*crc), folder.toStdString());
    return lock->TryAcquire() && lock->Held() ? std::move(lock) : nullptr;
}

} // namespace

class HandoffTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    QString Runtime;

private slots:
    void initTestCase() {
        UseFoldersIn(Dir);
        Runtime = Dir.filePath("runtime");
        QVERIFY(QDir().mkpath(Runtime));
        QVERIFY(chmod(Runtime.toLocal8Bit().constData(), 0700) == 0);
        WriteAll(Dir.filePath("a.bin"), "AAAA");
        WriteAll(Dir.filePath("b.bin"), "BB");
    }

    void second_start_hands_files_over_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<QStringList>("errors"); // names of files whose box comes up
        QTest::newRow("two-files") << QStringList{"a.bin", "b.bin"} << 0
                                   << QStringList{"a.bin", "b.bin"} << false << QStringList{};
        QTest::newRow("in-place") << QStringList{"--in-place", "b.bin"} << 0 << QStringList{"b.bin"}
                                  << true << QStringList{};
        // the missing file's box is the running instance's
        QTest::newRow("missing-among-good")
            << QStringList{"nothing.bin", "a.bin"} << 0 << QStringList{"a.bin"} << false
            << QStringList{"nothing.bin"};
        QTest::newRow("no-files-as-before")
            << QStringList{} << 1 << QStringList{} << false << QStringList{};
    }
    void second_start_hands_files_over() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, opened);
        QFETCH(bool, inPlace);
        QFETCH(QStringList, errors);
        const auto lock = HoldLockOfExecutable(Runtime);
        QVERIFY(lock);
        auto dialogs = std::make_unique<TScriptedDialogs>();
        TScriptedDialogs& said = *dialogs;
        TMainForm main(std::move(dialogs));
        main.Updater(); // started: handed files open at once
        THandoffServer server(
            [&main](const QStringList& files, bool place) { main.OpenFiles(files, place); });
        QVERIFY(server.Listen(HandoffSocketPath(QString::fromStdString(lock->LockPath()))));
        QProcess second;
        second.setWorkingDirectory(Dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", Runtime);
        second.setProcessEnvironment(env);
        // action
        second.start(OCTARO_EXE, arguments);
        QVERIFY(second.waitForStarted());
        // the event loop runs meanwhile: the answer comes from this process
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
        // check
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), exitCode);
        QCOMPARE(main.DocumentCount(), int(opened.size()));
        for (int i = 0; i < opened.size(); ++i) {
            QCOMPARE(QString::fromStdString(main.Document(i)->FileName), Dir.filePath(opened[i]));
            QCOMPARE(dynamic_cast<TStateFileStream*>(main.Document(i)) != nullptr, inPlace);
        }
        QStringList boxes;
        for (const QString& name : errors)
            boxes << "\"" + Dir.filePath(name) + "\" has not been opened";
        QCOMPARE(said.Errors, boxes);
    }

    // Nobody listens in, nor hands over, through a folder others may enter.
    void refuses_a_folder_open_to_others() {
        const QString open = Dir.filePath("open");
        QVERIFY(QDir().mkpath(open));
        QVERIFY(chmod(open.toLocal8Bit().constData(), 0755) == 0);
        THandoffServer server([](const QStringList&, bool) { QFAIL("nothing to receive"); });
        QVERIFY(!server.Listen(open + "/app.socket"));
        QVERIFY(!HandOffFiles(open + "/app.socket", {"/x"}, false));
    }

    // Only where the test may take another user's identity.
    void refuses_a_peer_of_another_user() {
        if (geteuid() != 0) QSKIP("needs root to connect as another user");
        QTemporaryDir outer; // a way in for the stranger, up to the socket's folder
        QVERIFY(chmod(outer.path().toLocal8Bit().constData(), 0711) == 0);
        const QString folder = outer.filePath("peer");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(chmod(folder.toLocal8Bit().constData(), 0700) == 0);
        const QString path = folder + "/app.socket";
        int received = 0;
        THandoffServer server([&received](const QStringList&, bool) { ++received; });
        QVERIFY(server.Listen(path));
        // the files let the stranger reach the socket: only its credentials can stop it now
        QVERIFY(chmod(folder.toLocal8Bit().constData(), 0711) == 0);
        QVERIFY(chmod(path.toLocal8Bit().constData(), 0777) == 0);
        QByteArray frame;
        QDataStream(&frame, QIODevice::WriteOnly)
            << quint32(0x4F435431) << false << QStringList{"/etc/passwd"};
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.toLocal8Bit().constData(), sizeof address.sun_path);
        const pid_t child = fork();
        if (child == 0) {
            // 1: could not send, 2: the instance answered
            if (setuid(65534) != 0) _exit(1);
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(1);
            if (write(fd, frame.constData(), size_t(frame.size())) != frame.size()) _exit(1);
            char answer = 0;
            _exit(read(fd, &answer, 1) == 1 ? 2 : 0);
        }
        int status = -1;
        bool ended = false; // reaped once: the macro asks again after the last try
        QTRY_VERIFY_WITH_TIMEOUT(ended || (ended = waitpid(child, &status, WNOHANG) == child),
                                 10000);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(received, 0);
    }
};

QTEST_MAIN(HandoffTest)
#include "HandoffTest.moc"

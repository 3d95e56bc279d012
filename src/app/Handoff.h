// A second start hands its files to the running instance over a local socket beside the
// instance lock, in a folder only the user can enter; peers of another user are refused.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QLocalServer;
class QLocalSocket;

namespace octaro {

// The socket beside the lock file of that path.
QString HandoffSocketPath(const QString& lockPath);

// Sends the files to the instance listening on `socketPath` and waits until it took them;
// false when none is listening, the folder is not private or the instance did not answer.
bool HandOffFiles(const QString& socketPath, const QStringList& files, bool inPlace);

class THandoffServer : public QObject {
    Q_OBJECT
public:
    using TReceiver = std::function<void(const QStringList& files, bool inPlace)>;
    THandoffServer(TReceiver receiver, QObject* parent = nullptr);
    ~THandoffServer() override;
    // Only in a folder of the user's with no access for others; false when not listening.
    bool Listen(const QString& socketPath);

private:
    void Accept();
    void Read(QLocalSocket* socket);

    TReceiver FReceiver;
    QLocalServer* FServer = nullptr;
};

} // namespace octaro

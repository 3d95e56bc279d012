/*
 * Passes a list of files from a second start to the running instance over a local socket.
 * HandOffFiles checks the folder, connects, writes one QDataStream frame of magic, in-place flag
 * and file list, then blocks until one answer byte arrives. THandoffServer listens after the same
 * folder check and refuses peers whose credentials name another user. It reads each frame in a
 * transaction, so a partial frame waits for more bytes, and acknowledges a complete frame with the
 * right magic before calling the receiver.
 */
#include "Handoff.h"

#include <QDataStream>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace octaro {

namespace {

constexpr quint32 kMagic = 0x4F435431; // "OCT1"
constexpr char kTaken = '1';
// Bounds each blocking wait on the sending side: connecting, writing and every wait for the
// answer.
constexpr int kWaitMs = 5000;

// the socket's folder decides who may connect: the user's own, closed to everyone else
bool IsPrivateFolder(const QString& socketPath) {
    struct stat info {};
    const QByteArray folder = QFileInfo(socketPath).absolutePath().toLocal8Bit();
    // lstat rather than stat, so a symbolic link in the folder's place fails the S_ISDIR test
    // instead of being followed. A mode of 0700 passes; any group or other bit, as in 0750, fails.
    return lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

bool IsOwnUserPeer(QLocalSocket& socket) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    // SO_PEERCRED gives the uid of the process at the other end; a failing call counts as a
    // foreign peer.
    return getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == getuid();
}

} // namespace

QString HandoffSocketPath(const QString& lockPath) {
    return lockPath + ".socket";
}

bool HandOffFiles(const QString& socketPath, const QStringList& files, bool inPlace) {
    if (!IsPrivateFolder(socketPath)) return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(kWaitMs)) return false;
    QByteArray frame;
    QDataStream out(&frame, QIODevice::WriteOnly);
    out << kMagic << inPlace << files;
    socket.write(frame);
    if (!socket.waitForBytesWritten(kWaitMs)) return false;
    // the answer comes once the files are queued: our exit cannot lose them
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(kWaitMs)) return false;
    char answer = 0;
    // No byte, or any byte other than kTaken, counts as a refusal.
    return socket.getChar(&answer) && answer == kTaken;
}

THandoffServer::THandoffServer(TReceiver receiver, QObject* parent)
    : QObject(parent), FReceiver(std::move(receiver)) {}

THandoffServer::~THandoffServer() = default;

bool THandoffServer::Listen(const QString& socketPath) {
    if (!IsPrivateFolder(socketPath)) return false;
    // A second Listen drops the earlier server together with its listening socket.
    delete FServer;
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    // we hold the instance lock: a socket file left there belongs to a dead instance
    QLocalServer::removeServer(socketPath);
    connect(FServer, &QLocalServer::newConnection, this, &THandoffServer::Accept);
    return FServer->listen(socketPath);
}

void THandoffServer::Accept() {
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        // Each accepted socket is deleted later once it disconnects.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!IsOwnUserPeer(*socket)) {
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        // Bytes may have arrived before the readyRead connection existed, so the socket is read at
        // once as well.
        Read(socket);
    }
}

void THandoffServer::Read(QLocalSocket* socket) {
    QDataStream in(socket);
    in.startTransaction();
    quint32 magic = 0;
    bool inPlace = false;
    QStringList files;
    in >> magic >> inPlace >> files;
    if (!in.commitTransaction()) return; // the rest is still on its way
    if (magic != kMagic) {
        socket->abort();
        return;
    }
    // The answer goes out before the receiver runs, so the sender may exit while the files are
    // still opening.
    socket->putChar(kTaken);
    socket->flush();
    FReceiver(files, inPlace);
}

} // namespace octaro

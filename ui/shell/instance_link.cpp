#include "ui/shell/instance_link.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtEndian>

namespace korvel {

namespace {
constexpr int kRetryMs = 100;
constexpr int kIncompleteRecordMs = 10000;
}  // namespace

InstanceLock::InstanceLock(const QString& lockPath)
    : file_(lockPath)
{
    file_.setStaleLockTime(0);
}

bool InstanceLock::TryLock() { return file_.tryLock(0); }

InstanceServer::InstanceServer(Handler handler, QObject* parent)
    : QObject(parent)
    , handler_(std::move(handler))
    , server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceServer::Accept);
}

InstanceServer::~InstanceServer() = default;

bool InstanceServer::Listen(const QString& name)
{
    QLocalServer::removeServer(name);
    return server_->listen(name);
}

void InstanceServer::Accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // A sender may leave while its message is being handled (a message box runs its own
        // loop); the socket then lives on until the handler returns.
        connect(socket, &QLocalSocket::disconnected, socket, [socket] {
            if (!socket->property("handling").toBool())
                socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        // A sender that never completes its record does not keep the socket.
        QTimer::singleShot(kIncompleteRecordMs, socket, [socket] {
            if (!socket->property("received").toBool())
                socket->abort();
        });
        if (socket->bytesAvailable() > 0)
            Read(socket);
    }
}

void InstanceServer::Read(QLocalSocket* socket)
{
    if (socket->property("received").toBool())
        return;
    if (socket->bytesAvailable() < kHandOverRecordBytes)
        return;
    const QByteArray record = socket->read(kHandOverRecordBytes);
    socket->setProperty("received", true);
    const HandOverMessage message = DecodeHandOver(record);
    if (socket->bytesAvailable() > 0 || message.check == HandOverCheck::kWrongSize ||
        message.check == HandOverCheck::kUnterminated) {
        socket->abort();
        return;
    }
    // The own start closes the window after its task, so only this process may send it (it
    // calls the handler itself); from a socket it is refused like an unknown kind.
    if (message.check == HandOverCheck::kUnknownKind || message.kind != kHandOverFromSecond)
        Answer(socket, 0);
    else
        Deliver(socket, message.kind, message.text);
}

void InstanceServer::Deliver(QLocalSocket* socket, int kind, const QString& text)
{
    socket->setProperty("handling", true);
    const int result = handler_(kind, text);
    socket->setProperty("handling", false);
    if (socket->state() != QLocalSocket::ConnectedState) {
        socket->deleteLater();
        return;
    }
    if (result < 0) {
        QPointer<QLocalSocket> guard(socket);
        QTimer::singleShot(kRetryMs, this, [this, guard, kind, text] {
            if (guard && guard->state() == QLocalSocket::ConnectedState)
                Deliver(guard, kind, text);
        });
        return;
    }
    Answer(socket, result);
}

void InstanceServer::Answer(QLocalSocket* socket, int result)
{
    if (socket->state() != QLocalSocket::ConnectedState)
        return;
    QByteArray answer(4, '\0');
    qToLittleEndian<qint32>(result, answer.data());
    socket->write(answer);
    socket->flush();
    socket->disconnectFromServer();
}

int SendHandOver(const QString& name, int kind, const QString& text, int connectTimeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(connectTimeoutMs))
        return -1;
    const QByteArray record = EncodeHandOver(kind, text);
    socket.write(record);
    if (!socket.waitForBytesWritten(connectTimeoutMs))
        return -1;
    // The running instance answers once it has opened the file or finished the task; a window
    // stuck in a long task or a message box does not keep this process for ever.
    const QDeadlineTimer deadline(kHandOverAnswerWaitMs);
    while (socket.bytesAvailable() < 4) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(deadline.remainingTime()))
            return -1;
    }
    return qFromLittleEndian<qint32>(socket.read(4).constData());
}

}  // namespace korvel

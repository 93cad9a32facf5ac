#pragma once
// One running instance per user, home folder and display (core/platform/instance_place.h): a lock held for the life of the program, and a local socket
// over which a second instance hands its command line to the first one and waits for the
// answer (1 taken, 0 refused), a 32-bit little-endian number.
#include "core/platform/hand_over_message.h"

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace korvel {

class InstanceLock {
public:
    explicit InstanceLock(const QString& lockPath);
    // True when this process is the first instance (a lock left by a dead process is taken).
    bool TryLock();

private:
    QLockFile file_;
};

class InstanceServer final : public QObject {
    Q_OBJECT
public:
    // The handler sees only a second instance's messages (never the own start); its result
    // goes back to the sender; -1 means "not now": it is asked again later.
    using Handler = std::function<int(int kind, const QString& text)>;

    explicit InstanceServer(Handler handler, QObject* parent = nullptr);
    ~InstanceServer() override;

    // Call only while holding the InstanceLock: a socket left behind is removed first.
    bool Listen(const QString& name);

private:
    void Accept();
    void Read(QLocalSocket* socket);
    void Deliver(QLocalSocket* socket, int kind, const QString& text);
    void Answer(QLocalSocket* socket, int result);

    Handler handler_;
    QLocalServer* server_;
};

// How long a second instance waits for the running one to finish with its message.
inline constexpr int kHandOverAnswerWaitMs = 5000;

// The second instance's side: the handler's answer, or -1 when no instance listens, the
// connection broke or no answer came in time (the running instance may still act on it).
int SendHandOver(const QString& name, int kind, const QString& text, int connectTimeoutMs = 1000);

}  // namespace korvel

#include "SingleInstanceGuard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

namespace kin {

namespace {
constexpr char kSeparator = '\n';
QString runtimeFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return dir.isEmpty() ? QDir::tempPath() : dir;
}
}  // namespace

QString SingleInstanceGuard::defaultName() {
    // Per user: the runtime folder is the user's own; the socket name carries the user id too.
    return QStringLiteral("Kinetra3-") + QString::number(qHash(runtimeFolder()));
}

SingleInstanceGuard::SingleInstanceGuard(QString name) : name_(std::move(name)) {}

// In the user's own runtime folder, not the shared temporary folder, so no other user can take the
// name first; a folder too deep for a socket address (about 100 bytes) falls back to the plain name.
QString SingleInstanceGuard::socketPath() const {
    const QString path = QDir(runtimeFolder()).filePath(name_ + QStringLiteral(".socket"));
    return path.toLocal8Bit().size() < 100 ? path : name_;
}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (server_) server_->close();
    if (lock_) lock_->unlock();
}

bool SingleInstanceGuard::check(const QString& windowClass, const QString& caption) {
    if (owner_) return true;
    QDir().mkpath(runtimeFolder());
    lock_ = std::make_unique<QLockFile>(QDir(runtimeFolder()).filePath(name_ + QStringLiteral(".lock")));
    lock_->setStaleLockTime(0);  // stale only when the holding process is gone
    if (lock_->tryLock(0)) {
        owner_ = true;
        listen();
        return true;
    }
    lock_.reset();
    // Another copy holds the lock; it may still be starting its socket, so try for a moment.
    tellRunningCopy(windowClass + kSeparator + caption);
    return false;
}

bool SingleInstanceGuard::tellRunningCopy(const QString& message) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 3000) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(500)) {
            socket.write(message.toUtf8() + kSeparator);
            socket.waitForBytesWritten(1000);
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(500);
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

void SingleInstanceGuard::listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketPath());  // a socket file left by a crashed copy; we hold the lock
    if (!server_->listen(socketPath())) return;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (s->peek(s->bytesAvailable()).count(kSeparator) < 2) return;  // wait for both lines
                const QString cls = QString::fromUtf8(s->readLine()).trimmed();
                const QString caption = QString::fromUtf8(s->readLine()).trimmed();
                if (onActivate) onActivate(cls, caption);
            });
        }
    });
}

QString windowClassName(const QObject& window) {
    return QString::fromLatin1(window.metaObject()->className()).left(80);
}

}  // namespace kin

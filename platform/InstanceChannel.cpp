#include "platform/InstanceChannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QVariant>
#include <unistd.h>

namespace detail {
struct ChannelImpl {
    std::string name;
    std::unique_ptr<QLocalServer> server;
    std::function<void(const std::string&)> handler;
};
} // namespace detail

namespace {

QString SocketName(const std::string& name) {
    return QString("quorvil-%1-%2")
        .arg(QString::fromLatin1(name.c_str()))
        .arg(static_cast<qulonglong>(getuid()));
}

} // namespace

TInstanceChannel::TInstanceChannel(std::string name)
    : impl_(std::make_unique<detail::ChannelImpl>()) {
    impl_->name = std::move(name);
}

TInstanceChannel::~TInstanceChannel() {
    if (impl_->server)
        impl_->server->close();
}

bool TInstanceChannel::Listen(std::function<void(const std::string&)> handler) {
    QString socket = SocketName(impl_->name);
    if (Send(impl_->name, std::string(1, '\0')))
        return false;
    QLocalServer::removeServer(socket);
    impl_->server = std::make_unique<QLocalServer>();
    impl_->server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!impl_->server->listen(socket))
        return false;
    impl_->handler = std::move(handler);
    detail::ChannelImpl* impl = impl_.get();
    QObject::connect(
        impl_->server.get(), &QLocalServer::newConnection, impl_->server.get(), [impl] {
            while (QLocalSocket* conn = impl->server->nextPendingConnection()) {
                QObject::connect(conn, &QLocalSocket::disconnected, conn, &QObject::deleteLater);
                QObject::connect(conn, &QLocalSocket::readyRead, conn, [impl, conn] {
                    QByteArray data = conn->property("qv_data").toByteArray() + conn->readAll();
                    conn->setProperty("qv_data", data);
                    qsizetype end = data.indexOf('\n');
                    if (end < 0)
                        return;
                    conn->setProperty("qv_data", QByteArray());
                    std::string name(data.constData(), static_cast<std::size_t>(end));
                    // A probe from Listen carries a single zero byte and is not a hand-off.
                    if (impl->handler && !(name.size() == 1 && name[0] == '\0'))
                        impl->handler(name);
                    conn->disconnectFromServer();
                });
            }
        });
    return true;
}

bool TInstanceChannel::Send(const std::string& name, const std::string& fileName) {
    QLocalSocket socket;
    socket.connectToServer(SocketName(name));
    if (!socket.waitForConnected(1000))
        return false;
    QByteArray data(fileName.data(), static_cast<qsizetype>(fileName.size()));
    data.append('\n');
    socket.write(data);
    bool ok = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return ok;
}

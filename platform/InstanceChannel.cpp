#include "platform/InstanceChannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QVariant>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace detail {
struct ChannelImpl {
    std::string name;
    std::unique_ptr<QLocalServer> server;
    std::function<void(const std::string&)> handler;
};
} // namespace detail

namespace {

// How long a client may take to send its name, and a sender to connect and write.
constexpr int kClientPatienceMs = 2000;

bool IsPrivateFolder(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & 077) == 0;
}

std::string RuntimeFolder() {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg && IsPrivateFolder(xdg))
        return xdg;
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorvil-" +
                         std::to_string(static_cast<unsigned long>(getuid()));
    mkdir(folder.c_str(), 0700);
    return IsPrivateFolder(folder) ? folder : std::string();
}

bool FillAddress(const std::string& path, sockaddr_un& addr) {
    addr = {};
    addr.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(addr.sun_path))
        return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// A connected socket descriptor, or -1 with errno set.
int ConnectTo(const std::string& path) {
    sockaddr_un addr;
    if (!FillAddress(path, addr)) {
        errno = ENOENT;
        return -1;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        pollfd p{fd, POLLOUT, 0};
        if (poll(&p, 1, kClientPatienceMs) <= 0)
            return false;
        const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    return true;
}

bool PeerIsThisUser(const QLocalSocket& socket) {
    ucred cred{};
    socklen_t size = sizeof(cred);
    const auto fd = static_cast<int>(socket.socketDescriptor());
    return fd >= 0 && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 &&
           cred.uid == getuid();
}

// Collects one line from a client: the name reaches the handler when the line is complete and
// not longer than the limit; a longer line drops the client.
void ServeClient(QLocalSocket* conn, detail::ChannelImpl* impl) {
    QObject::connect(conn, &QLocalSocket::disconnected, conn, &QObject::deleteLater);
    if (!PeerIsThisUser(*conn)) {
        conn->abort();
        return;
    }
    QTimer::singleShot(kClientPatienceMs, conn, [conn] { conn->abort(); });
    auto read = [impl, conn] {
        QByteArray data = conn->property("qv_data").toByteArray() + conn->readAll();
        const qsizetype end = data.indexOf('\n');
        const auto limit = static_cast<qsizetype>(TInstanceChannel::kMaxNameBytes);
        if (end > limit || (end < 0 && data.size() > limit)) {
            conn->abort();
            return;
        }
        if (end < 0) {
            conn->setProperty("qv_data", data);
            return;
        }
        conn->setProperty("qv_data", QByteArray());
        conn->disconnectFromServer();
        if (impl->handler)
            impl->handler(std::string(data.constData(), static_cast<std::size_t>(end)));
    };
    QObject::connect(conn, &QLocalSocket::readyRead, conn, read);
    if (conn->bytesAvailable() > 0)
        QTimer::singleShot(0, conn, read);
}

} // namespace

TInstanceChannel::TInstanceChannel(std::string name)
    : impl_(std::make_unique<detail::ChannelImpl>()) {
    impl_->name = std::move(name);
}

TInstanceChannel::~TInstanceChannel() {
    Close();
}

std::string TInstanceChannel::SocketPath(const std::string& name) {
    const std::string folder = RuntimeFolder();
    return folder.empty() ? std::string() : folder + "/quorvil-" + name;
}

bool TInstanceChannel::Listen(std::function<void(const std::string&)> handler) {
    const std::string path = SocketPath(impl_->name);
    if (path.empty())
        return false;
    if (const int fd = ConnectTo(path); fd >= 0 || errno == EAGAIN) {
        if (fd >= 0)
            close(fd);
        return false;
    }
    const QString socket = QString::fromLocal8Bit(path.c_str());
    QLocalServer::removeServer(socket);
    impl_->server = std::make_unique<QLocalServer>();
    impl_->server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!impl_->server->listen(socket)) {
        impl_->server.reset();
        return false;
    }
    impl_->handler = std::move(handler);
    detail::ChannelImpl* impl = impl_.get();
    QObject::connect(impl_->server.get(), &QLocalServer::newConnection, impl_->server.get(),
                     [impl] {
                         while (QLocalSocket* conn = impl->server->nextPendingConnection())
                             ServeClient(conn, impl);
                     });
    return true;
}

void TInstanceChannel::Close() {
    if (!impl_->server)
        return;
    impl_->server->close();
    impl_->server.reset();
    impl_->handler = nullptr;
}

TInstanceChannel::SendResult TInstanceChannel::Send(const std::string& name,
                                                    const std::string& fileName) {
    const int fd = ConnectTo(SocketPath(name));
    if (fd < 0)
        return errno == EAGAIN ? SendResult::Failed : SendResult::NoInstance;
    const bool ok = fileName.size() <= kMaxNameBytes && WriteAll(fd, fileName + '\n');
    close(fd);
    return ok ? SendResult::Delivered : SendResult::Failed;
}

TStartTurn::TStartTurn(const std::string& name, std::chrono::milliseconds patience) {
    const std::string path = TInstanceChannel::SocketPath(name);
    if (path.empty())
        return;
    const int fd = open((path + ".turn").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const auto end = std::chrono::steady_clock::now() + patience;
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= end) {
            close(fd);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    fd_ = fd;
}

TStartTurn::~TStartTurn() {
    if (fd_ >= 0)
        close(fd_); // gives the turn back
}

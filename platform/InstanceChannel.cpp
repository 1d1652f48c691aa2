#include "platform/InstanceChannel.h"
#include "base/ScopedValue.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace detail {

// The listener's side: the server, the names waiting to be served, and the times of the names
// taken lately.
struct ChannelImpl {
    std::string name;
    std::string path;
    std::unique_ptr<QLocalServer> server;
    std::function<void(const std::string&)> handler;
    std::deque<std::string> waiting;
    std::deque<std::chrono::steady_clock::time_point> taken;
    bool serving = false;
    int clients = 0;
    // Listens again while the server has lost its socket.
    QTimer watch;

    bool StartServer();
    void Accept();
    // Takes the name into the queue unless the burst is full; false when refused.
    bool Take(std::string fileName);
    void ServeNext();
};

} // namespace detail

namespace {

// How long a client may take to send its name.
constexpr int kClientPatienceMs = 2000;
// How long a sender keeps finding the socket refused before it counts the socket as left over
// from an instance that ended (an instance that starts listening refuses for a moment).
constexpr auto kRefusedPatience = std::chrono::milliseconds(500);
// The pause before a sender tries again (the listener's queue was full or it dropped the sender).
constexpr auto kRetryPause = std::chrono::milliseconds(20);
// How often a listener without its socket tries to listen again.
constexpr int kRelistenMs = 500;
// The answers to a sender.
constexpr char kTaken[] = "ok\n";
constexpr char kRefused[] = "refused\n";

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

// Whether an instance answers under the path (a full backlog counts as answering).
bool SomeoneListens(const std::string& path) {
    const int fd = ConnectTo(path);
    if (fd >= 0)
        close(fd);
    return fd >= 0 || errno == EAGAIN;
}

using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline, for poll (0 once it has passed).
int MsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60000));
}

bool WriteAll(int fd, const std::string& bytes, Clock::time_point deadline) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        pollfd p{fd, POLLOUT, 0};
        if (poll(&p, 1, MsLeft(deadline)) <= 0)
            return false;
        const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    return true;
}

// The listener's answer line; `dropped` when the listener closed the connection without one.
struct Answer {
    std::string line;
    bool dropped = false;
};

Answer ReadAnswer(int fd, Clock::time_point deadline) {
    Answer answer;
    char buffer[32];
    while (answer.line.size() < sizeof(kRefused) && answer.line.find('\n') == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, MsLeft(deadline)) <= 0)
            break;
        const ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
            answer.dropped = answer.line.empty();
            break;
        }
        if (n > 0)
            answer.line.append(buffer, static_cast<std::size_t>(n));
    }
    return answer;
}

// Whether the client has closed its end: it gave up waiting, so its name is not taken.
bool ClientLeft(const QLocalSocket& socket) {
    pollfd p{static_cast<int>(socket.socketDescriptor()), POLLRDHUP, 0};
    return poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

bool PeerIsThisUser(const QLocalSocket& socket) {
    ucred cred{};
    socklen_t size = sizeof(cred);
    const auto fd = static_cast<int>(socket.socketDescriptor());
    return fd >= 0 && getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 &&
           cred.uid == getuid();
}

// Collects one line from a client: the name is taken (or refused) and the client answered when
// the line is complete and not longer than the limit; a longer line drops the client.
void ServeClient(QLocalSocket* conn, detail::ChannelImpl* impl) {
    ++impl->clients;
    QObject::connect(conn, &QObject::destroyed, &impl->watch, [impl] { --impl->clients; });
    QObject::connect(conn, &QLocalSocket::disconnected, conn, &QObject::deleteLater);
    if (!PeerIsThisUser(*conn) || impl->clients > TInstanceChannel::kMaxClients) {
        conn->abort();
        conn->deleteLater();
        return;
    }
    auto* patience = new QTimer(conn);
    patience->setSingleShot(true);
    QObject::connect(patience, &QTimer::timeout, conn, [conn] { conn->abort(); });
    patience->start(kClientPatienceMs);
    auto read = [impl, conn, patience] {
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
        if (ClientLeft(*conn)) {
            conn->abort();
            return;
        }
        // Answered, the client's time is no longer counted: the answer is not cut off.
        patience->stop();
        const bool taken = impl->Take(std::string(data.constData(), static_cast<std::size_t>(end)));
        conn->write(taken ? kTaken : kRefused);
        conn->flush();
        conn->disconnectFromServer();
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
    impl_->path = SocketPath(impl_->name);
    if (impl_->path.empty() || SomeoneListens(impl_->path))
        return false;
    impl_->handler = std::move(handler);
    if (!impl_->StartServer()) {
        impl_->handler = nullptr;
        return false;
    }
    detail::ChannelImpl* impl = impl_.get();
    impl_->watch.setInterval(kRelistenMs);
    QObject::connect(&impl_->watch, &QTimer::timeout, &impl_->watch, [impl] {
        if (impl->server && !impl->server->isListening() && !SomeoneListens(impl->path))
            impl->StartServer();
    });
    impl_->watch.start();
    return true;
}

void TInstanceChannel::Close() {
    impl_->watch.stop();
    impl_->watch.disconnect();
    if (!impl_->server)
        return;
    impl_->server->close();
    impl_->server.reset();
    impl_->handler = nullptr;
    impl_->waiting.clear();
}

TInstanceChannel::SendResult TInstanceChannel::Send(const std::string& name,
                                                    const std::string& fileName,
                                                    std::chrono::milliseconds patience) {
    const std::string path = SocketPath(name);
    const auto start = Clock::now();
    const auto deadline = start + patience;
    for (;; std::this_thread::sleep_for(kRetryPause)) {
        const int fd = ConnectTo(path);
        if (fd < 0) {
            const bool full = errno == EAGAIN;
            const bool starting = errno == ECONNREFUSED && Clock::now() - start < kRefusedPatience;
            if ((full || starting) && Clock::now() < deadline)
                continue;
            return full ? SendResult::Failed : SendResult::NoInstance;
        }
        if (fileName.size() > kMaxNameBytes) {
            close(fd);
            return SendResult::Failed;
        }
        const bool written = WriteAll(fd, fileName + '\n', deadline);
        const Answer answer = written ? ReadAnswer(fd, deadline) : Answer{{}, true};
        close(fd);
        if (answer.line == kTaken)
            return SendResult::Delivered;
        if (answer.line == kRefused)
            return SendResult::Refused;
        // Dropped unanswered (too many senders at once): the name was not taken, try again.
        if (!answer.dropped || Clock::now() >= deadline)
            return SendResult::Failed;
    }
}

// A server that lost its socket (accepting failed, for want of file descriptors) removed it and
// stopped listening; a new one listens under the same path.
bool detail::ChannelImpl::StartServer() {
    const QString socket = QString::fromLocal8Bit(path.c_str());
    QLocalServer::removeServer(socket);
    auto fresh = std::make_unique<QLocalServer>();
    fresh->setSocketOptions(QLocalServer::UserAccessOption);
    if (!fresh->listen(socket))
        return server != nullptr; // the old server stays, to be tried again
    server = std::move(fresh);
    QObject::connect(server.get(), &QLocalServer::newConnection, server.get(),
                     [this] { Accept(); });
    return true;
}

void detail::ChannelImpl::Accept() {
    while (QLocalSocket* conn = server->nextPendingConnection())
        ServeClient(conn, this);
}

bool detail::ChannelImpl::Take(std::string fileName) {
    const auto now = std::chrono::steady_clock::now();
    while (!taken.empty() &&
           now - taken.front() > std::chrono::seconds(TInstanceChannel::kBurstSeconds))
        taken.pop_front();
    if (taken.size() >= TInstanceChannel::kBurstNames)
        return false;
    taken.push_back(now);
    waiting.push_back(std::move(fileName));
    QTimer::singleShot(0, &watch, [this] { ServeNext(); });
    return true;
}

// Hands the first waiting name to the handler, unless a handler runs: then the name waits until
// that one has returned.
void detail::ChannelImpl::ServeNext() {
    if (serving || waiting.empty() || !handler)
        return;
    const std::string fileName = std::move(waiting.front());
    waiting.pop_front();
    {
        const ScopedValue<bool> busy(serving, true);
        handler(fileName);
    }
    if (!waiting.empty())
        QTimer::singleShot(0, &watch, [this] { ServeNext(); });
}

namespace {

// An X display as "host:number": the screen number and a "unix" host (the local socket) dropped.
std::string XServerOf(std::string display) {
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos)
        return display;
    if (const std::size_t dot = display.find('.', colon); dot != std::string::npos)
        display.erase(dot);
    if (display.compare(0, colon, "unix") == 0)
        display.erase(0, colon);
    return display;
}

// A name that is safe in a file name and says one display only.
std::string SocketSafe(const std::string& text) {
    constexpr std::size_t kLongest = 40;
    std::string safe;
    for (const unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-';
        if (plain) {
            safe += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof(hex), "_%02X", c);
            safe += hex;
        }
    }
    if (safe.size() <= kLongest)
        return safe;
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (const unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    char hex[20];
    std::snprintf(hex, sizeof(hex), "h%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

} // namespace

std::string DisplayChannelName(const std::string& name, const char* waylandDisplay,
                               const char* xDisplay) {
    std::string display;
    if (waylandDisplay && *waylandDisplay)
        display = waylandDisplay;
    else if (xDisplay && *xDisplay)
        display = XServerOf(xDisplay);
    return display.empty() ? name : name + "-" + SocketSafe(display);
}

std::string DisplayChannelName(const std::string& name) {
    return DisplayChannelName(name, std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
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

#pragma once
// The hand-off between program instances: a local socket named after a window property and the
// display, in the user's own runtime folder. The running instance listens; a second instance
// sends its file name and ends once the running instance has confirmed that it took the name.
// Only processes of the same user are heard, a name is read up to a bounded length and a client
// that stays silent is dropped after a while, so the listener never waits on one; a name whose
// sender has given up waiting is not taken.
// Names are served one after another, each after the previous one's handler has returned (a
// handler that shows a message box never sees the next name inside it); a burst of more names
// than a user hands over at once is refused, and each sender is answered whether its name was
// taken. A listener that lost its socket (when the process ran out of file descriptors) listens
// again as soon as it can.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace detail {
struct ChannelImpl;
}

class TInstanceChannel {
public:
    // The longest file name that is handed over (bytes, without the line end).
    static constexpr std::size_t kMaxNameBytes = 255;
    // The most names taken within kBurstSeconds; further ones are refused.
    static constexpr std::size_t kBurstNames = 20;
    static constexpr int kBurstSeconds = 10;
    // The most clients served at the same time; a further one is dropped at once.
    static constexpr int kMaxClients = 32;

    explicit TInstanceChannel(std::string name);
    ~TInstanceChannel();
    TInstanceChannel(const TInstanceChannel&) = delete;
    TInstanceChannel& operator=(const TInstanceChannel&) = delete;

    // Starts listening; each received file name (Windows-1252) reaches the handler from the
    // message loop. False when another instance already listens or the runtime folder is not
    // the user's own.
    bool Listen(std::function<void(const std::string& fileName)> handler);
    // Stops listening and removes the socket.
    void Close();

    enum class SendResult {
        NoInstance, // nobody listens under the name
        Delivered,  // the running instance confirmed that it took the name
        Failed,     // an instance listens but did not confirm the name in time
        Refused,    // the running instance refused the name: too many came at once
    };
    // Sends a file name (possibly empty, at most kMaxNameBytes) to the instance listening under
    // the name and waits for its answer. While the instance's queue of connections is full, or
    // it drops the connection unanswered, the sender tries again; all of it within the patience.
    // Only an answer counts as delivered.
    static SendResult Send(const std::string& name, const std::string& fileName,
                           std::chrono::milliseconds patience = std::chrono::seconds(10));

    // The socket's path: the user's runtime folder ($XDG_RUNTIME_DIR, else a folder of the user
    // under the temporary folder) and "quorvil-" + name. Empty when no such folder is usable.
    static std::string SocketPath(const std::string& name);

private:
    std::unique_ptr<detail::ChannelImpl> impl_;
};

// The channel's name for a display: the name, "-" and the display, so that a start hands its
// file to the launcher on its own screen. The display is the Wayland display when one is given,
// else the X display without its screen number (":0.0", ":0" and "unix:0" are one display);
// bytes other than letters, digits, '.' and '-' are written as '_' and two hex digits, and a
// long display is shortened to a hash. Without a display the name stands alone.
std::string DisplayChannelName(const std::string& name, const char* waylandDisplay,
                               const char* xDisplay);
// The same for this process's display ($WAYLAND_DISPLAY, $DISPLAY).
std::string DisplayChannelName(const std::string& name);

// Starts of the program take turns: a start holds its turn from before it looks for a running
// instance until it listens itself (or has handed its file over and ends), so that starts close
// together, such as one start per file of a desktop's "open with", find the first one instead of
// each listening on its own. A start waits a bounded time for the turn and goes on without it.
class TStartTurn {
public:
    explicit TStartTurn(const std::string& name,
                        std::chrono::milliseconds patience = std::chrono::seconds(10));
    ~TStartTurn();
    TStartTurn(const TStartTurn&) = delete;
    TStartTurn& operator=(const TStartTurn&) = delete;

    // Whether this start has the turn (false when another start kept it past the patience).
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

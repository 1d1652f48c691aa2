#pragma once
// The hand-off between program instances: a local socket named after a window property. The
// running instance listens; a second instance sends its file name and ends.
#include <functional>
#include <memory>
#include <string>

namespace detail {
struct ChannelImpl;
}

class TInstanceChannel {
public:
    explicit TInstanceChannel(std::string name);
    ~TInstanceChannel();
    TInstanceChannel(const TInstanceChannel&) = delete;
    TInstanceChannel& operator=(const TInstanceChannel&) = delete;

    // Starts listening; each received file name (Windows-1252) reaches the handler from the
    // message loop. False when another instance already listens.
    bool Listen(std::function<void(const std::string& fileName)> handler);
    // Sends a file name (possibly empty) to the instance listening under the name; false when
    // none listens.
    static bool Send(const std::string& name, const std::string& fileName);

private:
    std::unique_ptr<detail::ChannelImpl> impl_;
};

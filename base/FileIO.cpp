#include "base/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace {

// Writes all bytes to the descriptor, retrying after interrupted or short writes.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

// An owned file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// Opens a regular file for reading. The path is checked before opening, the open does not
// wait (a FIFO would wait for a writer) and the descriptor opened is checked again, since the
// name may have changed in between.
Descriptor OpenRegularFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return Descriptor();
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return Descriptor();
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Reads up to maxBytes bytes from the descriptor; nothing on a read error.
std::optional<std::vector<std::uint8_t>> ReadUpTo(int fd, std::size_t maxBytes) {
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(sizeof chunk, maxBytes - bytes.size());
        const ssize_t n = ::read(fd, chunk, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

// The file a path names, symbolic links followed (also a link to a file not yet there).
std::filesystem::path FollowLinks(std::filesystem::path path) {
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error))
            break;
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error)
            break;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

// Makes a rename in the folder durable.
void SyncFolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd)
        ::fsync(fd.Get());
}

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    return temporary;
}

} // namespace

bool IsReadableRegularFile(const std::filesystem::path& path) {
    return static_cast<bool>(OpenRegularFile(path));
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::size_t maxBytes) {
    const Descriptor fd = OpenRegularFile(path);
    if (!fd)
        return std::nullopt;
    return ReadUpTo(fd.Get(), maxBytes);
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path,
                                                       std::size_t maxBytes) {
    const Descriptor fd = OpenRegularFile(path);
    struct stat info {};
    if (!fd || ::fstat(fd.Get(), &info) != 0 || static_cast<std::uint64_t>(info.st_size) > maxBytes)
        return std::nullopt;
    // One byte more than allowed shows a file that grew while it was read.
    std::optional<std::vector<std::uint8_t>> bytes = ReadUpTo(
        fd.Get(), maxBytes == std::numeric_limits<std::size_t>::max() ? maxBytes : maxBytes + 1);
    if (bytes && bytes->size() > maxBytes)
        return std::nullopt;
    return bytes;
}

bool WriteFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    ReplacingFile file(path);
    return file.Write(bytes) && file.Commit();
}

ReplacingFile::ReplacingFile(const std::filesystem::path& target)
    : target_(FollowLinks(target)), temporary_(TemporaryNameBeside(target_)) {
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    ok_ = fd_ >= 0;
    // A file that is replaced keeps its permissions (a new one gets the usual ones).
    struct stat info {};
    if (ok_ && ::stat(target_.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        ok_ = ::fchmod(fd_, info.st_mode & 07777) == 0;
}

ReplacingFile::~ReplacingFile() {
    Discard();
}

bool ReplacingFile::Write(std::span<const std::uint8_t> bytes) {
    ok_ = ok_ && WriteAll(fd_, bytes);
    return ok_;
}

bool ReplacingFile::Commit() {
    if (fd_ < 0)
        return false;
    bool ok = ok_ && ::fsync(fd_) == 0;
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    if (ok)
        ok = ::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (ok)
        SyncFolderOf(target_);
    else
        ::unlink(temporary_.c_str());
    ok_ = false;
    return ok;
}

void ReplacingFile::Discard() {
    if (fd_ < 0)
        return;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temporary_.c_str());
    ok_ = false;
}

std::int64_t FileLength(std::FILE* file) {
    if (!file)
        return -1;
    const off_t position = ::ftello(file);
    if (position < 0 || ::fseeko(file, 0, SEEK_END) != 0)
        return -1;
    const off_t length = ::ftello(file);
    ::fseeko(file, position, SEEK_SET);
    return length;
}

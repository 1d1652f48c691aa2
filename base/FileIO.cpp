#include "base/FileIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <string>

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

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    return temporary;
}

} // namespace

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                       std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    char chunk[65536];
    while (bytes.size() < maxBytes && in) {
        const std::size_t want = std::min(sizeof chunk, maxBytes - bytes.size());
        in.read(chunk, static_cast<std::streamsize>(want));
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    }
    if (in.bad())
        return std::nullopt;
    return bytes;
}

bool WriteFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    ReplacingFile file(path);
    return file.Write(bytes) && file.Commit();
}

ReplacingFile::ReplacingFile(const std::filesystem::path& target)
    : target_(target), temporary_(TemporaryNameBeside(target)) {
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    ok_ = fd_ >= 0;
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
    if (!ok)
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

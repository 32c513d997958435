// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

namespace kin {

namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// So that the rename itself survives a crash; a folder that cannot be synced changes nothing.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string randomTag() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 generator{std::random_device{}() ^ static_cast<unsigned long long>(::getpid())};
    std::string tag(6, 'x');
    for (char& c : tag) c = kLetters[generator() % (sizeof kLetters - 1)];
    return tag;
}

}  // namespace

RegularFileReader::RegularFileReader(const std::string& path, std::size_t limit) : limit_(limit) {
    // Non-blocking, so a FIFO without a writer does not hold the open; then only a regular file stays.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    fd_ = fd;
}

RegularFileReader::~RegularFileReader() {
    if (fd_ >= 0) ::close(fd_);
}

long RegularFileReader::read(char* buffer, std::size_t size) {
    if (fd_ < 0 || taken_ > limit_) return -1;
    // One byte more than the limit allows tells a file that is just that long from a longer one.
    const std::size_t room = limit_ + 1 - taken_;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size < room ? size : room);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        taken_ += static_cast<std::size_t>(n);
        if (taken_ > limit_) return -1;
        return static_cast<long>(n);
    }
}

ByteSource RegularFileReader::source() {
    return [this](char* buffer, std::size_t size) { return read(buffer, size); };
}

int createNewFile(const std::string& folder, const std::string& prefix, const std::string& suffix, mode_t mode,
                  std::string& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = folder + '/' + prefix + '-' + randomTag() + suffix;
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            path = candidate;
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

bool replaceFile(const std::string& path, std::string_view bytes, mode_t mode) {
    const std::string folder = folderOf(path);
    std::string temp;
    const int fd = createNewFile(folder, '.' + nameOf(path), ".part", mode, temp);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    // rename acts on the name itself: a link at the path is replaced, its target left alone.
    if (ok && ::rename(temp.c_str(), path.c_str()) == 0) {
        syncFolder(folder);
        return true;
    }
    ::unlink(temp.c_str());
    return false;
}

}  // namespace kin

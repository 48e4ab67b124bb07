#include "files/file_saving.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <poll.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the kernel follows before it says ELOOP.
constexpr int MostLinks = 40;

// A temporary file's name keeps this much of the file's, so that it stays a valid name.
constexpr std::size_t MostNameKept = 200;

// The folder part of `path` with its slash; empty for a bare name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::optional<int> Number(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return number;
}

std::optional<std::string> RealPath(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                               &std::free);
    if (!resolved) return {};
    return std::string(resolved.get());
}

// The descriptor `path` names in the kernel's list of this process's open ones, which
// /dev/fd, /proc/self/fd and /proc/thread-self/fd all lead to.
std::optional<int> DescriptorNamed(const std::string& path) {
    const std::string folder = FolderOf(path);
    if (folder.empty()) return {};
    const std::optional<std::string> real = RealPath(folder);
    if (!real) return {};
    const std::string own = "/proc/" + std::to_string(getpid());
    const bool listOfProcess = *real == own + "/fd";
    const bool listOfThread = real->starts_with(own + "/task/") && real->ends_with("/fd");
    if (!listOfProcess && !listOfThread) return {};
    return Number(std::string_view(path).substr(folder.size()));
}

std::optional<std::string> LinkTarget(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return {};
    std::string target(256, '\0');
    for (;;) {
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

TWriteWay WayOfFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return {TWriteWay::TKind::Direct, path};
    return {TWriteWay::TKind::Replace, path};
}

// Waits until `descriptor` takes bytes again, where its owner made it non-blocking.
void AwaitRoom(int descriptor) {
    pollfd wanted{descriptor, POLLOUT, 0};
    poll(&wanted, 1, -1);
}

TFileFault WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            AwaitRoom(descriptor);
            continue;
        }
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

TFileFault WriteIntoDescriptor(int descriptor, std::string_view bytes) {
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) return EBADF;
    return WriteAll(descriptor, bytes);
}

TFileFault WriteDirectly(const std::string& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return errno;
    TFileFault fault = WriteAll(descriptor, bytes);
    if (close(descriptor) != 0 && fault == 0) fault = errno;
    return fault;
}

std::string RandomLetters(int count) {
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    std::string letters;
    for (int i = 0; i < count; ++i)
        letters += Letters[pick(random)];
    return letters;
}

// A new hidden file beside `path`, made as the program makes any new file (0666 less the
// umask); -1 with errno where none can be made.
int CreateTemporary(const std::string& path, std::string& temporary) {
    const std::string folder = FolderOf(path);
    const std::string name = path.substr(folder.size(), MostNameKept);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + '.' + name + '.' + RandomLetters(6);
        const int descriptor =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

// Every byte is synced before the rename: a full disk may show only then, and the rename
// would otherwise put a short file in the old one's place.
TFileFault Replace(const std::string& path, std::string_view bytes) {
    struct stat old {};
    const bool exists = stat(path.c_str(), &old) == 0;
    // A file the user may not write stays, even where the folder would allow its replacing.
    if (exists && access(path.c_str(), W_OK) != 0) return errno;
    std::string temporary;
    const int descriptor = CreateTemporary(path, temporary);
    if (descriptor < 0) return errno;
    TFileFault fault = WriteAll(descriptor, bytes);
    // A file system without modes keeps its own; that is no reason to fail.
    if (exists) static_cast<void>(fchmod(descriptor, old.st_mode & 07777));
    if (fault == 0 && fsync(descriptor) != 0) fault = errno;
    if (close(descriptor) != 0 && fault == 0) fault = errno;
    if (fault == 0 && rename(temporary.c_str(), path.c_str()) != 0) fault = errno;
    if (fault != 0) unlink(temporary.c_str());
    return fault;
}

} // namespace

TWriteWay WriteWayOf(const std::string& path) {
    std::string current = path;
    for (int links = 0; links <= MostLinks; ++links) {
        if (const std::optional<int> descriptor = DescriptorNamed(current))
            return {TWriteWay::TKind::Descriptor, current, *descriptor};
        const std::optional<std::string> target = LinkTarget(current);
        if (!target) return WayOfFile(current);
        current = target->starts_with('/') ? *target : FolderOf(current) + *target;
    }
    // A loop of links: opening the path says so.
    return {TWriteWay::TKind::Direct, path};
}

TFileFault SaveFile(const std::string& path, std::string_view bytes) {
    const TWriteWay way = WriteWayOf(path);
    switch (way.Kind) {
    case TWriteWay::TKind::Replace: return Replace(way.Path, bytes);
    case TWriteWay::TKind::Descriptor: return WriteIntoDescriptor(way.Descriptor, bytes);
    case TWriteWay::TKind::Direct: return WriteDirectly(way.Path, bytes);
    }
    return EINVAL;
}

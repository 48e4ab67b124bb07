#include "files/file_reading.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TFileFault NotRegular(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return 0;
    return S_ISDIR(status.st_mode) ? EISDIR : NotRegularFile;
}

TFileBytes ReadOpen(int descriptor, std::size_t most) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return {{}, errno};
    if (const TFileFault fault = NotRegular(status); fault != 0) return {{}, fault};
    TFileBytes read;
    char block[65536];
    while (read.Bytes.size() < most) {
        const ssize_t got =
            ::read(descriptor, block, std::min(sizeof block, most - read.Bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {{}, errno};
        if (got == 0) break;
        read.Bytes.append(block, static_cast<std::size_t>(got));
    }
    return read;
}

} // namespace

// The path is looked at before it is opened, since opening a device may already do something;
// the open file is looked at again, since the path may have changed in between. Opening
// without blocking keeps a FIFO from holding the program until a writer comes.
TFileBytes ReadRegularFile(const std::string& path, std::size_t most) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {{}, errno};
    if (const TFileFault fault = NotRegular(status); fault != 0) return {{}, fault};
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return {{}, errno};
    TFileBytes read = ReadOpen(descriptor, most);
    close(descriptor);
    return read;
}

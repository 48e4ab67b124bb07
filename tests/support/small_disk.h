#pragma once
// A disk of 128 KiB (a tmpfs) on a folder of its own while it lives, to fill a disk for real.
// Mounting needs root and a kernel that lets the process mount: where it cannot, Mounted() is
// false and the test skips.

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

class TSmallDisk {
  public:
    TSmallDisk() {
        std::string pattern = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
        pattern += "/small-disk-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) return;
        folder_ = pattern;
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=128k") == 0;
    }
    ~TSmallDisk() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
        if (!folder_.empty()) rmdir(folder_.c_str());
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    std::string Path(const std::string& name) const { return folder_ + '/' + name; }

    // Fills the disk but for about `spare` bytes (whole pages of the tmpfs).
    void Fill(off_t spare) const {
        const std::string filler = Path(".filler");
        const int descriptor = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const char block[4096] = {};
        off_t size = 0;
        for (ssize_t written; (written = write(descriptor, block, sizeof block)) > 0;)
            size += written;
        if (ftruncate(descriptor, size > spare ? size - spare : 0) != 0) size = 0;
        close(descriptor);
    }

  private:
    std::string folder_;
    bool mounted_ = false;
};

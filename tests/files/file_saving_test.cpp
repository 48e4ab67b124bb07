// How a path is written: a regular file replaced whole, an open descriptor, a pipe or a device
// written into as it is, and a full disk reported with the old file kept.
#include "files/file_saving.h"
#include "small_disk.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using TKind = TWriteWay::TKind;

// Runs WriteWayOf and SaveFile on real files, links, pipes and devices, mostly inside a temporary
// folder of each test's own. SetUp creates the folder and the helpers build their paths from
// folder_, so tests share no files there. Names serves twice: TearDown uses it to empty the
// folder, and tests use it to show that a save left no extra file behind. The results expected of
// SaveFile are errno values, with 0 for success.
class FileSaving : public testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so it needs a writable string; folder_ takes the
        // name only after the folder exists.
        std::string pattern = "/tmp/file-saving-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // rmdir removes only an empty folder, so every entry goes first. unlink takes a link
        // itself and not its target, but it cannot take a subfolder, so tests must keep their
        // entries flat.
        for (const std::string& name : Names())
            unlink(Path(name).c_str());
        rmdir(folder_.c_str());
    }
    std::string Path(const std::string& name) const { return folder_ + '/' + name; }
    // Leaves out "." and "..", whose second character is the terminator or a dot. A hidden name
    // such as ".tmp" passes because 't' is above '.', so a hidden temporary file would be counted
    // too. readdir promises no order, so tests compare the count or a list of one name.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        DIR* folder = opendir(folder_.c_str());
        while (const dirent* entry = readdir(folder))
            if (entry->d_name[0] != '.' || entry->d_name[1] > '.')
                names.emplace_back(entry->d_name);
        closedir(folder);
        return names;
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before the next step looks at it.
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    // Gives "" for a missing file as well as for an empty one, so an empty result alone does not
    // show that the file exists.
    static std::string Read(const std::string& path) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }
    // Follows links, and gives 0 when the path cannot be examined.
    static ino_t Inode(const std::string& path) {
        struct stat status {};
        return stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    }
    std::string folder_;
};

// The names of descriptors the program holds lead to them, whatever file lies behind them:
// replacing that file would take the shell's `>>` from the user.
TEST_F(FileSaving, TheNameOfAnOpenDescriptorIsThatDescriptor) {
    Write("log.csv", "old\n");
    // There is no O_CREAT, so the file has to be written first.
    const int log = open(Path("log.csv").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(log, 0);
    const std::string number = std::to_string(log);
    ASSERT_EQ(symlink("/dev/stdout", Path("out.png").c_str()), 0);
    ASSERT_EQ(symlink(("/dev/fd/" + number).c_str(), Path("log.png").c_str()), 0);
    // A relative target is resolved from the link's own folder, so this leads to the log.csv
    // beside it.
    ASSERT_EQ(symlink("log.csv", Path("link.csv").c_str()), 0);
    const struct {
        std::string path;
        TKind kind;
        int descriptor;
    } cases[] = {
        {"/dev/stdout", TKind::Descriptor, 1},
        {"/dev/stderr", TKind::Descriptor, 2},
        {"/dev/fd/" + number, TKind::Descriptor, log},
        {"/proc/self/fd/" + number, TKind::Descriptor, log},
        {"/proc/thread-self/fd/" + number, TKind::Descriptor, log},
        {"/proc/" + std::to_string(getpid()) + "/fd/" + number, TKind::Descriptor, log},
        {Path("out.png"), TKind::Descriptor, 1},
        {Path("log.png"), TKind::Descriptor, log},
        {Path("log.csv"), TKind::Replace, -1},
        {Path("link.csv"), TKind::Replace, -1},
        {Path("new.csv"), TKind::Replace, -1},
        {"/dev/null", TKind::Direct, -1},
        {folder_, TKind::Direct, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const TWriteWay way = WriteWayOf(c.path);
        EXPECT_EQ(way.Kind, c.kind);
        // The -1 in the other rows is only a filler and is not compared.
        if (c.kind == TKind::Descriptor) {
            EXPECT_EQ(way.Descriptor, c.descriptor);
        }
    }
    EXPECT_EQ(WriteWayOf(Path("link.csv")).Path, Path("log.csv")) << "the link's file is replaced";
    // Closed only after the loop, since the names under /dev/fd and /proc lead somewhere only
    // while the descriptor is open.
    close(log);
}

// As `vellorind --table /dev/stdout >> log.csv` does it: the old lines stay, the new follow,
// and the file is the same file.
TEST_F(FileSaving, ADescriptorOpenForAppendingGetsTheBytesAppended) {
    Write("log.csv", "old\n");
    // Taken before the saves: a new file renamed over log.csv would hold the right text but have
    // another inode.
    const ino_t inode = Inode(Path("log.csv"));
    const int log = open(Path("log.csv").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(log, 0);
    ASSERT_EQ(symlink(("/proc/self/fd/" + std::to_string(log)).c_str(), Path("out").c_str()), 0);
    EXPECT_EQ(SaveFile("/dev/fd/" + std::to_string(log), "new\n"), 0);
    // The second save needs the same descriptor still open, so the first one must not have closed
    // it.
    EXPECT_EQ(SaveFile(Path("out"), "newer\n"), 0);
    close(log);
    EXPECT_EQ(Read(Path("log.csv")), "old\nnew\nnewer\n");
    EXPECT_EQ(Inode(Path("log.csv")), inode);
    // The two are log.csv and the link out.
    EXPECT_EQ(Names().size(), 2u) << "no temporary file";
}

TEST_F(FileSaving, APipeBehindADescriptorGetsTheBytes) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    EXPECT_EQ(SaveFile("/dev/fd/" + std::to_string(pipeEnds[1]), "x;f(x)\r\n"), 0);
    // With the writing end closed, the read below returns 0 if nothing arrived, instead of waiting
    // for ever.
    close(pipeEnds[1]);
    // Zero-filled and longer than the 8 bytes expected, so the text is terminated for the string
    // comparison.
    char received[16] = {};
    EXPECT_EQ(read(pipeEnds[0], received, sizeof received), 8);
    EXPECT_STREQ(received, "x;f(x)\r\n");
    EXPECT_EQ(SaveFile("/dev/fd/" + std::to_string(pipeEnds[0]), "x"), EBADF)
        << "the reading end takes nothing";
    close(pipeEnds[0]);
    EXPECT_EQ(SaveFile("/dev/fd/" + std::to_string(pipeEnds[0]), "x"), EBADF) << "closed";
}

TEST_F(FileSaving, AFifoIsWrittenIntoAsItIs) {
    const std::string path = Path("pipe");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Opening without blocking succeeds though no writer exists yet, and it gives the save a
    // reader, without which opening the FIFO for writing would wait or fail.
    const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(SaveFile(path, "abc"), 0);
    char received[8] = {};
    EXPECT_EQ(read(reader, received, sizeof received), 3);
    close(reader);
    // Had the save put a regular file in its place, the path would no longer be a FIFO.
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// /dev/full says what a full disk says, at once, also through a link: a device is written as it
// is, and every byte is checked.
TEST_F(FileSaving, AFullDeviceFailsHonestly) {
    ASSERT_EQ(symlink("/dev/full", Path("full.svg").c_str()), 0);
    EXPECT_EQ(SaveFile("/dev/full", "x"), ENOSPC);
    EXPECT_EQ(SaveFile(Path("full.svg"), std::string(100000, 'x')), ENOSPC);
}

TEST_F(FileSaving, AFileIsReplacedWholeAndKeepsItsModeAndLink) {
    Write("plot.svg", "old");
    // Set explicitly, so the expected mode does not depend on the umask.
    ASSERT_EQ(chmod(Path("plot.svg").c_str(), 0640), 0);
    ASSERT_EQ(symlink("plot.svg", Path("link.svg").c_str()), 0);
    EXPECT_EQ(SaveFile(Path("link.svg"), "new"), 0);
    EXPECT_EQ(Read(Path("plot.svg")), "new");
    struct stat status {};
    // lstat looks at the link itself, while the stat below follows it to plot.svg.
    ASSERT_EQ(lstat(Path("link.svg").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(stat(Path("plot.svg").c_str(), &status), 0);
    // The mask drops the file type bits and keeps the permissions with the set-id and sticky bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(SaveFile(Path("new.csv"), ""), 0);
    EXPECT_EQ(Read(Path("new.csv")), "");
    // plot.svg, link.svg and new.csv; the count also shows that the empty new.csv was really
    // created.
    EXPECT_EQ(Names().size(), 3u) << "no temporary file";
}

TEST_F(FileSaving, AFailedSaveSaysWhyAndLeavesNothing) {
    // Longer than the 255 bytes that common Linux file systems allow for one name.
    const std::string longName(300, 'x');
    // The link points to itself, so following it never ends.
    ASSERT_EQ(symlink("loop", Path("loop").c_str()), 0);
    EXPECT_EQ(SaveFile(Path("no/such/folder/plot.png"), "x"), ENOENT);
    EXPECT_EQ(SaveFile(Path(longName), "x"), ENAMETOOLONG);
    EXPECT_EQ(SaveFile(Path("loop"), "x"), ELOOP);
    EXPECT_EQ(SaveFile(folder_, "x"), EISDIR);
    EXPECT_EQ(Names(), std::vector<std::string>{"loop"});
}

// A disk that fills while the bytes go out: the old file stays as it was, and no temporary
// file is left behind.
TEST_F(FileSaving, AFullDiskKeepsTheOldFile) {
    const TSmallDisk disk;
    if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here";
    const std::string path = disk.Path("old.svg");
    std::ofstream(path) << "old";
    // Comes after old.svg is written, so that the old file still finds room.
    disk.Fill(16384);
    EXPECT_EQ(SaveFile(path, std::string(65536, 'x')), ENOSPC);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(SaveFile(disk.Path("new.svg"), std::string(65536, 'x')), ENOSPC);
    // The name did not exist before, so a failed save must not leave a partial file under it.
    EXPECT_NE(access(disk.Path("new.svg").c_str(), F_OK), 0);
}

} // namespace

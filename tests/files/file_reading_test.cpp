// An input file is read only when it is a regular file, and never waits on a pipe.
#include "fifo_guard.h"
#include "files/file_faults.h"
#include "files/file_reading.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

class FileReading : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = "/tmp/file-reading-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        for (const char* name : {"lesson.vellorind", "f.vellorind"})
            unlink(Path(name).c_str());
        rmdir(folder_.c_str());
    }
    std::string Path(const char* name) const { return folder_ + '/' + name; }
    std::string folder_;
};

// A FIFO with no writer would block an ordinary open for ever.
TEST_F(FileReading, AFifoIsRefusedAtOnce) {
    const TFifoGuard fifo(Path("f.vellorind"));
    ASSERT_TRUE(fifo.Made());
    EXPECT_EQ(ReadRegularFile(Path("f.vellorind"), 100).Fault, NotRegularFile);
    EXPECT_FALSE(fifo.Rescued()) << "the read waited for a writer";
}

TEST_F(FileReading, ARegularFileIsReadUpToTheLimitAndAnythingElseRefused) {
    std::ofstream(Path("lesson.vellorind")) << "[Vellorind-Lektion]\n";
    EXPECT_EQ(ReadRegularFile(Path("lesson.vellorind"), 100).Bytes, "[Vellorind-Lektion]\n");
    EXPECT_EQ(ReadRegularFile(Path("lesson.vellorind"), 4).Bytes, "[Vel");
    const struct {
        std::string path;
        TFileFault fault;
    } cases[] = {
        {"/dev/null", NotRegularFile},
        {"/dev/zero", NotRegularFile},
        {folder_, EISDIR},
        {Path("missing.vellorind"), ENOENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const TFileBytes read = ReadRegularFile(c.path, 100);
        EXPECT_EQ(read.Fault, c.fault);
        EXPECT_EQ(read.Bytes, "");
    }
}

// The reasons the issue names each have a sentence of the program's own, translated with the
// rest of its texts, instead of the system's English.
TEST(FileFaults, TheCommonReasonsHaveTheProgramsOwnWords) {
    EXPECT_STREQ(FileFaultText(ENOSPC).Template, "Der Datenträger ist voll");
    for (const TFileFault fault : {NotRegularFile, ENOSPC, EDQUOT, ENAMETOOLONG, EIO, ELOOP, EACCES,
                                   EROFS, EISDIR, ENOENT, EBADF}) {
        SCOPED_TRACE(fault);
        const TMessage text = FileFaultText(fault);
        EXPECT_STREQ(text.Context, "FileFault");
        EXPECT_TRUE(text.Arguments.empty()) << text.Arguments.front();
    }
    const TMessage other = FileFaultText(EXDEV);
    EXPECT_EQ(GermanText(other), std::string(std::strerror(EXDEV)));
}

} // namespace

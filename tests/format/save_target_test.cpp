// The file a save dialog's name stands for, and whether to ask before writing over it: the
// question is for the file with its extension, not for the name as typed.
#include "format/save_target.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

class SaveTargetIn : public testing::Test {
  protected:
    void SetUp() override {
        folder = fs::path(testing::TempDir()) /
                 ("save_target_" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        for (const char* name : {"parabel.vellorind", "bild.PNG", "werte"})
            std::ofstream(folder / name) << "da";
        fs::create_symlink(folder / "nirgends", folder / "link.csv");
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string Path(const std::string& name) const { return (folder / name).string(); }

    fs::path folder;
};

TEST_F(SaveTargetIn, AddsTheExtensionBeforeAskingForTheFileThatIsThere) {
    const struct {
        const char* typed;
        const char* extension;
        const char* path;
        bool ask;
    } cases[] = {
        {"parabel", "vellorind", "parabel.vellorind", true}, // the lesson typed without its end
        {"parabel.vellorind", "vellorind", "parabel.vellorind", true},
        {"bild", "png", "bild.png", false}, // bild.PNG is another file where case counts
        {"bild.PNG", "png", "bild.PNG", true},
        {"werte", "csv", "werte.csv", false}, // the file without extension is not written
        {"werte.", "csv", "werte.csv", false},
        {"link", "csv", "link.csv", true}, // a dangling link is replaced too
        {"neu.svg", "png", "neu.svg.png", false},
        {"png", "png", "png.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const TSaveTarget target = SaveTarget(Path(c.typed), c.extension);
        EXPECT_EQ(target.Path, Path(c.path));
        EXPECT_EQ(target.AskFirst, c.ask);
    }
}

} // namespace

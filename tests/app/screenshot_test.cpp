// --screenshot writes a new file or replaces a regular one, and refuses everything else with a message and
// a non-zero exit, leaving it as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/storage/sqlite_store.h"
#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;
using app_test::ReadAll;
using app_test::RunGame;
using app_test::ScratchDir;

// The temporary stream is destroyed at the end of the statement, which flushes and closes it, so
// the bytes are there before a caller links to the file or starts the game.
void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

bool IsPng(const std::string& bytes) {
    return bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
}

}  // namespace

TEST(ScreenshotTarget, AnythingButANewOrRegularFileOutsideTheDataFolderIsRefused) {
    struct Case {
        const char* name;
        // Makes the target in the scratch folder (data folder: dir/"data") and returns its path.
        std::function<fs::path(const ScratchDir&)> make;
        const char* says;
    };
    const Case cases[] = {
        {"a FIFO with no reader",
         [](const ScratchDir& d) {
             const fs::path p = d / "pipe";
             // Opening a FIFO for writing normally blocks until a reader comes, so a game that
             // opened its target before checking the type would hang until the time limit.
             mkfifo(p.c_str(), 0644);
             return p;
         },
         "not a regular file"},
        {"a device", [](const ScratchDir&) { return fs::path("/dev/null"); }, "not a regular file"},
        {"a symbolic link to a file",
         [](const ScratchDir& d) {
             Write(d / "precious.txt", "keep me");
             fs::create_symlink(d / "precious.txt", d / "link.png");
             return d / "link.png";
         },
         "symbolic link"},
        {"the open store", [](const ScratchDir& d) { return d / "data" / "prefs.db"; }, "data folder"},
        {"a new file in the data folder", [](const ScratchDir& d) { return d / "data" / "shot.png"; },
         "data folder"},
        {"the store through a linked folder",
         [](const ScratchDir& d) {
             // Gives the store a path whose text lies outside the data folder; comparing path text
             // alone would let it through.
             fs::create_directory_symlink(d / "data", d / "alias");
             return d / "alias" / "prefs.db";
         },
         "data folder"},
        {"a folder",
         [](const ScratchDir& d) {
             fs::create_directory(d / "folder.png");
             return d / "folder.png";
         },
         "is a folder"},
        {"a missing folder", [](const ScratchDir& d) { return d / "nowhere" / "shot.png"; },
         "does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        const fs::path data = dir / "data";
        fs::create_directories(data);
        {
            // The block ends the life of the store variable before the file is read as the
            // reference and before the game starts.
            auto store = engine::SqliteStore::Open(data / "prefs.db");
            ASSERT_NE(store, nullptr);
            store->SetInt("Gold", 1234);
        }
        const std::string storeBefore = ReadAll(data / "prefs.db");
        const fs::path target = c.make(dir);
        std::error_code ec0;
        // status() follows links and gives not_found for a target that does not exist, so the same
        // comparison after the run also shows that no file was created there.
        const fs::file_type typeBefore = fs::status(target, ec0).type();
        const auto result =
            RunGame({"--headless", "--data-dir", data.string(), "--screenshot", target.string()}, dir.Path(),
                    std::chrono::seconds(30));
        EXPECT_NE(result.status, 0);
        // A run killed at the limit gives -1, which is non-zero too; this message check is what
        // tells a refusal from a hang.
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        EXPECT_EQ(ReadAll(data / "prefs.db"), storeBefore);
        std::error_code ec;
        if (fs::exists(dir / "precious.txt", ec)) {
            EXPECT_EQ(ReadAll(dir / "precious.txt"), "keep me");
            // Needed beside the type comparison, which follows the link and would see a regular
            // file even if the link itself had been replaced by one.
            EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
        }
        EXPECT_EQ(fs::status(target, ec).type(), typeBefore);
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
        EXPECT_FALSE(fs::exists(dir / "data" / "shot.png", ec));
    }
}

TEST(ScreenshotTarget, ANewFileIsWrittenAndARegularFileReplaced) {
    ScratchDir dir;
    const fs::path data = dir / "data";
    Write(dir / "old.png", "old picture");
    // Both names share one inode: writing into old.png would change what other-name.png reads,
    // while renaming a new file over it leaves the old bytes there.
    fs::create_hard_link(dir / "old.png", dir / "other-name.png");
    for (const fs::path& target : {dir / "new.png", dir / "old.png"}) {
        SCOPED_TRACE(target.string());
        const auto result =
            RunGame({"--headless", "--data-dir", data.string(), "--screenshot", target.string()}, dir.Path(),
                    std::chrono::seconds(60));
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_TRUE(IsPng(ReadAll(target)));
    }
    // The old file's other name still holds the old bytes: the target was replaced, not written into.
    EXPECT_EQ(ReadAll(dir / "other-name.png"), "old picture");
    // No name with a leading dot, such as a temporary file kept beside the target, may remain
    // after the two runs.
    EXPECT_TRUE(dir.NamesStartingWith(".").empty());
}

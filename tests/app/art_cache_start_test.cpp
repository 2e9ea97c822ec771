// The game keeps the art it paints in its data folder, and a later start shows the very same picture from
// it; a damaged cache file is painted again and never stops the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;
using app_test::ReadAll;
using app_test::RunGame;
using app_test::ScratchDir;

std::vector<fs::path> ArtFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".art") files.push_back(entry.path());
    return files;
}

TEST(ArtCacheStart, AStartWithTheArtCachedShowsThePictureAPaintingStartShows) {
    ScratchDir dir;
    // A first start is the same every time (the title alone); only what its data folder holds differs.
    const auto start = [&](const std::string& name) {
        const auto r = RunGame({"--headless", "--data-dir", (dir / name).string(), "--advance", "0.5",
                                "--screenshot", (dir / (name + ".png")).string()},
                               dir.Path());
        EXPECT_EQ(r.status, 0) << r.err;
        return ReadAll(dir / (name + ".png"));
    };
    const std::string painted = start("painted");
    const std::vector<fs::path> stored = ArtFiles(dir / "painted" / "art");
    ASSERT_FALSE(stored.empty()) << "the start keeps what it painted";

    fs::create_directories(dir / "cached");
    fs::copy(dir / "painted" / "art", dir / "cached" / "art");
    EXPECT_EQ(start("cached"), painted) << "pixel for pixel";

    // Every file damaged: painted again, the same picture, the files written anew.
    fs::create_directories(dir / "damaged");
    fs::copy(dir / "painted" / "art", dir / "damaged" / "art");
    for (const fs::path& file : ArtFiles(dir / "damaged" / "art"))
        std::ofstream(file, std::ios::binary | std::ios::trunc) << "not art";
    EXPECT_EQ(start("damaged"), painted);
    for (const fs::path& file : ArtFiles(dir / "damaged" / "art"))
        EXPECT_EQ(fs::file_size(file), fs::file_size(dir / "painted" / "art" / file.filename())) << file;
}

}  // namespace

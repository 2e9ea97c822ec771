// The painted-art cache: what is stored comes back pixel for pixel; a file that is damaged, cut short, of
// another build, size or name is ignored, painted again and written anew; a closed cache paints every
// time; a new identity clears the old art.
#include "engine/render/art_cache.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <vector>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/core/log.h"

namespace fs = std::filesystem;
using engine::ArtCache;
using engine::Pixmap;
using engine::Rgba8;

namespace {

constexpr std::uint64_t kIdentity = 0x1234;

Pixmap Picture(int w, int h, std::uint8_t seed) {
    Pixmap p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.at(x, y) = {static_cast<std::uint8_t>(x * 7 + seed), static_cast<std::uint8_t>(y * 5),
                          static_cast<std::uint8_t>(seed), static_cast<std::uint8_t>(200 + (x + y) % 50)};
    return p;
}

bool Same(const Pixmap& a, const Pixmap& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin());
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Overwrite(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class ArtCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::log::SetLevel(engine::log::Level::Off);
        folder_ = fs::temp_directory_path() / ("corvane-art-cache-" + std::to_string(getpid())) / "art";
        fs::remove_all(folder_.parent_path());
        ASSERT_TRUE(ArtCache::Open(folder_, kIdentity));
    }
    void TearDown() override {
        ArtCache::Close();
        fs::remove_all(folder_.parent_path());
    }

    // Paints through the cache and counts the paintings.
    Pixmap Get(const std::string& name, const Pixmap& picture) {
        return ArtCache::LoadOrPaint(name, picture.width(), picture.height(), [&] {
            ++paints_;
            return picture;
        });
    }

    fs::path folder_;
    int paints_ = 0;
};

TEST_F(ArtCacheTest, PaintedArtIsStoredOnceAndReadBackPixelForPixel) {
    const Pixmap picture = Picture(37, 21, 3);
    EXPECT_TRUE(Same(Get("card/back", picture), picture));
    EXPECT_EQ(paints_, 1);
    EXPECT_TRUE(fs::is_regular_file(ArtCache::FileFor("card/back")));

    // A later start: the same identity finds it.
    ArtCache::Close();
    ASSERT_TRUE(ArtCache::Open(folder_, kIdentity));
    EXPECT_TRUE(Same(Get("card/back", picture), picture));
    EXPECT_EQ(paints_, 1);
    EXPECT_EQ(ArtCache::loaded(), 1u);
    EXPECT_EQ(ArtCache::painted(), 0u);
    // Names with slashes are hashed into plain file names inside the folder; no temporary file is left.
    for (const auto& entry : fs::directory_iterator(folder_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
}

TEST_F(ArtCacheTest, ABadFileIsIgnoredPaintedAgainAndWrittenAnew) {
    const Pixmap picture = Picture(16, 9, 11);
    Get("ui/panel", picture);
    Get("ui/stars", Picture(16, 9, 40));
    const fs::path file = ArtCache::FileFor("ui/panel");
    const std::string good = Bytes(file);
    struct Case {
        const char* what;
        std::function<std::string(std::string)> spoil;
    };
    const Case cases[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"cut short", [](std::string b) { return b.substr(0, b.size() - 5); }},
        {"header only", [](std::string b) { return b.substr(0, 40); }},
        {"one pixel byte changed",
         [](std::string b) {
             b[b.size() - 3] ^= 0x10;
             return b;
         }},
        {"one byte too many", [](std::string b) { return b + "x"; }},
        {"another identity",
         [](std::string b) {
             b[16] ^= 1;
             return b;
         }},
        {"another format",
         [](std::string b) {
             b[8] = 99;
             return b;
         }},
        {"another magic",
         [](std::string b) {
             b[0] = 'X';
             return b;
         }},
        {"claims another size",
         [](std::string b) {
             b[24] = 9;
             return b;
         }},
        {"another name's art", [&](std::string) { return Bytes(ArtCache::FileFor("ui/stars")); }},
        {"garbage", [](std::string b) { return std::string(b.size(), '\xff'); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Overwrite(file, c.spoil(good));
        paints_ = 0;
        EXPECT_TRUE(Same(Get("ui/panel", picture), picture));
        EXPECT_EQ(paints_, 1);
        EXPECT_EQ(Bytes(file), good);  // written anew
    }
    // A directory where the file should be: painted every time, never a crash.
    fs::remove(file);
    fs::create_directory(file);
    paints_ = 0;
    EXPECT_TRUE(Same(Get("ui/panel", picture), picture));
    EXPECT_TRUE(Same(Get("ui/panel", picture), picture));
    EXPECT_EQ(paints_, 2);
}

TEST_F(ArtCacheTest, ArtOfAnotherSizeOrAnUnpromisedPaintingIsNotUsed) {
    Get("bg/table", Picture(12, 12, 1));
    // The recipe now promises another size: the stored 12 x 12 does not serve.
    const Pixmap bigger = Picture(12, 13, 1);
    EXPECT_TRUE(Same(Get("bg/table", bigger), bigger));
    EXPECT_EQ(paints_, 2);
    // A painting that breaks its promise is returned as painted but not kept.
    const Pixmap odd = Picture(5, 5, 2);
    const Pixmap got = ArtCache::LoadOrPaint("icon/odd", 6, 6, [&] { return odd; });
    EXPECT_TRUE(Same(got, odd));
    EXPECT_FALSE(fs::exists(ArtCache::FileFor("icon/odd")));
}

TEST_F(ArtCacheTest, ANewIdentityClearsTheOldArtAndAClosedCachePaintsEveryTime) {
    const Pixmap picture = Picture(8, 8, 5);
    Get("card/joker", picture);
    const fs::path file = ArtCache::FileFor("card/joker");
    ASSERT_TRUE(fs::exists(file));
    ArtCache::Close();
    ASSERT_TRUE(ArtCache::Open(folder_, kIdentity + 1));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(Same(Get("card/joker", picture), picture));
    EXPECT_EQ(paints_, 2);

    ArtCache::Close();
    EXPECT_FALSE(ArtCache::IsOpen());
    paints_ = 0;
    Get("card/joker", picture);
    Get("card/joker", picture);
    EXPECT_EQ(paints_, 2);
    EXPECT_FALSE(ArtCache::Store("card/joker", picture));
}

TEST_F(ArtCacheTest, AFolderThatCannotBeMadeLeavesTheCacheClosed) {
    const fs::path blocker = folder_.parent_path() / "a-file";
    Overwrite(blocker, "not a folder");
    EXPECT_FALSE(ArtCache::Open(blocker / "art", kIdentity));
    EXPECT_FALSE(ArtCache::IsOpen());
    paints_ = 0;
    Get("card/back", Picture(4, 4, 0));
    EXPECT_EQ(paints_, 1);
}

TEST(ArtCacheIdentity, TheRunningProgramHasOneStableIdentity) {
    EXPECT_NE(ArtCache::ProgramIdentity(), 0u);
    EXPECT_EQ(ArtCache::ProgramIdentity(), ArtCache::ProgramIdentity());
    const char a[] = "abcdefghij", b[] = "abcdefghik";
    EXPECT_NE(ArtCache::Hash(a, 10), ArtCache::Hash(b, 10));
    EXPECT_NE(ArtCache::Hash(a, 10), ArtCache::Hash(a, 9));
    EXPECT_NE(ArtCache::Hash(a, 10, 1), ArtCache::Hash(a, 10, 2));

    // Over art-sized input every byte counts, whichever lane or tail it falls in, and so does the order.
    std::vector<std::uint8_t> pixels(4099);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const std::uint64_t whole = ArtCache::Hash(pixels.data(), pixels.size());
    for (std::size_t at : {0, 8, 16, 24, 31, 2048, 4095, 4098}) {
        std::vector<std::uint8_t> changed = pixels;
        changed[at] ^= 1;
        EXPECT_NE(ArtCache::Hash(changed.data(), changed.size()), whole) << at;
    }
    std::vector<std::uint8_t> swapped = pixels;
    std::swap_ranges(swapped.begin(), swapped.begin() + 8, swapped.begin() + 8);
    EXPECT_NE(ArtCache::Hash(swapped.data(), swapped.size()), whole);
}

}  // namespace

// Packaged resources by name: safe names only, lookup without extension, BOM stripped, missing is nullopt.
#include "engine/core/resources.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "tests/support/unprivileged.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Writes a small resource tree to a temporary folder, points Resources at it, and checks which
// names load and what they return. The root is shared by the process, so SetUp remembers the
// previous one and TearDown puts it back before deleting the folder. The process id and the test
// name in the path keep tests running at the same time out of each other's files.
class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = Resources::Root();
        root_ = fs::temp_directory_path() / ("corvane_resources_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run under the same process id would add stray files.
        fs::remove_all(root_);
        fs::create_directories(root_ / "Sound");
        fs::create_directories(root_ / "LevelsEn" / "Pack");
        Write("GiftData.xml", "<gifts/>");
        Write("TaskData", "plain");
        // A hex escape takes in every hex digit that follows. These end correctly because h and t
        // are not hex digits; text starting with a to f would change the byte.
        Write("Bom.txt", "\xEF\xBB\xBFhello \xC3\xA9t\xC3\xA9");
        // The length is given because the data holds a zero byte, at which a plain C string would
        // end.
        Write("Sound/Click.wav", std::string("RIFF\0\x01\x02", 7));
        Write("Sound/Click.ogg", "later in sort order");
        Write("LevelsEn/Pack/Level1.bytes", "level one");
        Write("Empty.txt", "");
        Resources::SetRoot(root_);
    }
    void TearDown() override {
        Resources::SetRoot(previous_);
        fs::remove_all(root_);
    }
    // The folder must already exist, as the stream does not create it. Binary mode keeps the bytes
    // unchanged, and the file is closed on return, before any test reads it.
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream out(root_ / name, std::ios::binary);
        out << bytes;
    }
    fs::path root_, previous_;
};
}  // namespace

TEST_F(ResourcesTest, UnsafeNamesAreRefusedAndLogged) {
    // Names are judged by their form, not by what they would reach: "Sound//Click" and
    // "./GiftData" could lead to existing files and are refused all the same.
    const char* names[] = {"../secret",    "Sound/../../etc/passwd",
                           "..",           "/etc/passwd",
                           "/GiftData",    "Sound\\Click",
                           "C:/x",         "",
                           "Sound//Click", "./GiftData",
                           "Sound/"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // A new capture for each name, so that the line logged for one cannot satisfy the check
        // for the next.
        log::Capture capture;
        EXPECT_FALSE(Resources::IsSafeName(name));
        EXPECT_EQ(Resources::LoadText(name), std::nullopt);
        EXPECT_EQ(Resources::LoadBytes(name), std::nullopt);
        EXPECT_FALSE(Resources::Exists(name));
        EXPECT_TRUE(capture.Contains("refused"));
    }
    // The length of 9 carries the zero byte into the view: 4 letters, the zero, 4 letters.
    EXPECT_FALSE(Resources::IsSafeName(std::string_view("Gift\0Data", 9)));
    EXPECT_TRUE(Resources::IsSafeName("Sound/Click"));
    EXPECT_TRUE(Resources::IsSafeName("a..b"));  // dots inside a name are fine
}

TEST_F(ResourcesTest, NamesResolveWithOrWithoutTheirExtension) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"GiftData", "<gifts/>"},
        {"GiftData.xml", "<gifts/>"},
        {"TaskData", "plain"},
        {"Sound/Click.ogg", "later in sort order"},
        {"LevelsEn/Pack/Level1", "level one"},
        {"Empty", ""},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_TRUE(Resources::Exists(tc.name));
        // An empty file is present and gives an empty string, which is not the same as nullopt.
        EXPECT_EQ(Resources::LoadText(tc.name), std::optional<std::string>(tc.text));
    }
    // Two files of the same stem: the first in sorted order ("Click.ogg" < "Click.wav").
    EXPECT_EQ(Resources::Resolve("Sound/Click"), root_ / "Sound" / "Click.ogg");
}

TEST_F(ResourcesTest, BytesAreExactAndTheTextLosesItsByteOrderMark) {
    auto bytes = Resources::LoadBytes("Sound/Click.wav");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{'R', 'I', 'F', 'F', 0, 1, 2}));
    EXPECT_EQ(Resources::LoadText("Bom"), std::optional<std::string>("hello \xC3\xA9t\xC3\xA9"));
    // 3 bytes of mark, then 11 of text: 6 for "hello " and 5 for the rest, where each accented
    // letter takes two.
    EXPECT_EQ(Resources::LoadBytes("Bom")->size(), 3u + 11u);  // the bytes keep it
}

TEST_F(ResourcesTest, AMissingResourceIsNulloptWithoutAnException) {
    // The last two are folders that do exist, but a folder is not a resource.
    const char* names[] = {"Nothing", "Sound/Nothing", "NoFolder/Thing", "Sound", "LevelsEn/Pack"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW({
            EXPECT_EQ(Resources::LoadText(name), std::nullopt);
            EXPECT_EQ(Resources::LoadBytes(name), std::nullopt);
            EXPECT_FALSE(Resources::Exists(name));
        });
    }
    Resources::SetRoot(root_ / "does-not-exist");
    EXPECT_NO_THROW(EXPECT_EQ(Resources::LoadText("GiftData"), std::nullopt));
}

TEST_F(ResourcesTest, AnUnreadableFolderIsNotAnException) {
    // Permission bits do not hold back the superuser, so the load below goes through
    // AsUnprivileged.
    fs::permissions(root_ / "Sound", fs::perms::none);
    testing_support::AsUnprivileged(root_, [&] {
        std::optional<std::string> text;
        bool threw = false;
        // Caught by hand, so that the permissions are restored before any expectation is checked.
        try {
            text = Resources::LoadText("Sound/Click");
        } catch (...) {
            threw = true;
        }
        fs::permissions(root_ / "Sound",
                        fs::perms::owner_all);  // before any check, so that TearDown can clean
        EXPECT_FALSE(threw);
        EXPECT_EQ(text, std::nullopt);
    });
    fs::permissions(root_ / "Sound", fs::perms::owner_all);
}

/*
 * Packs plain files of three kinds, decodes the results with the game's own ciphers, unpacks them
 * again and compares the bytes; the other cases feed in bad content, links, outside paths and
 * clashing folders. Each case starts from a new folder tree, writes its input there, runs the
 * packer and then judges the returned report together with what is on disk. Decoding apart from
 * the packer matters, because a pack and an unpack sharing one mistake would still round-trip.
 */
#include "tools/packer/packer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/ciphers/cipher_keys.h"
#include "foundation/ciphers/data_util.h"
#include "foundation/ciphers/encrypt_data.h"

namespace fs = std::filesystem;

namespace {

class PackerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep cases that run at the same time in separate
        // folders.
        root = fs::temp_directory_path() /
               ("packer_" + std::to_string(::getpid()) + "_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Process ids come round again, so a folder left by a run that never reached TearDown is
        // cleared first.
        fs::remove_all(root);
        fs::create_directories(root / "plain");
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const fs::path& path, const std::string& text) const {
        // Binary mode keeps line ends as given. The temporary stream closes at the end of the
        // statement, so the text is in the file before the packer runs; the parent folder must
        // already exist.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Read(const fs::path& path) const {
        // A file that cannot be opened reads as an empty string, so a missing output fails the
        // comparison with the expected text.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    packer::Report Run(packer::Kind kind, packer::Direction direction, const std::string& from,
                       const std::string& to) const {
        // The last field names single files; with none named, the cases below expect the folder's
        // own files to be taken.
        return packer::Run({kind, direction, root / from, root / to, {}});
    }

    fs::path root;
};

const std::string kLevel =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Root>\r\n  <Layout>0,1,2;3,4,5</Layout>\r\n"
    "  <Stock>24</Stock>\r\n</Root>\r\n";
const std::string kDeal = "{0,12,35,7,48,0,}\n{0,3,5,}\n";
// The é takes two bytes in UTF-8, so this text shows that a layout, unlike a level, may go beyond
// ASCII.
const std::string kLayout =
    "<?xml version=\"1.0\"?>\n<LevelData><Card x=\"1.5\" y=\"-2\"/><Note>é</Note></LevelData>\n";

}  // namespace

TEST_F(PackerTest, ALevelFileRoundTripsByteForByteAndReadsAsTheGameReadsIt) {
    Write(root / "plain" / "level007.xml", kLevel);
    const auto packed = Run(packer::Kind::Level, packer::Direction::Pack, "plain", "LevelsEn");
    EXPECT_EQ(packed.written, 1);
    EXPECT_TRUE(packed.errors.empty());
    const std::string file = Read(root / "LevelsEn" / "level007.xml");
    ASSERT_EQ(file.size(), kLevel.size());
    EXPECT_NE(file, kLevel);
    const std::u16string read =
        DataUtil::GetEncryptString(std::vector<std::uint8_t>(file.begin(), file.end()));
    // Widening char by char gives the right UTF-16 only because kLevel is pure ASCII.
    EXPECT_EQ(read, std::u16string(kLevel.begin(), kLevel.end()));

    Run(packer::Kind::Level, packer::Direction::Unpack, "LevelsEn", "back");
    EXPECT_EQ(Read(root / "back" / "level007.xml"), kLevel);
}

TEST_F(PackerTest, ADealFileRoundTripsByteForByte) {
    Write(root / "plain" / "level7.txt", kDeal);
    EXPECT_EQ(Run(packer::Kind::Deal, packer::Direction::Pack, "plain", "InputEn").written, 1);
    const std::string file = Read(root / "InputEn" / "level7.txt");
    EXPECT_EQ(DataUtil::GetEncryptString(file), kDeal);
    Run(packer::Kind::Deal, packer::Direction::Unpack, "InputEn", "back");
    EXPECT_EQ(Read(root / "back" / "level7.txt"), kDeal);
}

TEST_F(PackerTest, ALayoutRoundTripsByteForByte) {
    Write(root / "plain" / "Level007.txt", kLayout);
    EXPECT_EQ(Run(packer::Kind::Layout, packer::Direction::Pack, "plain", "Map").written, 1);
    const std::string file = Read(root / "Map" / "Level007.txt");
    EXPECT_EQ(EncryptData::DecryptString(file, CipherKeys::LayoutKey()), kLayout);
    Run(packer::Kind::Layout, packer::Direction::Unpack, "Map", "back");
    EXPECT_EQ(Read(root / "back" / "Level007.txt"), kLayout);
}

TEST_F(PackerTest, FilesThatCannotTakeTheFormAreReportedAndTheRestGoOn) {
    Write(root / "plain" / "a_level.xml", kLevel);
    Write(root / "plain" / "b_level.xml", "<Root>é</Root>");
    const auto levels = Run(packer::Kind::Level, packer::Direction::Pack, "plain", "out");
    EXPECT_EQ(levels.written, 1);
    ASSERT_EQ(levels.errors.size(), 1u);
    EXPECT_NE(levels.errors[0].find("b_level.xml: a level file must be plain ASCII"), std::string::npos);

    // The byte 0xFF cannot occur in UTF-8, whatever stands around it.
    Write(root / "plain" / "c_deal.txt", "{0,\xFF}");
    const auto deals = packer::Run(
        {packer::Kind::Deal, packer::Direction::Pack, root / "plain", root / "out", {"c_deal.txt"}});
    ASSERT_EQ(deals.errors.size(), 1u);
    EXPECT_NE(deals.errors[0].find("not UTF-8"), std::string::npos);

    // a_level.xml is still plain XML here, so unpacking it as a layout has to fail.
    const auto layouts = packer::Run(
        {packer::Kind::Layout, packer::Direction::Unpack, root / "plain", root / "out", {"a_level.xml"}});
    ASSERT_EQ(layouts.errors.size(), 1u);
    EXPECT_NE(layouts.errors[0].find("not a layout made with this key"), std::string::npos);
}

TEST_F(PackerTest, NothingOutsideTheTwoFoldersIsReadOrWritten) {
    // The secret is a valid deal, so its content cannot be the reason it is refused.
    Write(root / "secret.txt", kDeal);
    fs::create_directories(root / "plain" / "sub");
    Write(root / "plain" / "sub" / "inner.txt", kDeal);
    fs::create_symlink(root / "secret.txt", root / "plain" / "link.txt");
    const auto all = Run(packer::Kind::Deal, packer::Direction::Pack, "plain", "out");
    EXPECT_EQ(all.written, 0);
    // A folder run passes over the link and the subfolder silently; the same files asked for by
    // name below each give an error.
    EXPECT_TRUE(all.errors.empty());

    const auto named = packer::Run({packer::Kind::Deal,
                                    packer::Direction::Pack,
                                    root / "plain",
                                    root / "out",
                                    {"../secret.txt", "sub/inner.txt", "link.txt", "/etc/hostname", ".."}});
    EXPECT_EQ(named.written, 0);
    EXPECT_EQ(named.errors.size(), 5u);
    EXPECT_FALSE(fs::exists(root / "out" / "secret.txt"));

    Write(root / "plain" / "level7.txt", kDeal);
    // Nothing in this case creates the output folder itself, so the link can only be made because
    // the runs above did.
    fs::create_symlink(root / "secret.txt", root / "out" / "level7.txt");
    const auto through = Run(packer::Kind::Deal, packer::Direction::Pack, "plain", "out");
    EXPECT_EQ(through.written, 0);
    EXPECT_EQ(Read(root / "secret.txt"), kDeal);
}

TEST_F(PackerTest, AnOutputFileIsReplacedNeverWrittenIntoSoAHardLinkOutsideKeepsItsBytes) {
    Write(root / "secret.txt", "outside the output folder");
    fs::create_directories(root / "out");
    // Both names now share one file on disk: writing into level7.txt would change secret.txt too.
    fs::create_hard_link(root / "secret.txt", root / "out" / "level7.txt");
    Write(root / "plain" / "level7.txt", kDeal);
    const auto report = Run(packer::Kind::Deal, packer::Direction::Pack, "plain", "out");
    EXPECT_EQ(report.written, 1);
    EXPECT_EQ(Read(root / "secret.txt"), "outside the output folder");
    EXPECT_NE(Read(root / "out" / "level7.txt"), "outside the output folder");
    // A count of 1 shows that the name now belongs to a new file, no longer shared with the
    // secret.
    EXPECT_EQ(fs::hard_link_count(root / "out" / "level7.txt"), 1u);
    for (const auto& entry : fs::directory_iterator(root / "out"))
        EXPECT_EQ(entry.path().filename(), "level7.txt");  // no temporary file left
}

TEST_F(PackerTest, TheOutputFolderMustNotBeTheInputFolder) {
    Write(root / "plain" / "level7.txt", kDeal);
    // The same folder spelled another way, so comparing the two paths as text would not notice it.
    const auto report = Run(packer::Kind::Deal, packer::Direction::Pack, "plain", "plain/../plain");
    EXPECT_EQ(report.written, 0);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(Read(root / "plain" / "level7.txt"), kDeal);
    EXPECT_EQ(Run(packer::Kind::Deal, packer::Direction::Pack, "missing", "out").errors.size(), 1u);
}

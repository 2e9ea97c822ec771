/*
 * Checks the two XOR forms in DataUtil and the rules for the keys behind them. The fixture puts a
 * known sixteen-character key into the global settings and clears them afterwards, so results can
 * be worked out by hand. The same call scrambles and restores: the text form returns a string, the
 * byte form one UTF-16 character per byte. The CipherKeys tests run without the fixture and clear
 * the settings themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "foundation/ciphers/cipher_keys.h"
#include "foundation/ciphers/data_util.h"

namespace {

// A key whose characters are easy to follow: character c is 'a' + c.
class LevelCipherTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Settings::Set(CipherKeys::kLevelKeySetting, "abcdefghijklmnop"); }
    void TearDown() override { engine::Settings::Clear(); }
};

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace

TEST_F(LevelCipherTest, TheTextFormXorsEachCharacterWithTheFirstEightKeyCharacters) {
    // 0x41 ^ 0x61 is 0x20, a single space.
    EXPECT_EQ(DataUtil::GetEncryptString("A"), std::string(1, 'A' ^ 'a'));
    const std::string nine = DataUtil::GetEncryptString("zzzzzzzzz");
    ASSERT_EQ(nine.size(), 9u);
    EXPECT_EQ(nine[7], 'z' ^ 'h');
    EXPECT_EQ(nine[8], 'z' ^ 'a');  // the ninth character meets key character 0 again
    EXPECT_EQ(DataUtil::GetEncryptString(""), "");
}

TEST_F(LevelCipherTest, TheTextFormUndoesItself) {
    for (const std::string text : {"{0,12,35,7,0,}\n{0,1,2,}\n", "K\tQ\r\n  ", "Größe 10 €", "卡牌 🂡 ♠♥"}) {
        const std::string scrambled = DataUtil::GetEncryptString(text);
        // Without this check, a method that returned its input unchanged would pass the round trip
        // below.
        EXPECT_NE(scrambled, text);
        EXPECT_EQ(DataUtil::GetEncryptString(scrambled), text) << text;
    }
}

TEST_F(LevelCipherTest, DealTextStaysAsciiWhenScrambled) {
    const std::string deal = "{0, 101, 212, 313, 0,}\n{0,\t5,}";
    // Deal text and key characters are all below 128, and XOR of two such values cannot set the
    // top bit.
    for (const char c : DataUtil::GetEncryptString(deal))
        EXPECT_LT(static_cast<unsigned char>(c), 128u);
}

TEST_F(LevelCipherTest, MalformedUtf8ReadsAsReplacementCharacters) {
    // The byte 0xFF cannot occur in UTF-8, so it is read as U+FFFD. The round trip then gives that
    // character's three bytes, EF BF BD, and not the original byte.
    const std::string scrambled = DataUtil::GetEncryptString("a\xFF");
    EXPECT_EQ(DataUtil::GetEncryptString(scrambled), "a\xEF\xBF\xBD");
}

TEST_F(LevelCipherTest, TheByteFormLeavesOddBytesAndUsesSixteenKeyBytes) {
    // Zero bytes let the key show through: an even index i below 16 holds key character i / 2, odd
    // ones stay 0, and index 16 is back at 'a' because the pattern repeats after 16 bytes.
    const std::vector<std::uint8_t> zeros(18, 0);
    const std::u16string chars = DataUtil::GetEncryptString(zeros);
    const std::u16string expected = {u'a', 0,    u'b', 0,    u'c', 0,    u'd', 0,    u'e',
                                     0,    u'f', 0,    u'g', 0,    u'h', 0,    u'a', 0};
    EXPECT_EQ(chars, expected);

    const auto plain = Bytes("<Root><Layout>1,2</Layout></Root>");
    const std::u16string scrambled = DataUtil::GetEncryptString(plain);
    ASSERT_EQ(scrambled.size(), plain.size());
    for (std::size_t i = 1; i < plain.size(); i += 2)
        EXPECT_EQ(scrambled[i], plain[i]) << i;
}

TEST_F(LevelCipherTest, TheByteFormReadsBackWhatItWrote) {
    const auto plain = Bytes("<?xml version=\"1.0\"?><Root><Stock>24</Stock></Root>");
    const std::u16string written = DataUtil::GetEncryptString(plain);
    std::vector<std::uint8_t> file;
    for (const char16_t c : written) {
        // ASCII text under an ASCII key stays below 128, so the narrowing cast below loses
        // nothing.
        ASSERT_LT(c, 128) << "a level file holds one byte per character";
        file.push_back(static_cast<std::uint8_t>(c));
    }
    const std::u16string read = DataUtil::GetEncryptString(file);
    EXPECT_EQ(std::u16string(plain.begin(), plain.end()), read);
}

TEST_F(LevelCipherTest, OnlyTheFirstEightKeyCharactersAct) {
    const std::string text = "<Root>level 12</Root>";
    const std::string withKey = DataUtil::GetEncryptString(text);
    // Changing key characters 9 to 16 leaves the result alone; the next key changes only the first
    // character, and that does alter it.
    engine::Settings::Set(CipherKeys::kLevelKeySetting, "abcdefghzzzzzzzz");
    EXPECT_EQ(DataUtil::GetEncryptString(text), withKey);
    engine::Settings::Set(CipherKeys::kLevelKeySetting, "zbcdefghijklmnop");
    EXPECT_NE(DataUtil::GetEncryptString(text), withKey);
}

TEST(CipherKeys, TheBuiltInKeysAreOfTheirFormAndTheLayoutKeyIsNotWeak) {
    engine::Settings::Clear();
    EXPECT_TRUE(CipherKeys::IsLevelKey(CipherKeys::LevelKey()));
    EXPECT_TRUE(CipherKeys::IsLayoutKey(CipherKeys::LayoutKey()));
    // The right length alone does not make a layout key: these eight bytes are refused.
    EXPECT_FALSE(CipherKeys::IsLayoutKey("\x01\x01\x01\x01\x01\x01\x01\x01"));
}

TEST(CipherKeys, AMalformedKeySettingFallsBackToTheBuiltInKeyWithoutLoggingIt) {
    engine::Settings::Clear();
    // Both keys are read while no setting is present, so they are the built-in ones to compare
    // with.
    const std::string levelKey = CipherKeys::LevelKey();
    const std::string layoutKey = CipherKeys::LayoutKey();
    engine::Settings::Set(CipherKeys::kLevelKeySetting, "Secret-Level-Key");
    engine::Settings::Set(CipherKeys::kLayoutKeySetting, "sevenCh");
    engine::log::Capture log;
    EXPECT_EQ(CipherKeys::LevelKey(), levelKey);
    EXPECT_EQ(CipherKeys::LayoutKey(), layoutKey);
    // A second read must fall back again without adding a second log line.
    EXPECT_EQ(CipherKeys::LevelKey(), levelKey);
    EXPECT_EQ(log.Lines().size(), 2u);  // once per setting
    EXPECT_TRUE(log.Contains("setting level_key is not a valid key"));
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("Secret"), std::string::npos) << line;
        EXPECT_EQ(line.find("sevenCh"), std::string::npos) << line;
        EXPECT_EQ(line.find(levelKey), std::string::npos) << line;
        EXPECT_EQ(line.find(layoutKey), std::string::npos) << line;
    }
    engine::Settings::Clear();
}

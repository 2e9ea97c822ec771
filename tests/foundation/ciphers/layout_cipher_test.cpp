/*
 * Checks the text form that EncryptData gives a layout: DES in CBC mode, written as two-digit hex
 * pairs joined by dashes. A fixed ciphertext pins the format, and round trips cover empty, long
 * and non-ASCII text. The other tests pass in broken pairs, text that does not decrypt and
 * malformed keys, and expect an empty optional instead of a result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "foundation/ciphers/encrypt_data.h"

namespace {

constexpr std::string_view kKey = "Tq4mWz7K";

}  // namespace

TEST(LayoutCipher, MatchesDesCbcWithTheKeyAsIvInHexPairs) {
    // Made with another DES implementation (CBC, PKCS#7, key and IV both "Tq4mWz7K").
    const std::string expected =
        "C2-65-18-40-2D-18-4C-3E-E0-93-5D-A8-79-3E-5C-60-B0-69-BE-AD-A7-BF-14-A7-7D-FF-D0-5B-26-ED-1C-76-3F-"
        "83-CA-"
        "2F-A5-DD-11-56";
    // These 39 characters need one padding byte to reach 40, so the expected text holds five
    // blocks, or 40 pairs.
    const std::string plain = "<LevelData><Row>1,2,3</Row></LevelData>";
    EXPECT_EQ(EncryptData::EncryptString(plain, kKey), expected);
    EXPECT_EQ(EncryptData::DecryptString(expected, kKey), plain);
}

TEST(LayoutCipher, AnEmptyTextIsOneBlockOfPadding) {
    const auto text = EncryptData::EncryptString("", kKey);
    ASSERT_TRUE(text.has_value());
    // PKCS#7 pads an empty text to 8 bytes: 16 digits and 7 dashes make 23 characters.
    EXPECT_EQ(text->size(), 23u);
    EXPECT_EQ(EncryptData::DecryptString(*text, kKey), "");
}

TEST(LayoutCipher, AShippedStyleLayoutRoundTrips) {
    std::string layout = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LevelData>\n";
    for (int row = 0; row < 40; ++row)
        layout += "  <Card x=\"" + std::to_string(row) + "\" y=\"-1.25\" kind=\"7\"/>\n";
    layout += "  <Note>Größe ♠</Note>\n</LevelData>\n";
    const auto text = EncryptData::EncryptString(layout, kKey);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ((text->size() + 1) % 24, 0u);  // whole blocks of three-character pairs
    EXPECT_EQ(EncryptData::DecryptString(*text, kKey), layout);
    EXPECT_EQ(EncryptData::DecryptString(*text + "\r\n", kKey), layout);  // a trailing line break
}

TEST(LayoutCipher, HexPairsReadInEitherCaseWithBlanksAround) {
    EXPECT_EQ(EncryptData::ToHexPairs(std::vector<std::uint8_t>{0x0A, 0x1B, 0xFF}), "0A-1B-FF");
    const std::vector<std::uint8_t> bytes{0x0A, 0x1B, 0xFF};
    for (const char* text : {"0A-1B-FF", "0a-1b-ff", " 0a -\t1B-ff\n", "A-1b-FF"})
        EXPECT_EQ(EncryptData::FromHexPairs(text), bytes) << text;
    // Blanks may stand beside a dash or at the ends, but not inside a pair or in place of the
    // dash. Signs and a 0x prefix are refused too.
    for (const char* text :
         {"", "-", "0A-", "-0A", "0A--1B", "0A1B", "GG", "0x1B", "+A", "-1", "0A 1B", "1 B"})
        EXPECT_FALSE(EncryptData::FromHexPairs(text).has_value()) << text;
}

TEST(LayoutCipher, TextThatDoesNotDecryptGivesNoTextAndALogLine) {
    const std::string good = EncryptData::EncryptString("<LevelData/>", kKey).value();
    const std::string cases[] = {
        "", "zz-00", good.substr(0, good.size() - 3),  // a byte short of a block
        good,                                          // with the wrong key, below
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        engine::log::Capture log;
        // Only the last case gets the other key; the earlier ones must fail by their text alone.
        const std::string_view key = i + 1 == std::size(cases) ? "Wrong4Ky" : kKey;
        EXPECT_FALSE(EncryptData::DecryptString(cases[i], key).has_value()) << cases[i];
        EXPECT_TRUE(log.Contains("EncryptData:")) << cases[i];
        // The log has to report the failure without showing the key that was used.
        for (const std::string& line : log.Lines())
            EXPECT_EQ(line.find(key), std::string::npos) << line;
    }
}

TEST(LayoutCipher, AKeyOfTheWrongFormIsRefused) {
    for (const std::string_view key : {"short", "nine_char", "Tq4mWz7", "Tq4mWz7K9", "Tq4m-z7K"}) {
        engine::log::Capture log;
        EXPECT_FALSE(EncryptData::EncryptString("<LevelData/>", key).has_value()) << key;
        // Eight bytes are a whole block, so the length of the text is no reason to refuse it; the
        // key is.
        EXPECT_FALSE(EncryptData::DecryptString("00-00-00-00-00-00-00-00", key).has_value()) << key;
        EXPECT_TRUE(log.Contains("the layout key is not 8 letters and digits")) << key;
    }
}

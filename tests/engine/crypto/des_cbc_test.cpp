/*
 * Checks DES encryption in CBC mode and the hex helpers. A fixed answer pins the cipher itself,
 * because round trips alone would also pass if encryption and decryption shared the same mistake.
 * Decryption returns an optional, which is empty when the length or the padding is wrong.
 */
#include "engine/crypto/des_cbc.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {
const DesKey kKey = {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};

std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}
}  // namespace

TEST(DesCbc, KnownAnswerForOneBlock) {
    // The classic worked example: key 133457799BBCDFF1, plain 0123456789ABCDEF, zero IV.
    const std::vector<std::uint8_t> plain = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    auto cipher = DesCbcEncrypt(plain, kKey, DesKey{});
    ASSERT_EQ(cipher.size(), 16u);  // one block and a whole block of padding
    EXPECT_EQ(ToHex(std::span(cipher).first(8)), "85E813540F0AB405");
}

// Lengths 0 to 17 cover an empty text, part blocks, exactly one and two blocks, and one byte over.
TEST(DesCbc, RoundTripsEveryLengthAroundTheBlockSize) {
    for (std::size_t n = 0; n <= 17; ++n) {
        std::string text(n, 'x');
        for (std::size_t i = 0; i < n; ++i)
            text[i] = static_cast<char>('a' + i);
        auto cipher = DesCbcEncrypt(Bytes(text), kKey, kKey);
        EXPECT_EQ(cipher.size() % 8, 0u);
        auto plain = DesCbcDecrypt(cipher, kKey, kKey);
        ASSERT_TRUE(plain) << n;
        EXPECT_EQ(std::string(plain->begin(), plain->end()), text);
    }
}

TEST(DesCbc, BadInputFailsCleanly) {
    auto cipher = DesCbcEncrypt(Bytes("layout"), kKey, kKey);
    // Even an empty text encrypts to a block of padding, so empty cipher text cannot be valid.
    EXPECT_FALSE(DesCbcDecrypt({}, kKey, kKey));
    EXPECT_FALSE(DesCbcDecrypt(std::span(cipher).first(7), kKey, kKey));
    DesKey other = kKey;
    // Bit 0x40 takes part in the cipher; the lowest bit of a DES key byte is only parity, and
    // flipping that would leave the key the same in effect.
    other[0] ^= 0x40;
    // A wrong key nearly always breaks the padding; when it does not, the text differs.
    auto wrong = DesCbcDecrypt(cipher, other, other);
    EXPECT_TRUE(!wrong || std::string(wrong->begin(), wrong->end()) != "layout");
}

TEST(DesCbc, WeakKeysAreRecognised) {
    EXPECT_TRUE(IsWeakDesKey({0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01}));
    EXPECT_TRUE(IsWeakDesKey({0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE}));
    EXPECT_FALSE(IsWeakDesKey(kKey));
}

TEST(Hex, RoundTripAndRejects) {
    const std::vector<std::uint8_t> bytes = {0x00, 0x7F, 0xA5, 0xFF};
    EXPECT_EQ(ToHex(bytes), "007FA5FF");
    EXPECT_EQ(*FromHex("007fa5FF"), bytes);
    EXPECT_FALSE(FromHex("ABC"));
    EXPECT_FALSE(FromHex("GG"));
}

/*
 * Encrypts and decrypts byte buffers with nettle's DES in CBC mode, and converts bytes to and from
 * hex text. Each encryption or decryption builds its own key schedule and its own copy of the IV,
 * so no state carries over between calls. Decryption and hex parsing give nullopt for input they
 * reject, not a partial result.
 */
#include "engine/crypto/des_cbc.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

namespace engine {
namespace {
constexpr std::size_t kBlock = DES_BLOCK_SIZE;

des_ctx MakeContext(const DesKey& key) {
    des_ctx ctx{};
    // des_set_key reports weak keys by returning 0 but still sets the key; weak keys are refused elsewhere.
    des_set_key(&ctx, key.data());
    return ctx;
}
}  // namespace

std::vector<std::uint8_t> DesCbcEncrypt(std::span<const std::uint8_t> plain, const DesKey& key,
                                        const DesKey& iv) {
    // From 1 to 8, never 0: 5 bytes get three bytes of value 3, and 8 bytes get a whole extra
    // block of 8s, so decryption always finds a pad to remove.
    std::size_t pad = kBlock - plain.size() % kBlock;
    std::vector<std::uint8_t> buf(plain.begin(), plain.end());
    buf.insert(buf.end(), pad, static_cast<std::uint8_t>(pad));
    des_ctx ctx = MakeContext(key);
    // cbc_encrypt writes the last cipher block back into the IV it is given, hence the copy.
    DesKey chain = iv;
    std::vector<std::uint8_t> out(buf.size());
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), kBlock, chain.data(), buf.size(),
                out.data(), buf.data());
    return out;
}

std::optional<std::vector<std::uint8_t>> DesCbcDecrypt(std::span<const std::uint8_t> cipher,
                                                       const DesKey& key, const DesKey& iv) {
    // Padding makes even an empty plaintext one block long; out.back() below also relies on there
    // being at least one byte.
    if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
    des_ctx ctx = MakeContext(key);
    DesKey chain = iv;
    std::vector<std::uint8_t> out(cipher.size());
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), kBlock, chain.data(), cipher.size(),
                out.data(), cipher.data());
    std::uint8_t pad = out.back();
    if (pad == 0 || pad > kBlock) return std::nullopt;
    // The start index cannot wrap below zero, since pad is at most one block and out holds at
    // least one.
    for (std::size_t i = out.size() - pad; i < out.size(); ++i)
        if (out[i] != pad) return std::nullopt;
    out.resize(out.size() - pad);
    return out;
}

bool IsWeakDesKey(const DesKey& key) {
    // nettle's key schedule returns 0 for the weak and semi-weak keys (parity bits ignored).
    des_ctx ctx{};
    return des_set_key(&ctx, key.data()) == 0;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        s.push_back(kDigits[b >> 4]);
        s.push_back(kDigits[b & 15]);
    }
    return s;
}

std::optional<std::vector<std::uint8_t>> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<std::uint8_t> out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(hi << 4 | lo));
    }
    return out;
}

}  // namespace engine

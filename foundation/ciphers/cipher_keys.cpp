/*
 * Reads each key from the settings again on every call, checks its form, and falls back to the
 * built-in key when the check fails. LevelKey and LayoutKey run the same ValidKey path with their
 * own setting, default, check and reported flag. The two flags are registered for the process
 * reset, after which a bad key is reported again.
 */
#include "foundation/ciphers/cipher_keys.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/crypto/des_cbc.h"
#include "foundation/core/process_reset.h"

namespace {

constexpr std::string_view kDefaultLevelKey = "vqlcarmdtwpsxefn";
constexpr std::string_view kDefaultLayoutKey = "Tq4mWz7K";

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsLetterOrDigit(char c) {
    return IsLower(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string ValidKey(std::string_view setting, std::string_view fallback, bool (*isValid)(std::string_view),
                     bool& reported) {
    std::string key = engine::Settings::Get(setting, fallback);
    if (isValid(key)) return key;
    if (!reported) {
        engine::log::Error("setting {} is not a valid key; the built-in key is used", setting);
        reported = true;
    }
    // The fallback does not pass through isValid, so a changed default must itself have the right
    // form.
    return std::string(fallback);
}

}  // namespace

bool CipherKeys::IsLevelKey(std::string_view key) {
    return key.size() == 16 && std::all_of(key.begin(), key.end(), IsLower);
}

bool CipherKeys::IsLayoutKey(std::string_view key) {
    // The length test has to come first: the copy below writes one byte per character into the
    // fixed-size DesKey.
    if (key.size() != 8 || !std::all_of(key.begin(), key.end(), IsLetterOrDigit)) return false;
    engine::DesKey bytes{};
    std::copy(key.begin(), key.end(), bytes.begin());
    return !engine::IsWeakDesKey(bytes);
}

namespace {
// A bad key is reported once a run.
bool levelKeyReported = false;
bool layoutKeyReported = false;
}  // namespace
CORVANE_RESET_AT_START(levelKeyReported, layoutKeyReported);

std::string CipherKeys::LevelKey() {
    return ValidKey(kLevelKeySetting, kDefaultLevelKey, IsLevelKey, levelKeyReported);
}

std::string CipherKeys::LayoutKey() {
    return ValidKey(kLayoutKeySetting, kDefaultLayoutKey, IsLayoutKey, layoutKeyReported);
}

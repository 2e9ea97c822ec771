/*
 * Converts between language names and table indexes, and works out the player's index from the
 * stored name or the device.
 */
#include "localisation/language_names.h"

#include <algorithm>
#include <string>

#include "engine/storage/preference_store.h"
#include "localisation/device_language.h"

std::optional<int> LanguageNames::IndexOf(std::string_view name) {
    const auto it = std::find(kTableOrder.begin(), kTableOrder.end(), name);
    if (it == kTableOrder.end()) return std::nullopt;
    return static_cast<int>(it - kTableOrder.begin());
}

std::string_view LanguageNames::NameAt(int index) {
    // Tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= kCount) return kTableOrder[0];
    return kTableOrder[static_cast<std::size_t>(index)];
}

std::optional<int> LanguageNames::StoredIndex() {
    return IndexOf(engine::PlayerPrefs::GetString(kPreferenceKey, ""));
}

int LanguageNames::PlayerIndex() {
    // The argument is evaluated even when a name is stored.
    return StoredIndex().value_or(DeviceLanguageIndex(DeviceLanguage()));
}

/*
 * Keeps a numeric language code in memory and in the preferences. Init loads the stored code,
 * while InitOnlyOnce derives one from the device and overwrites what was stored.
 */
#include "localisation/language_new.h"

#include "engine/storage/preference_store.h"
#include "foundation/core/process_reset.h"
#include "localisation/device_language.h"

CORVANE_RESET_AT_START(LanguageNew::currentLanguage, LanguageNew::languageChangeAction);

namespace {

// These codes are not indexes of the text table: Dutch is 7 here and 14 there.
int CodeOf(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Spanish:
            return 2;
        case SystemLanguage::Portuguese:
            return 3;
        case SystemLanguage::Arabic:
            return 4;
        case SystemLanguage::French:
            return 5;
        case SystemLanguage::Japanese:
            return 6;
        case SystemLanguage::Dutch:
            return 7;
        case SystemLanguage::Korean:
            return 8;
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseTraditional:
            return 10;
        case SystemLanguage::Russian:
            return 11;
        case SystemLanguage::Turkish:
            return 12;
        case SystemLanguage::Vietnamese:
            return 13;
        case SystemLanguage::Ukrainian:
            return 15;
        // German, Italian and Simplified Chinese have no case and share 1 with English.
        default:
            return 1;
    }
}

}  // namespace

void LanguageNew::Init() {
    currentLanguage = engine::PlayerPrefs::GetInt(kPreferenceKey, 1);
}

void LanguageNew::InitOnlyOnce() {
    SetCurrentLangugae(CodeOf(DeviceLanguage()));
}

void LanguageNew::SetCurrentLangugae(int cur) {
    // Changes memory and preference together but does not raise languageChangeAction.
    currentLanguage = cur;
    engine::PlayerPrefs::SetInt(kPreferenceKey, cur);
}

void LanguageNew::CleanUp() {
    languageChangeAction.DisconnectAll();
}

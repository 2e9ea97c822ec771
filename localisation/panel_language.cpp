/*
 * Runs the picker: entering marks the current language, a tap moves the mark and the pending
 * choice, and Done stores that choice. ShowLanguage serves both entering and Done; it rereads the
 * preference, so Done has to write the name first.
 */
#include "localisation/panel_language.h"

#include <string>

#include "engine/core/log.h"
#include "engine/storage/preference_store.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_sounds.h"
#include "localisation/device_language.h"
#include "localisation/language_names.h"
#include "localisation/multi_language.h"

int PanelLanguage::PickerRowOf(int tableIndex) {
    constexpr int kChinese = 8, kIndian = 9;
    // Table index 8 becomes row 9 and index 9 becomes row 8; other values pass through unchanged.
    if (tableIndex == kChinese) return kIndian;
    if (tableIndex == kIndian) return kChinese;
    return tableIndex;
}

void PanelLanguage::OnEnter() {
    ShowLanguage();
    PanelBase::OnEnter();
}

void PanelLanguage::Change(int x) {
    PlayPanelSound(SoundName::button_taped);
    if (x < 0 || x >= kRowCount) {
        engine::log::Error("PanelLanguage: there is no row {} to choose", x);
        return;
    }
    // Only the pending choice changes here. Leaving through Exit drops it, as the next OnEnter
    // sets it from the stored language again.
    languageIndex = x;
    ShowOnlyMark(x);
}

void PanelLanguage::Done() {
    Exit();
    const std::string_view name = languageIndex >= 0 && languageIndex < kRowCount
                                      ? kPickerOrder[static_cast<std::size_t>(languageIndex)]
                                      : std::string_view("English");
    engine::PlayerPrefs::SetString(LanguageNames::kPreferenceKey, name);
    ShowLanguage();
}

void PanelLanguage::Exit() {
    if (auto* manager = PanelManager::instance()) manager->ExitPanel();
}

void PanelLanguage::ShowLanguage() {
    const int index = LanguageNames::StoredIndex().value_or(DeviceLanguageIndex(DeviceLanguage()));
    const int row = PickerRowOf(index);
    ShowOnlyMark(row);
    // Done stores what the marks show, also when no row was tapped since the picker opened.
    languageIndex = row;
    MultiLanguage::languageChangeAction.Raise();
}

void PanelLanguage::ShowOnlyMark(int row) {
    // Goes through every row, so the old mark goes off in the same pass.
    for (int i = 0; i < kRowCount; ++i)
        if (auto* m = mark[static_cast<std::size_t>(i)].Get()) m->SetActive(i == row);
}

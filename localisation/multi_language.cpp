/*
 * Looks texts up by row and language column, both for direct callers and for the component on
 * scene texts. Both ways go through Cell, which checks the row and asks GetLangageId for the
 * column. Since the language is worked out on each lookup, the event serves only to refresh texts
 * already filled.
 */
#include "localisation/multi_language.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "foundation/core/process_reset.h"
#include "localisation/device_language.h"
#include "localisation/language_names.h"
#include "localisation/scene_fonts.h"

CORVANE_RESET_AT_START(MultiLanguage::languageChangeAction);

std::string MultiLanguage::GetLanguageStringById(int id) {
    return std::string(Cell(id, "GetLanguageStringById").value_or(std::string_view{}));
}

void MultiLanguage::SetFont(engine::Text& textContent) {
    // Turns the column back into a language index: Russian is column 11, index 10.
    textContent.SetFont(SceneFonts::ForLanguage(GetLangageId() - 1));
}

int MultiLanguage::GetLangageId() {
    if (const std::optional<int> stored = LanguageNames::StoredIndex()) return *stored + 1;
    return GetDefaultLanguageId() + 1;
}

int MultiLanguage::GetDefaultLanguageId() {
    return DeviceLanguageIndex(DeviceLanguage());
}

std::optional<std::string_view> MultiLanguage::Cell(int id, std::string_view who) {
    if (id < 0 || id >= kRowCount) {
        engine::log::Error("MultiLanguage {}: text id {} is outside 0 to {}; no text", who, id,
                           kRowCount - 1);
        return std::nullopt;
    }
    // The column needs no check, as stored and device languages both give 1 to 20.
    return langStrings()[static_cast<std::size_t>(id)][static_cast<std::size_t>(GetLangageId())];
}

void MultiLanguage::Start() {
    LanguageHasChanged();
    languageChanged_ = languageChangeAction.Connect([this] { LanguageHasChanged(); });
}

void MultiLanguage::LanguageHasChanged() {
    text = gameObject().GetComponent<engine::Text>();
    if (!text) {
        engine::log::Error("MultiLanguage on '{}': the object has no text to fill", gameObject().Path());
        return;
    }
    const std::optional<std::string_view> cell = Cell(id, "on '" + gameObject().Path() + "'");
    // A bad id leaves the present text standing, where GetLanguageStringById would give an empty
    // one.
    if (cell) text->SetText(std::string(*cell));
}

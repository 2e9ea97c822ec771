/*
 * Fills an object's text from its own list of translations, at start and on each language change.
 * LanguageNames gives the index into the list, and the suffix is added to the chosen entry.
 */
#include "localisation/language.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "localisation/language_names.h"
#include "localisation/multi_language.h"
#include "localisation/scene_fonts.h"

void Language::Start() {
    text = gameObject().GetComponent<engine::Text>();
    ShowLanguage();
    // It listens for the rest of its life; a destroyed component drops out by itself.
    MultiLanguage::languageChangeAction.Connect(*this, [this] { ShowLanguage(); });
}

void Language::ShowLanguage() {
    // ShowLanguage is public and may run before Start, so the handle can still be empty.
    if (!text) text = gameObject().GetComponent<engine::Text>();
    if (!text) {
        engine::log::Error("Language on '{}': the object has no text to fill", gameObject().Path());
        return;
    }
    const int index = LanguageNames::PlayerIndex();
    // The index is 0 to 19, so only the upper end needs a check.
    if (index >= static_cast<int>(textValue.size())) {
        engine::log::Error("Language on '{}': no text for language {} ({} of 20 given)", gameObject().Path(),
                           LanguageNames::NameAt(index), textValue.size());
        return;
    }
    text->SetFont(SceneFonts::fontDefalut());
    text->SetText(textValue[static_cast<std::size_t>(index)] + s);
}

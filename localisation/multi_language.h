#pragma once
// The game's texts in the player's language. MultiLanguage is two things, as the game's scene has it:
//
// - the lookup every screen fills its texts with: GetLanguageStringById(id) gives row `id` of the text
//   table (234 texts in 20 languages, written out in multi_language_table.cpp) in the column of the
//   player's language, and SetFont gives a text element the scene font of that language. The language is
//   read from the preference "Language" on every call, so a newly stored choice shows on the next lookup;
// - the text component placed on scene texts with a text id: it shows its row when it starts and again
//   every time the language-change event is raised, for as long as it lives (also while inactive).
//
// languageChangeAction is raised by the language picker only; screens that stay open while the language
// can change listen to it and fill their texts again.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"

namespace engine {
class Text;
}

class MultiLanguage : public engine::Component {
  public:
    static constexpr int kRowCount = 235;    // row 0: the language codes; rows 1 to 234: the texts
    static constexpr int kColumnCount = 21;  // column 0: the row numbers; columns 1 to 20: the languages
    using LangTable = std::array<std::array<std::string_view, kColumnCount>, kRowCount>;

    // Row `id` in the player's language; id 0 gives the language's code ("en", "zh", "hi", ...). An id
    // outside 0 to 234 is logged and gives an empty text.
    static std::string GetLanguageStringById(int id);
    // Sets the element's font to the scene font for the player's language (SceneMngr's fontChinese for
    // Portuguese, Arabic, Japanese, Korean, Indian and Russian; fontDefalut for the rest, Chinese too).
    static void SetFont(engine::Text& textContent);

    static inline engine::Signal<> languageChangeAction;

    // Set in the scene: the row this text component shows.
    int id = 0;

    void Start() override;

  private:
    // The table, built once on first use and never written again.
    static const LangTable& langStrings();
    // The language column, 1 to 20: the stored name's, else the device language's.
    static int GetLangageId();
    // The device language's index, 0 to 19.
    static int GetDefaultLanguageId();
    // The cell of a row in the player's column; nullopt (logged, naming `who`) for a row outside 0 to 234.
    static std::optional<std::string_view> Cell(int id, std::string_view who);

    void LanguageHasChanged();

    engine::Handle<engine::Text> text;
    engine::Connection languageChanged_;
};

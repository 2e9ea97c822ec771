/*
 * Supplies the two font family names the scene draws with and picks one by language index.
 * ForLanguage goes through fontDefalut or fontChinese, which return the live SceneMngr's fields
 * when there is one, and otherwise the fixed family names after making sure both are registered.
 * Once a switcher exists its strings decide, whatever they hold.
 */
#include "localisation/scene_fonts.h"

#include <string>

#include "engine/text/font_library.h"
#include "foundation/scene/scene_mngr.h"

namespace {

void EnsureInstalled() {
    // One missing family is enough to register both again; with both present nothing is touched,
    // so repeated queries stay cheap.
    if (!engine::FontLibrary::Family(SceneFonts::kDefaultFamily) ||
        !engine::FontLibrary::Family(SceneFonts::kChineseFamily))
        SceneFonts::Install();
}

}  // namespace

void SceneFonts::Install() {
    engine::FontLibrary::SetFamily(kDefaultFamily, engine::FontLibrary::ForLanguage("Chinese"));
    engine::FontLibrary::SetFamily(kChineseFamily, engine::FontLibrary::ForLanguage("Japanese"));
}

void SceneFonts::Install(SceneMngr& sceneMngr) {
    Install();
    sceneMngr.fontDefalut = std::string(kDefaultFamily);
    sceneMngr.fontChinese = std::string(kChineseFamily);
}

std::string SceneFonts::fontDefalut() {
    if (const SceneMngr* sceneMngr = SceneMngr::Instance()) return sceneMngr->fontDefalut;
    EnsureInstalled();
    return std::string(kDefaultFamily);
}

std::string SceneFonts::fontChinese() {
    if (const SceneMngr* sceneMngr = SceneMngr::Instance()) return sceneMngr->fontChinese;
    EnsureInstalled();
    return std::string(kChineseFamily);
}

std::string SceneFonts::ForLanguage(int languageIndex) {
    switch (languageIndex) {
        case 2:   // Portuguese
        case 3:   // Arabic
        case 5:   // Japanese
        case 7:   // Korean
        case 9:   // Indian
        case 10:  // Russian
            return fontChinese();
        default:
            return fontDefalut();
    }
}

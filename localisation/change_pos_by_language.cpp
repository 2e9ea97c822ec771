/*
 * Puts an object at the position listed for the player's language, at start and again on each
 * language change. PositionIndex takes the stored language or, failing that, the device's, and
 * ChangePos checks the result against the list.
 */
#include "localisation/change_pos_by_language.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "localisation/device_language.h"
#include "localisation/language_names.h"
#include "localisation/multi_language.h"

namespace {

int PositionIndex() {
    if (const std::optional<int> stored = LanguageNames::StoredIndex();
        stored && *stored < ChangePosByLanguage::kLanguageCount)
        return *stored;
    const int device = DeviceLanguageIndex(DeviceLanguage());
    // Device indexes run to 19, so a Polish device (17) gets position 0.
    return device < ChangePosByLanguage::kLanguageCount ? device : 0;
}

}  // namespace

void ChangePosByLanguage::Start() {
    // It listens for the rest of its life; a destroyed component drops out by itself.
    MultiLanguage::languageChangeAction.Connect(*this, [this] { ChangePos(); });
    ChangePos();
}

void ChangePosByLanguage::ChangePos() {
    const int index = PositionIndex();
    // A list that is too short leaves the object where it is.
    if (index >= static_cast<int>(pos.size())) {
        engine::log::Error("ChangePosByLanguage on '{}': no position for language {} ({} of {} given)",
                           gameObject().Path(), LanguageNames::NameAt(index), pos.size(), kLanguageCount);
        return;
    }
    transform().SetLocalPosition(pos[static_cast<std::size_t>(index)]);
}

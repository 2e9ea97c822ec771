/*
 * Switches on one sprite per digit, spaces them from the object's own origin, then shifts the
 * object itself to keep the row centred.
 */
#include "foundation/displays/show_sprite_num.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/displays/digit_text.h"

void ShowSpriteNum::ShowNum(int value) {
    const std::vector<int> digits = DecimalDigits(value);
    const int length = static_cast<int>(digits.size());
    if (value < 0 || numSprite.size() < 10 || length > static_cast<int>(num.size())) {
        engine::log::Error("ShowSpriteNum: cannot show {} with {} sprites and {} digit pictures", value,
                           num.size(), numSprite.size());
        return;
    }
    for (std::size_t i = 0; i < num.size(); ++i) {
        num[i]->gameObject().SetActive(static_cast<int>(i) < length);
        if (static_cast<int>(i) >= length) continue;
        num[i]->transform().SetLocalPosition({0.4f * static_cast<float>(i), 0, 0});
        num[i]->sprite = numSprite[static_cast<std::size_t>(digits[i])];
    }
    const engine::Vec3 own = transform().localPosition();
    // Three digits put the object at -0.2, so the sprites stand at -0.2, 0.2 and 0.6 at unit
    // scale; a single digit stands at 0.2. The object's y and z are kept.
    transform().SetLocalPosition({static_cast<float>(3 - length) * 0.2f - 0.2f, own.y, own.z});
}

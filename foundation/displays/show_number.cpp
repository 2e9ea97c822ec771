/*
 * Fills the holders with digit pictures and hides the rest, then lays the visible ones out from
 * left to right around the object's origin. Widths are read only after the pictures are set,
 * because the native size decides them.
 */
#include "foundation/displays/show_number.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/displays/digit_text.h"

namespace {

float WidthOf(engine::Image& image) {
    return engine::RectTransform::Of(image.gameObject()).rect().width;
}

}  // namespace

void ShowNumber::ShowNumberValue(int value) {
    const std::vector<int> digits = DecimalDigits(value);
    const int length = static_cast<int>(digits.size());
    // A number with more digits than holders is refused and the old display stays. As length is at
    // least 1, this also rejects an empty numImage, which makes numImage[0] below valid.
    if (value < 0 || numSprite.size() < 10 || length > static_cast<int>(numImage.size())) {
        engine::log::Error("ShowNumber: cannot show {} with {} holders and {} digit pictures", value,
                           numImage.size(), numSprite.size());
        return;
    }
    for (std::size_t i = 0; i < numImage.size(); ++i) {
        numImage[i]->gameObject().SetActive(static_cast<int>(i) < length);
        if (static_cast<int>(i) >= length) continue;
        numImage[i]->SetSprite(numSprite[static_cast<std::size_t>(digits[i])]);
        numImage[i]->SetNativeSize();
    }
    float total = static_cast<float>(length - 1) * interval;
    for (int i = 0; i < length; ++i)
        total += WidthOf(*numImage[static_cast<std::size_t>(i)]);
    const float first = WidthOf(*numImage[0]);
    // Three digits 10 wide with interval 2 make a total of 34. The first centre is then -12 for
    // Mid, 5 for Left and -29 for Right, where the row's right edge falls on the origin.
    float x = first / 2 - total / 2;
    if (numAlignmnet == NumAlignmnet::Left) x = first / 2;
    if (numAlignmnet == NumAlignmnet::Right) x = first / 2 - total;
    numImage[0]->transform().SetLocalPosition({x, 0, 0});
    for (int i = 1; i < length; ++i) {
        x += interval + (WidthOf(*numImage[static_cast<std::size_t>(i - 1)]) +
                         WidthOf(*numImage[static_cast<std::size_t>(i)])) /
                            2;
        numImage[static_cast<std::size_t>(i)]->transform().SetLocalPosition({x, 0, 0});
    }
}

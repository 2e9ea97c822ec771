/*
 * Picks a picture for each decimal place by integer division and hides the higher places that the
 * number does not reach.
 */
#include "foundation/displays/image_num.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"

void ImageNum::SetNumber(int number) {
    if (number < 0 || spriteNums.size() < 10) {
        engine::log::Error("ImageNum: cannot show {} with {} digit pictures", number, spriteNums.size());
        return;
    }
    constexpr std::array<int, 4> kThresholds{9999, 999, 99, 9};
    int divisor = 10000;
    for (std::size_t k = 0; k < kThresholds.size(); ++k, divisor /= 10) {
        engine::Image* place = imageNums[k];
        if (!place) continue;
        // For 305 the hundreds place has threshold 99 and divisor 100, so it shows 305 % 1000 /
        // 100 = 3. The tens place shows 0, since 305 is above 9.
        const bool shown = number > kThresholds[k];
        place->gameObject().SetActive(shown);
        if (!shown) continue;
        place->SetSprite(spriteNums[static_cast<std::size_t>(number % (divisor * 10) / divisor)]);
        place->SetNativeSize();
    }
    if (engine::Image* units = imageNums[4]) {
        units->gameObject().SetActive(true);
        units->SetSprite(spriteNums[static_cast<std::size_t>(number % 10)]);
    }
}

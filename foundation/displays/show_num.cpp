/*
 * Shows a number in two passes: ShowValue assigns the digit pictures and reports how many holders
 * are in use, then ShowAlignmnet places those holders and the optional extra element from left to
 * right. The order matters because the second pass measures the widths that the first pass sets.
 */
#include "foundation/displays/show_num.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/displays/digit_text.h"

namespace {

float WidthOf(engine::Component& c) {
    return engine::RectTransform::Of(c.gameObject()).rect().width;
}
void PlaceX(engine::Component& c, float x) {
    c.transform().SetLocalPosition({x, 0, 0});
}

}  // namespace

void ShowNum::ShowNumValue(int value) {
    // rectTransform is required only when rectPos asks for an extra element. Past this check there
    // is at least one holder and one digit, since 0 also yields a digit, so holder(0) can be used
    // below.
    if (value < 0 || numImage.empty() || numSprite.size() < 10 ||
        (rectPos != RectPos::None && !rectTransform)) {
        engine::log::Error("ShowNum: cannot show {} with {} holders and {} digit pictures", value,
                           numImage.size(), numSprite.size());
        return;
    }
    ShowAlignmnet(ShowValue(value));
}

int ShowNum::ShowValue(int value) {
    const int n = static_cast<int>(numImage.size());
    std::vector<int> digits = DecimalDigits(value);
    // With three holders, 1234 has four digits and is replaced by 999.
    if (static_cast<int>(digits.size()) > n) digits.assign(static_cast<std::size_t>(n), 9);
    const int length = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        engine::Image* holder = numImage[static_cast<std::size_t>(i)];
        holder->gameObject().SetActive(i < length);
        if (i >= length) continue;
        holder->SetSprite(numSprite[static_cast<std::size_t>(digits[static_cast<std::size_t>(i)])]);
        // The holder takes its picture's size here, and the alignment pass reads that width.
        holder->SetNativeSize();
    }
    return length;
}

void ShowNum::ShowAlignmnet(int length) {
    const auto holder = [&](int i) -> engine::Image& { return *numImage[static_cast<std::size_t>(i)]; };
    float total = static_cast<float>(length - 1) * interval;
    for (int i = 0; i < length; ++i)
        total += WidthOf(holder(i));
    const float rectWidth = rectPos != RectPos::None ? WidthOf(*rectTransform) : 0;
    if (rectPos != RectPos::None) total += rectWidth + rectInterval;

    // x is the centre of the leftmost element, which is the extra element when it stands on the
    // left and the first digit otherwise.
    const float firstWidth = rectPos == RectPos::Left ? rectWidth : WidthOf(holder(0));
    const float ownWidth = WidthOf(*this);
    float x = 0;
    switch (numAlignmnet) {
        case NumAlignmnet::Mid:
            // Two digits 20 wide with interval 4 give a total of 44: the first centre is 10 - 22 =
            // -12 and the second -12 + 4 + 20 = 12, even about the middle.
            x = firstWidth / 2 - total / 2;
            break;
        case NumAlignmnet::Left:
            x = firstWidth / 2 - ownWidth / 2;
            break;
        case NumAlignmnet::Right:
            x = ownWidth / 2 - total + firstWidth / 2;
            break;
    }
    if (rectPos == RectPos::Left) {
        PlaceX(*rectTransform, x);
        // Centre to centre, a step is the gap plus half of both widths; the digits below advance
        // the same way.
        x += rectInterval + (rectWidth + WidthOf(holder(0))) / 2;
    }
    PlaceX(holder(0), x);
    for (int i = 1; i < length; ++i) {
        x += interval + (WidthOf(holder(i - 1)) + WidthOf(holder(i))) / 2;
        PlaceX(holder(i), x);
    }
    if (rectPos == RectPos::Right)
        PlaceX(*rectTransform, x + rectInterval + (rectWidth + WidthOf(holder(length - 1))) / 2);
}

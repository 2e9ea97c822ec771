/*
 * Computes point lists for moving objects and lays out a number as a row of images. GetCurve
 * rotates one radius vector into another about a computed centre, while GetBesselCurve blends four
 * positions by repeated interpolation. Both return a new vector and give an empty one for too few
 * points. ShowNumValue works directly on the images it is handed: it checks the input first, then
 * places the digits, then the extra picture, and lastly switches surplus digits off.
 */
#include "foundation/effects/my_tool.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"

using engine::Vec3;

// Slerp turns the start radius into the end radius, so the points keep their distance from the
// centre. From (0,0) to (2,0) with bend 0 and isDeasil, the centre is (1,-2) and the path peaks at
// about (1, 0.24).
std::vector<Vec3> MyTool::GetCurve(Vec3 startPos, Vec3 endPos, float bend, int smooth, bool isDeasil) {
    // One point has no step between its ends; the callers always ask for 10.
    if (smooth < 2) {
        if (smooth == 1) engine::log::Warn("MyTool.GetCurve: a path needs at least 2 points, not 1");
        return {};
    }
    const Vec3 mid = (startPos + endPos) * 0.5f;
    const Vec3 d = endPos - startPos;
    // The chord turned a quarter to one side or the other. It keeps the chord's length, which is
    // why bend counts in chord lengths.
    const Vec3 side = isDeasil ? Vec3{d.y, -d.x, d.z} : Vec3{-d.y, d.x, d.z};
    const Vec3 centre = mid + side * (1 - bend);
    const Vec3 a = startPos - centre;
    const Vec3 b = endPos - centre;
    // Both ends are included, so 10 points make 9 steps.
    const float step = 1.0f / static_cast<float>(smooth - 1);
    std::vector<Vec3> points;
    points.reserve(static_cast<std::size_t>(smooth));
    for (int i = 0; i < smooth; ++i)
        points.push_back(centre + engine::Slerp(a, b, step * static_cast<float>(i)));
    return points;
}

// Three rounds of Lerp at the same t reduce four points to one. Here smooth counts segments, not
// points as in GetCurve, so t is exactly 0 at the first point and exactly 1 at the last.
std::vector<Vec3> MyTool::GetBesselCurve(Vec3 startPos, Vec3 endPos, Vec3 controllerPos1, Vec3 controllerPos2,
                                         int smooth) {
    if (smooth < 1) return {};
    std::vector<Vec3> points;
    points.reserve(static_cast<std::size_t>(smooth) + 1);
    for (int i = 0; i <= smooth; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(smooth);
        const Vec3 p01 = engine::Lerp(startPos, controllerPos1, t);
        const Vec3 p12 = engine::Lerp(controllerPos1, controllerPos2, t);
        const Vec3 p23 = engine::Lerp(controllerPos2, endPos, t);
        points.push_back(engine::Lerp(engine::Lerp(p01, p12, t), engine::Lerp(p12, p23, t), t));
    }
    return points;
}

namespace {

// Also zeroes y and z, so an image placed here loses any vertical offset it had.
void SetLocalX(engine::Image& image, float x) {
    image.transform().SetLocalPosition({x, 0, 0});
}

}  // namespace

// Bad input is logged and leaves the images as they were, since both checks come before the first
// change.
void MyTool::ShowNumValue(ImageStatus imageStatus, const std::vector<engine::Image*>& image,
                          const std::vector<engine::SpritePtr>& sprite, float numImageWidth, float imageWidth,
                          int value) {
    const bool extraLeft = imageStatus == ImageStatus::LeftImage;
    const bool extraRight = imageStatus == ImageStatus::RightImage;
    if (value < 0 || sprite.size() < 10 || image.empty() || ((extraLeft || extraRight) && image.size() < 2)) {
        engine::log::Error("MyTool.ShowNumValue: cannot show {} with {} images and {} digit pictures", value,
                           image.size(), sprite.size());
        return;
    }
    // The extra picture is left out, so it takes no digit and is not switched on or off below.
    std::vector<engine::Image*> digits(image.begin() + (extraLeft ? 1 : 0),
                                       image.end() - (extraRight ? 1 : 0));
    const std::string text = std::to_string(value);
    const int length = static_cast<int>(text.size());
    if (length > static_cast<int>(digits.size())) {
        engine::log::Error("MyTool.ShowNumValue: {} has more digits than the {} images", value,
                           digits.size());
        return;
    }
    // Read before the loop moves anything. Left puts its first digit back on firstX and Right ends
    // on lastX, so repeated calls do not drift.
    const float firstX = digits.front()->transform().localPosition().x;
    const float lastX = digits.back()->transform().localPosition().x;
    for (int k = 0; k < length; ++k) {
        engine::Image& digit = *digits[static_cast<std::size_t>(k)];
        digit.SetSprite(sprite[static_cast<std::size_t>(text[static_cast<std::size_t>(k)] - '0')]);
        const float fk = static_cast<float>(k);
        const float fl = static_cast<float>(length);
        switch (imageStatus) {
            case ImageStatus::Left:
                SetLocalX(digit, fk * numImageWidth + firstX);
                break;
            case ImageStatus::Right:
                SetLocalX(digit, lastX - (fl - 1 - fk) * numImageWidth);
                break;
            default:
                // Centres the row on 0: three digits 20 wide land at -20, 0 and 20.
                SetLocalX(digit, (fk - fl * 0.5f + 0.5f) * numImageWidth);
                break;
        }
        if (extraLeft) SetLocalX(digit, digit.transform().localPosition().x + 0.5f * imageWidth);
        if (extraRight) SetLocalX(digit, digit.transform().localPosition().x - 0.5f * imageWidth);
    }
    // Digits and extra picture are centred as one block. With three digits 20 wide and a left
    // picture 30 wide, the digits shift to -5, 15 and 35, the block is 90 wide and the picture
    // sits at -30.
    const float together = static_cast<float>(length) * numImageWidth + imageWidth;
    if (extraLeft) SetLocalX(*image.front(), 0.5f * imageWidth - 0.5f * together);
    if (extraRight) SetLocalX(*image.back(), 0.5f * together - 0.5f * imageWidth);
    // Also switches back on the digits that a shorter value had hidden.
    for (std::size_t j = 0; j < digits.size(); ++j)
        digits[j]->gameObject().SetActive(static_cast<int>(j) < length);
}

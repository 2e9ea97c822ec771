/*
 * Checks four displays that show a number as a row of digit pictures: which digit each holder
 * gets, which holders are switched off, and where the row ends up. The fixture makes the holders,
 * hands the same ten digit sprites to the display under test, and translates the sprites it finds
 * back into digits. Edges are worked out from positions and widths, so alignment can be tested
 * without drawing. The displays differ in how they treat a number that is too long and in which
 * point stays fixed.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/displays/image_num.h"
#include "foundation/displays/show_num.h"
#include "foundation/displays/show_number.h"
#include "foundation/displays/show_sprite_num.h"
#include "foundation/widgets/widget_art.h"
#include "tests/foundation/effects/widget_world.h"

namespace {

class DigitDisplays : public ::testing::Test {
  protected:
    std::vector<engine::Image*> Holders(engine::GameObject& parent, int n) {
        std::vector<engine::Image*> holders;
        for (int i = 0; i < n; ++i)
            holders.push_back(world.Ui("Holder", &parent).AddComponent<engine::Image>());
        return holders;
    }
    // Which digit each holder shows, -1 where it is off.
    std::vector<int> Shown(const std::vector<engine::Image*>& holders) const {
        std::vector<int> shown;
        for (engine::Image* h : holders) {
            int digit = -1;
            // Sprites are matched by comparing them with the fixture's own list, so a display must
            // be given that same list. A holder that is on but has some other sprite also gives
            // -1.
            for (int d = 0; d < 10 && h->gameObject().activeSelf(); ++d)
                if (h->sprite() == digits[static_cast<std::size_t>(d)]) digit = d;
            shown.push_back(digit);
        }
        return shown;
    }
    // Takes the local position as the middle of the rect, which fits a centred pivot and a scale
    // of one. Right does the same and accepts any component, because the extra element beside a
    // row is not an image.
    static float Left(engine::Image* h) {
        return h->transform().localPosition().x - engine::RectTransform::Of(h->gameObject()).rect().width / 2;
    }
    static float Right(engine::Component* c) {
        return c->transform().localPosition().x + engine::RectTransform::Of(c->gameObject()).rect().width / 2;
    }
    widgets_test::WidgetWorld world;
    const std::vector<engine::SpritePtr> digits = WidgetArt::Digits();
};

TEST_F(DigitDisplays, FivePlaceNumberShowsTheLastFiveDigitsWithoutLeadingZeros) {
    engine::GameObject& root = world.Ui("ImageNum");
    auto* number = root.AddComponent<ImageNum>();
    number->spriteNums = digits;
    const auto holders = Holders(root, 5);
    // Copying does not enlarge the target, so the five holders must fit the places that ImageNum
    // already has. The first holder is the ten-thousands place.
    std::copy(holders.begin(), holders.end(), number->imageNums.begin());
    const struct {
        int value;
        std::vector<int> shown;
    } cases[] = {{0, {-1, -1, -1, -1, 0}}, {7, {-1, -1, -1, -1, 7}}, {10, {-1, -1, -1, 1, 0}},
                 {10000, {1, 0, 0, 0, 0}}, {99999, {9, 9, 9, 9, 9}}, {100000, {0, 0, 0, 0, 0}},
                 {123456, {2, 3, 4, 5, 6}}};
    // Whether a place is shown depends on the whole value and not on the five digits kept. 100000
    // therefore shows five zeros and 123456 shows 23456, while 10 leaves three places off and 0
    // keeps its last one.
    for (const auto& c : cases) {
        number->SetNumber(c.value);
        EXPECT_EQ(Shown(holders), c.shown) << c.value;
    }
}

TEST_F(DigitDisplays, RowWithItsExtraElementEndsAtTheRightEdge) {
    engine::GameObject& root = world.Ui("ShowNum");
    // A width of 400 around the middle puts the right edge at 200, where the coin has to end.
    engine::RectTransform::Of(root).SetSizeDelta({400, 80});
    auto* row = root.AddComponent<ShowNum>();
    row->numSprite = digits;
    row->numImage = Holders(root, 3);
    row->interval = 4;
    engine::GameObject& coin = world.Ui("Coin", &root);
    engine::RectTransform::Of(coin).SetSizeDelta({50, 50});
    row->rectTransform = &engine::RectTransform::Of(coin);
    row->rectInterval = 6;
    row->rectPos = ShowNum::RectPos::Right;
    row->numAlignmnet = ShowNum::NumAlignmnet::Right;

    // Four digits do not fit into three holders, so the row shows its largest value, 999, and does
    // not cut digits off.
    row->ShowNumValue(1234);
    EXPECT_EQ(Shown(row->numImage), (std::vector<int>{9, 9, 9}));
    EXPECT_NEAR(Right(row->rectTransform), 200, 1e-3f);
    // Neighbouring digits are apart by the interval of 4, measured from edge to edge and not from
    // middle to middle.
    EXPECT_NEAR(Left(row->numImage[1]) - Right(row->numImage[0]), 4, 1e-3f);

    // Digits fill the holders from the first one on, and the rest are switched off. The coin still
    // ends at 200, so it is the row that moves when the number gets shorter.
    row->ShowNumValue(5);
    EXPECT_EQ(Shown(row->numImage), (std::vector<int>{5, -1, -1}));
    EXPECT_NEAR(Right(row->rectTransform), 200, 1e-3f);
}

TEST_F(DigitDisplays, LeftAlignedNumberStartsAtTheOrigin) {
    engine::GameObject& root = world.Ui("ShowNumber");
    auto* row = root.AddComponent<ShowNumber>();
    row->numSprite = digits;
    row->numImage = Holders(root, 4);
    row->numAlignmnet = ShowNumber::NumAlignmnet::Left;
    // One, two and four digits follow each other on the same row, so the start must stay at 0 as
    // the number grows.
    for (int value : {3, 47, 2025}) {
        row->ShowNumberValue(value);
        EXPECT_NEAR(Left(row->numImage[0]), 0, 1e-3f) << value;
    }
    EXPECT_EQ(Shown(row->numImage), (std::vector<int>{2, 0, 2, 5}));
}

// Digits stand 0.4 apart, so the middle of n digits lies 0.2 * (n - 1) to the right of the first.
// The row shifts to make up for it: for 123 that is 0.4 - 0.2 = 0.2, for 42 it is 0.2 + 0, and for
// 7 it is 0 + 0.2.
TEST_F(DigitDisplays, SpriteRowKeepsItsMiddleInPlace) {
    engine::GameObject* root = world.scene.CreateObject("ShowSpriteNum");
    auto* row = root->AddComponent<ShowSpriteNum>();
    row->numSprite = digits;
    for (int i = 0; i < 3; ++i)
        row->num.push_back(root->CreateChild("Digit")->AddComponent<engine::SpriteRenderer>());
    const struct {
        int value;
        float rowX;
        int shown;
    } cases[] = {{7, 0.2f, 1}, {42, 0, 2}, {123, -0.2f, 3}};
    for (const auto& c : cases) {
        // The position is set afresh on each call and does not add up: 0.2, then 0, then -0.2 on
        // the same row.
        row->ShowNum(c.value);
        EXPECT_NEAR(root->transform().localPosition().x, c.rowX, 1e-5f) << c.value;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(row->num[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i < c.shown);
    }
    // The loop ended with 123, so the second digit stands one step of 0.4 along and the third
    // shows a 3.
    EXPECT_FLOAT_EQ(row->num[1]->transform().localPosition().x, 0.4f);
    EXPECT_EQ(row->num[2]->sprite, digits[3]);
}

}  // namespace

/*
 * Runs UI tweens by stepping frames of a sixtieth of a second and checks the values part-way and
 * after their ends. It also checks that a tween goes away with the object it drives.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine/ui/ui_world.h"

using namespace engine;
using engine::test::UiWorld;

namespace {

struct UiTweens : testing::Test {
    UiWorld world;
    Image& image = world.Box(*world.canvasObject, "Image");
    void SetUp() override { world.scene.Boot(); }
    void Seconds(float s) {
        // Adding a half rounds to the nearest whole frame: 0.25 s is 15 frames and 0.3 s is 18.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i)
            world.Step();
    }
};

}  // namespace

TEST_F(UiTweens, FadeColourFillAndAnchorReachTheirEnds) {
    auto* group = image.gameObject().AddComponent<CanvasGroup>();
    RectTransform& rt = RectTransform::Of(image.gameObject());
    image.SetType(ImageType::Filled);
    DoFade(image, 0.25f, 0.5f);
    DoFade(*group, 0, 0.5f);
    DoFillAmount(image, 0.3f, 0.5f);
    DoAnchorPos(rt, {40, -60}, 0.5f);
    Seconds(0.25f);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    Seconds(0.3f);
    // By now 33 frames have run, past the 30 each tween lasts, so the values must be the targets
    // themselves.
    EXPECT_FLOAT_EQ(image.alpha(), 0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.3f);
    EXPECT_EQ(rt.anchoredPosition(), (Vec2{40, -60}));

    DoColor(image, {0, 1, 0, 1}, 0.2f);
    Seconds(0.3f);
    EXPECT_EQ(image.color(), (Color{0, 1, 0, 1}));
}

TEST_F(UiTweens, TextTypesOutAndTweensStopWithTheirComponent) {
    Text& text = *world.Rect(*world.canvasObject, "Label").gameObject().AddComponent<Text>();
    DoText(text, "Level <b>up</b>", 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NE(text.text(), "Level <b>up</b>");
    EXPECT_FALSE(text.text().empty());
    Seconds(0.6f);
    EXPECT_EQ(text.text(), "Level <b>up</b>");

    DoFade(image, 0, 1.0f);
    EXPECT_TRUE(Tween::IsTweening(image));
    Destroy(&image.gameObject());
    Seconds(0.5f);  // steps on a destroyed image would be caught by the sanitizers
    // Half a second is less than the fade's one second, so the count is zero because the image
    // went, not because the fade ended.
    EXPECT_EQ(TweenManager::Of(world.scene).ActiveCount(), 0u);
}

/*
 * Covers small components that each manage one object: a guide hint that takes a shared slot, a
 * gift icon tied to the open level count, a timed self-destroy and a vertex colour gradient. Most
 * tests add the component to a WidgetWorld object, call Boot and step frames. The gradient tests
 * can also hand vertices straight to ModifyMesh, which needs no frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/layout/auto_destroy.h"
#include "foundation/layout/gradient_text.h"
#include "foundation/layout/hobbin_gift_item.h"
#include "foundation/layout/only_one_guide.h"
#include "tests/foundation/effects/widget_world.h"

namespace {

TEST(GuideHints, OnlyOneHintAtATimeAndTheHolderFreesTheSlot) {
    widgets_test::WidgetWorld world;
    engine::GameObject& a = world.Ui("HintA");
    engine::GameObject& b = world.Ui("HintB");
    auto* hintA = a.AddComponent<OnlyOneGuide>();
    auto* hintB = b.AddComponent<OnlyOneGuide>();
    a.SetActive(false);
    b.SetActive(false);
    world.Boot();

    hintA->Show();
    // Showing the holder again must not count twice, or a single Hide would leave the slot taken.
    hintA->Show();
    EXPECT_EQ(OnlyOneGuide::count, 1);
    hintB->Show();
    EXPECT_FALSE(b.activeSelf());
    // HintB never got the slot, so its Hide must leave both hintA and the count alone.
    hintB->Hide();
    EXPECT_TRUE(a.activeSelf());
    EXPECT_EQ(OnlyOneGuide::count, 1);
    hintA->Hide();
    EXPECT_FALSE(a.activeSelf());
    EXPECT_EQ(OnlyOneGuide::count, 0);
    hintB->Show();
    EXPECT_TRUE(b.activeSelf());
}

TEST(SweetGiftIcon, ShowsOnItsPatternOfOpenLevels) {
    const struct {
        int openLevels;
        // The cases fit one rule: above 10, the icon shows while the last digit is 0 to 4. So 11
        // to 14 and 20 to 24 show it, and 10 does not, although it ends in 0.
        bool shown;
    } cases[] = {{10, false}, {11, true}, {14, true},  {15, false}, {19, false},
                 {20, true},  {24, true}, {25, false}, {100, true}, {105, false}};
    for (const auto& c : cases)
        EXPECT_EQ(HobbinGiftItem::ShownAt(c.openLevels), c.shown) << c.openLevels;
}

TEST(SweetGiftIcon, FollowsTheOpenLevelCountWithinASecondWhileHidden) {
    widgets_test::WidgetWorld world;
    LevelDataManager::Instance().SetOpenLevelsCount(14);
    engine::GameObject& icon = world.Ui("SweetGift");
    icon.AddComponent<HobbinGiftItem>();
    world.Boot();
    world.Step();
    EXPECT_TRUE(icon.activeSelf());
    LevelDataManager::Instance().SetOpenLevelsCount(15);
    world.Run(1);
    EXPECT_FALSE(icon.activeSelf());
    // The icon's object is inactive at this point, so the check of the level count has to keep
    // running without it for the icon to come back.
    LevelDataManager::Instance().SetOpenLevelsCount(20);
    world.Run(1);
    EXPECT_TRUE(icon.activeSelf());
}

TEST(AutoDestroy, RemovesItsObjectOnlyAfterAPositiveDelay) {
    widgets_test::WidgetWorld world;
    // Zero and negative delays mean that the object stays.
    for (float delay : {0.0f, -1.0f})
        world.scene.CreateObject("Kept")->AddComponent<AutoDestroy>()->deleyDestroyTime = delay;
    engine::GameObject* going = world.scene.CreateObject("Going");
    going->CreateChild("Child");
    going->AddComponent<AutoDestroy>()->deleyDestroyTime = 2.5f;
    world.Boot();
    // 2.4 s is 48 frames, just short of the 2.5 s delay. Three more frames reach 2.55 s, by which
    // time the object and its child are gone.
    world.Run(2.4f);
    EXPECT_NE(world.scene.Find("Going"), nullptr);
    world.Run(0.15f);
    EXPECT_EQ(world.scene.Find("Going"), nullptr);
    EXPECT_EQ(world.scene.Find("Child"), nullptr);
    world.Run(1);
    EXPECT_NE(world.scene.Find("Kept"), nullptr);
}

class Gradient : public ::testing::Test {
  protected:
    // The grey, half-transparent start colour differs from both gradient colours in each channel,
    // so an untouched vertex is easy to tell.
    static std::vector<engine::UIVertex> Vertices(std::size_t n) {
        return std::vector<engine::UIVertex>(n,
                                             engine::UIVertex{{}, engine::Color(0.2f, 0.2f, 0.2f, 0.5f), {}});
    }
    widgets_test::WidgetWorld world;
};

TEST_F(Gradient, EveryGlyphGetsTopAndBottomColours) {
    engine::GameObject& object = world.Ui("Title");
    auto* gradient = object.AddComponent<GradientText>();
    // Twelve vertices make two glyph quads of six. Within a quad, 0, 1 and 5 take the top colour,
    // and 2, 3 and 4 the bottom one. The colour is replaced outright, alpha included.
    auto vertices = Vertices(12);
    gradient->ModifyMesh(vertices);
    for (std::size_t i : {0, 1, 5, 6, 7, 11})
        EXPECT_EQ(vertices[i].color, engine::Color(1, 0, 0, 1)) << i;
    for (std::size_t i : {2, 3, 4, 8, 9, 10})
        EXPECT_EQ(vertices[i].color, engine::Color(0, 1, 0, 1)) << i;
}

TEST_F(Gradient, ATextWithTheEffectReplacesItsOwnColourWhenDrawn) {
    engine::GameObject& object = world.Ui("Title");
    auto* text = object.AddComponent<engine::Text>();
    text->SetText("Hi");
    text->SetColor(engine::Color(1, 1, 1, 0.3f));
    auto* gradient = object.AddComponent<GradientText>();
    gradient->colorTop = engine::Color(0, 0, 1, 1);
    world.Boot();
    const auto& drawn = text->Mesh();
    ASSERT_GE(drawn.size(), 6u);
    EXPECT_EQ(drawn[0].color, engine::Color(0, 0, 1, 1));
    gradient->SetEnabled(false);
    // The mesh has to be marked dirty for the switched-off effect to show. The text's own alpha of
    // 0.3 then returns.
    text->SetVerticesDirty();
    EXPECT_FLOAT_EQ(text->Mesh()[0].color.a, 0.3f);
}

TEST_F(Gradient, AnIncompleteQuadKeepsItsColours) {
    engine::GameObject& object = world.Ui("Title");
    auto* gradient = object.AddComponent<GradientText>();
    // Nine vertices are one whole quad and three left over. The leftovers keep their alpha of 0.5,
    // where the gradient would have written 1.
    auto vertices = Vertices(9);
    gradient->ModifyMesh(vertices);
    EXPECT_EQ(vertices[5].color, engine::Color(1, 0, 0, 1));
    for (std::size_t i = 6; i < 9; ++i)
        EXPECT_FLOAT_EQ(vertices[i].color.a, 0.5f);
}

}  // namespace

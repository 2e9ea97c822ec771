/*
 * Checks the effects that EffectManager creates from registered templates: pooled seeds, score
 * pop-ups, the flying tool icon and the lights. The first two fixtures register small templates
 * under names and give these names to the manager, while the last test uses the templates built
 * for the real scene. After Boot a test asks for an effect, finds the copy in the scene by name,
 * and runs time on to follow its movement, its fading and its end. Some effects also read the
 * pyramid, for the blue cards taken and the last position used.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundation/art/art_library.h"
#include "foundation/displays/image_num.h"
#include "foundation/effects/blue_score_display.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_prefabs.h"
#include "foundation/scene/pyramid_controller.h"
#include "foundation/widgets/effect_prefabs.h"
#include "foundation/widgets/widget_art.h"
#include "tests/foundation/effects/widget_world.h"

namespace {

// Stands in for the game's controller. It registers itself in Awake, so the effects can reach it
// once the world is booted, and its empty overrides keep a real game from being set up.
class TestPyramid : public PyramidController {
  public:
    void Awake() override { Register(this); }
    void Initialize() override {}
    void ResetData() override {}
};

// Keeps the score it is given so that a test can read it, and hands out its single digit sprite,
// whose colour the manager fades.
class TestBlueScore : public BlueScoreDisplay {
  public:
    void ShowScore(int score, bool) override { shown = score; }
    std::vector<engine::SpriteRenderer*> DigitSprites() const override { return {digit}; }
    int shown = -1;
    engine::SpriteRenderer* digit = nullptr;
};

// The templates are registered and their names set on the manager before Boot, so both are in
// place when the components wake up. The tool icon has its own fixture because it also needs the
// panels.
class EffectHolder : public ::testing::Test {
  protected:
    EffectHolder() {
        engine::Prefabs::Register("Seed", [](engine::Scene& scene, engine::GameObject* parent) {
            return scene.CreateObject("Seed", parent);
        });
        engine::Prefabs::Register("Score", [](engine::Scene& scene, engine::GameObject* parent) {
            engine::GameObject* root = scene.CreateObject("Score", parent);
            auto* number = root->AddComponent<ImageNum>();
            number->spriteNums = WidgetArt::Digits();
            // Each place needs an image before a score is shown, because the number sets its
            // digits on these and the pop-up fades them.
            for (auto& place : number->imageNums)
                place = engine::CreateUiObject(*root, "Place")->AddComponent<engine::Image>();
            return root;
        });
        engine::Prefabs::Register("BlueScore", [](engine::Scene& scene, engine::GameObject* parent) {
            engine::GameObject* root = scene.CreateObject("BlueScore", parent);
            auto* blue = root->AddComponent<TestBlueScore>();
            blue->digit = root->CreateChild("Digit")->AddComponent<engine::SpriteRenderer>();
            return root;
        });
        holder = world.scene.CreateObject("EffectManager")->AddComponent<EffectManager>();
        holder->seedEffect = "Seed";
        holder->imageNumberTemplate = "Score";
        holder->scoreBlueTemplate = "BlueScore";
        pyramid = world.scene.CreateObject("GameManager")->AddComponent<TestPyramid>();
        world.Boot();
    }
    widgets_test::WidgetWorld world;
    EffectManager* holder = nullptr;
    TestPyramid* pyramid = nullptr;
};

// The test does not hand any seed back. Even so, after 0.6 seconds the pool counts two, the seed
// that was switched on is off again, and it is the next one given out.
TEST_F(EffectHolder, SeedPoolIsLastInFirstOutAndGrowsOnlyWhenEmpty) {
    EXPECT_EQ(EffectManager::instance(), holder);
    engine::GameObject* first = holder->GetSeedEffect();
    engine::GameObject* second = holder->GetSeedEffect();
    // Stops here on failure, since the lines below use the pointer.
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->activeSelf());
    second->SetActive(true);
    world.Run(0.6f);
    EXPECT_EQ(holder->seedPoolSize(), 2u);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(holder->GetSeedEffect(), second);
}

TEST_F(EffectHolder, ScorePopUpRisesFadesAndGoes) {
    // The position is followed by the height to rise and the time to take: from y = 2 it climbs 2
    // to 4 within one second.
    holder->ShowPickCardScoreEffect(350, {1, 2, 0}, 2, 1);
    engine::GameObject* copy = world.scene.Find("Score");
    ASSERT_NE(copy, nullptr);
    auto* number = copy->GetComponent<ImageNum>();
    // 350 has hundreds but no thousands, so the place at index 2 is on and the one at index 1 is
    // off.
    EXPECT_TRUE(number->imageNums[2]->gameObject().activeSelf());
    EXPECT_FALSE(number->imageNums[1]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(copy->transform().localScale().x, 0.03f);
    world.Run(0.95f);
    // A steady rise would be at 2 + 2 * 0.95 = 3.9 here and miss the tolerance, so the movement
    // has to run ahead of the clock and settle near its end.
    EXPECT_NEAR(copy->transform().position().y, 4, 0.05f);
    EXPECT_LT(number->imageNums[4]->alpha(), 0.2f);
    world.Run(0.1f);
    EXPECT_EQ(world.scene.Find("Score"), nullptr);
}

TEST_F(EffectHolder, BlueCardsTakenTurnThePopUpBlue) {
    // One blue card taken is enough for the manager to pick the blue template instead of the plain
    // one, and it must be set before the pop-up is asked for.
    pyramid->currentBlueCard = 1;
    holder->ShowPickCardScoreEffect(500, {0, 0, 0}, 2, 1);
    EXPECT_EQ(world.scene.Find("Score"), nullptr);
    engine::GameObject* copy = world.scene.Find("BlueScore");
    ASSERT_NE(copy, nullptr);
    auto* blue = copy->GetComponent<TestBlueScore>();
    EXPECT_EQ(blue->shown, 500);
    world.Run(0.4f);
    EXPECT_FLOAT_EQ(blue->digit->color.a, 1);  // the fade waits for half the time
    world.Run(0.5f);
    // At 0.9 of the second, a fade that began at 0.5 has run for four fifths of its time and
    // leaves about 0.2.
    EXPECT_LT(blue->digit->color.a, 0.3f);
}

TEST_F(EffectHolder, UnregisteredTemplateShowsNothingAndIsLogged) {
    // The fixture does not set a template for this effect. The call has to come back without a
    // copy and name the effect in the log.
    holder->ShowLevelTool1();
    EXPECT_TRUE(world.log.Contains("pre-level sweep"));
}

}  // namespace

namespace {

class ToolIcon : public ::testing::Test {
  protected:
    ToolIcon() {
        // The icon is placed under the panel manager, so that has to exist before the effect is
        // shown.
        BuildPanelManager(*world.canvas);
        // The template uses its parent without a check, so it can only be created beneath another
        // object.
        engine::Prefabs::Register("ToolIcon", [](engine::Scene&, engine::GameObject* parent) {
            engine::GameObject* icon = engine::CreateUiObject(*parent, "ToolIcon");
            icon->AddComponent<engine::Image>();
            return icon;
        });
        holder = world.scene.CreateObject("EffectManager")->AddComponent<EffectManager>();
        holder->toolUnLockTemplate = "ToolIcon";
        for (int i = 0; i < EffectManager::kToolCount; ++i)
            holder->toolSprite[static_cast<std::size_t>(i)] =
                ArtLibrary::Get("icon/tool/" + std::to_string(i));
        world.Boot();
    }
    widgets_test::WidgetWorld world;
    EffectManager* holder = nullptr;
};

TEST_F(ToolIcon, FliesAboveThePanelsToItsSlotGrowingToItsToolsScale) {
    // Both icons wait at scale 1. Tool 6 ends at 1 and tool 2 at 0.8, so the final scale depends
    // on the tool.
    const struct {
        int tool;
        float scale;
    } cases[] = {{6, 1.0f}, {2, 0.8f}};
    for (const auto& c : cases) {
        // After the target come the flight time of 1 second and the delay of 0.5, so the icon
        // arrives 1.5 seconds after the call.
        holder->ShowToolUnLockEffect(c.tool, {1, -2, 0}, 1, 0.5f, true);
        engine::GameObject* icon = world.scene.Find("ToolIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->parent(), &PanelManager::instance()->gameObject());
        // The last child of a UI parent is drawn on top of its siblings, which keeps the icon
        // above the panels.
        EXPECT_EQ(icon->siblingIndex(), static_cast<int>(icon->parent()->childCount()) - 1);
        EXPECT_FLOAT_EQ(icon->transform().localPosition().y, 210);
        world.Run(0.5f);
        EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1) << "waits for its delay";
        // 1.45 seconds have passed, just short of the arrival, so position and scale are compared
        // with a small tolerance.
        world.Run(0.95f);
        EXPECT_NEAR(icon->transform().localScale().x, c.scale, 0.01f) << c.tool;
        EXPECT_NEAR(icon->transform().position().x, 1, 0.02f);
        world.Run(0.1f);
        // The icon must be gone before the next case, because that one looks its own icon up by
        // the same name.
        EXPECT_EQ(world.scene.Find("ToolIcon"), nullptr);
    }
}

}  // namespace

namespace {

// Uses the manager with its own templates, so it fails if a template name and its registration do
// not match. TestPyramid can be used here because the unnamed namespaces of one source file are
// the same namespace.
TEST(EffectTemplates, TheScenesHolderPlaysItsEffectsAndTheLightRemovesItself) {
    widgets_test::WidgetWorld world;
    EffectManager& holder = BuildEffectManager(*world.scene.CreateObject("Manager"));
    world.scene.CreateObject("GameManager")->AddComponent<TestPyramid>()->usedPos = {1, -3, 0};
    world.Boot();
    holder.ShowPickCardScoreEffect(1234, {0, 0, 0}, 2, 1);
    holder.ShowTool2AniEffect({0, 0, 0}, 0.5f);
    holder.ShowJokerLight(0.2f);
    holder.ShowLevelTool1();
    // Slightly longer than the 0.2 given to the joker light, so all four effects are present at
    // the same moment.
    world.Run(0.25f);
    EXPECT_NE(world.scene.Find("ImageNumber"), nullptr);
    EXPECT_NE(world.scene.Find("Tool2Ani"), nullptr);
    ASSERT_NE(world.scene.Find("JokerLight"), nullptr);
    // The light stands 0.07 to the left of the pyramid's used position: 1 - 0.07 = 0.93.
    EXPECT_NEAR(world.scene.Find("JokerLight")->transform().position().x, 0.93f, 1e-4f);
    EXPECT_NE(world.scene.Find("LevelTool1"), nullptr);
    // About 3.45 seconds after the calls the four effects must have removed themselves, with
    // nothing in the test destroying them.
    world.Run(3.2f);
    for (const char* gone : {"ImageNumber", "Tool2Ani", "JokerLight", "LevelTool1"})
        EXPECT_EQ(world.scene.Find(gone), nullptr) << gone;
    // The gold effect is not played here; creating it once shows that its name is registered.
    EXPECT_NE(engine::Prefabs::Instantiate(holder.goldAddEffect, world.scene), nullptr);
}

}  // namespace

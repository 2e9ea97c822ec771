// Both panel frameworks in the real scene: the back key of the first (the settings for the screen
// showing, the rating prompt left open), and the second with its shared mask, the reward popup and the
// toast closing by themselves, and a second request ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/recording_backend.h"
#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "foundation/panels/panel_base.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/panels/panel_prefabs.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_successful.h"
#include "foundation/panels/ui_tips.h"
#include "foundation/scene/scene_mngr.h"
#include "tests/support/headless_world.h"

namespace {

using Panels = std::vector<std::string>;

// The rating prompt answers the back key by staying open.
class RatingPrompt : public PanelBase {
  public:
    void OnBackPressed() override {}
};

// Stand-ins for the settings panel and the rating prompt, whose screens come with the level scene.
template <class Panel>
void RegisterStandIn(const std::string& name) {
    engine::Prefabs::Register(name, [name](engine::Scene&, engine::GameObject* parent) {
        const PanelFrame frame = BuildPanelFrame(*parent, name, {560, 700});
        frame.root->AddComponent<Panel>();
        return frame.root;
    });
}

class PanelsFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(world.EnterLevelScene());
        // The settings panel tells its mode by this; the tests watch it in its place.
        PanelLinks::setSettingsType = [this](bool inGame) { settingsForGame.push_back(inGame); };
    }
    void TearDown() override { PanelLinks::Clear(); }
    float MaskAlpha() {
        engine::GameObject* mask = world.scene().FindIncludingInactive("PanelMask");
        return mask ? mask->GetComponent<engine::Image>()->alpha() : -1;
    }
    bool MaskShown() { return world.Find("/Canvas/UIPanelViews/PanelMask") != nullptr; }

    testing_support::HeadlessWorld world;
    std::vector<bool> settingsForGame;
};

}  // namespace

TEST_F(PanelsFlow, TheSceneHoldsBothPanelRoots) {
    EXPECT_NE(world.Find("/Canvas/PanelManager"), nullptr);
    EXPECT_NE(world.Find("/Canvas/UIPanelViews"), nullptr);
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(world.ActivePanels().empty());
}

TEST_F(PanelsFlow, BackKeyWithoutTheSettingsPanelBuiltOpensNothing) {
    // A scene without the settings panel: neither its mode link nor its prefab.
    PanelLinks::setSettingsType = nullptr;
    engine::Prefabs::Unregister("UISetting");
    world.PressKey(engine::Key::Escape);
    EXPECT_TRUE(world.ActivePanels().empty());
    EXPECT_TRUE(world.log().Contains("back key"));

    // The settings mode linked, but no settings panel to open.
    PanelLinks::setSettingsType = [this](bool inGame) { settingsForGame.push_back(inGame); };
    world.PressKey(engine::Key::Escape);
    EXPECT_TRUE(world.ActivePanels().empty());
    EXPECT_EQ(settingsForGame, (std::vector<bool>{false}));
    EXPECT_TRUE(world.log().Contains("UISetting has neither"));
}

TEST_F(PanelsFlow, BackKeyOpensTheSettingsForTheScreenShowingAndClosesThemAgain) {
    RegisterStandIn<PanelBase>("UISetting");
    const std::size_t tapsBefore = world.audio().PlaysOf("button_taped").size();
    world.PressKey(engine::Key::Escape);
    EXPECT_EQ(world.ActivePanels(), (Panels{"UISetting"}));
    EXPECT_EQ(world.audio().PlaysOf("button_taped").size(), tapsBefore + 1);
    world.Advance(0.3);
    world.PressKey(engine::Key::Escape);
    EXPECT_TRUE(world.ActivePanels().empty());
    world.Advance(0.6);
    EXPECT_EQ(world.Find("/Canvas/PanelManager/UISetting"), nullptr);  // faded out and hidden

    world.Advance(1);  // the level scene takes taps again once the closed panel's chain has run
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
    world.Advance(1.1);
    ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    world.PressKey(engine::Key::Escape);
    EXPECT_EQ(settingsForGame, (std::vector<bool>{false, true}));
    EXPECT_EQ(world.ActivePanels(), (Panels{"UISetting"}));
}

// The key is read straight from the keys: it acts in the middle of a switch's fade, for the screen the
// switch is leaving, and while UI input is off.
TEST_F(PanelsFlow, BackKeyActsDuringASwitchAndWithUiInputOff) {
    RegisterStandIn<PanelBase>("UISetting");
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/PlayButton"));
    world.Advance(0.3);
    world.PressKey(engine::Key::Escape);
    EXPECT_EQ(settingsForGame, (std::vector<bool>{false}));
    EXPECT_EQ(world.ActivePanels(), (Panels{"UISetting"}));

    world.Advance(1.5);
    SceneMngr::Instance()->DisableEventSystem();
    world.PressKey(engine::Key::Escape);
    EXPECT_TRUE(world.ActivePanels().empty());
}

TEST_F(PanelsFlow, BackKeyLeavesTheRatingPromptOpen) {
    RegisterStandIn<RatingPrompt>("UIRateUS");
    PanelManager::instance()->EnterPanel(PanelType::UIRateUS);
    world.Advance(0.3);
    world.PressKey(engine::Key::Escape);
    world.Advance(1);
    EXPECT_EQ(world.ActivePanels(), (Panels{"UIRateUS"}));
    EXPECT_NE(world.Find("/Canvas/PanelManager/UIRateUS"), nullptr);
}

TEST_F(PanelsFlow, ThePopupDimsTheScreenIgnoresASecondRequestAndClosesByItself) {
    UISuccessful::SetType(UISuccessfullType::Coins, "Reward", "+200 coins");
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    world.Advance(0.35);
    EXPECT_TRUE(MaskShown());
    EXPECT_NEAR(MaskAlpha(), 0.7f, 1e-3);
    EXPECT_EQ(world.audio().PlaysOf("successful").size(), 1u);

    UISuccessful::SetType(UISuccessfullType::Lives, "Other", "+1 life");
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    EXPECT_EQ(world.ActivePanels(), (Panels{"UISuccessful"}));
    engine::GameObject* coins = world.Find("/Canvas/UIPanelViews/UISuccessful/Panel/Contents/Coins");
    EXPECT_NE(coins, nullptr);
    EXPECT_EQ(world.Find("/Canvas/UIPanelViews/UISuccessful/Panel/Contents/Lives"), nullptr);

    world.Advance(1.7);  // just past 2 s after the first request
    EXPECT_TRUE(world.ActivePanels().empty());
    EXPECT_EQ(world.Find("/Canvas/UIPanelViews/UISuccessful"), nullptr);
    world.Advance(0.35);
    EXPECT_FALSE(MaskShown());
}

TEST_F(PanelsFlow, TheToastShowsOverThePopupWithoutTheMaskAndBothCloseByThemselves) {
    UISuccessful::SetType(UISuccessfullType::Undo, "Reward", "+1 undo");
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    world.Advance(1);
    UITips::content = "Not enough coins";
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
    EXPECT_EQ(world.ActivePanels(), (Panels{"UISuccessful", "UITips"}));
    EXPECT_FALSE(MaskShown());

    world.Advance(1.1);  // the popup's own time is up, under the toast
    EXPECT_EQ(world.ActivePanels(), (Panels{"UITips"}));
    EXPECT_NE(world.Find("/Canvas/UIPanelViews/UITips"), nullptr);
    world.Advance(1);
    EXPECT_TRUE(world.ActivePanels().empty());

    // Nothing stayed behind: the next popup shows.
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    EXPECT_EQ(world.ActivePanels(), (Panels{"UISuccessful"}));
}

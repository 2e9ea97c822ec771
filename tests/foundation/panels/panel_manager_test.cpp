/*
 * Enters and leaves stub panels through PanelManager and checks its stack, the callbacks it makes,
 * its fades and sounds, and its answer to the back key. The stubs are registered as prefabs, which
 * the manager builds on first entry and keeps for later ones. RecordingPanel writes its callbacks
 * to one static list, so a test can compare the order across several panels. Hooks to the rest of
 * the game go through the function slots in PanelLinks, which tests fill with lambdas over their
 * own locals. Timed effects need frames from the world, while stack changes show at once.
 */
#include "foundation/panels/panel_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/ui/rect_transform.h"
#include "foundation/panels/panel_links.h"
#include "foundation/panels/panel_prefabs.h"
#include "foundation/panels/ui_manager.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace {

using panels_test::PanelTestWorld;

// Writes down the framework's calls on it, as "<object>.<call>".
class RecordingPanel : public PanelBase {
  public:
    // Shared by all recording panels so that their calls interleave in one list. Being static, it
    // outlives a test and is cleared in SetUp.
    static inline std::vector<std::string> calls;

    void GetData() override {
        // Each override notes the call before passing it on, so the list keeps the order in which
        // calls arrive, even if the base class sets off others.
        Note("data");
        PanelBase::GetData();
    }
    void OnEnter() override {
        Note("enter");
        PanelBase::OnEnter();
    }
    void OnExit() override {
        Note("exit");
        PanelBase::OnExit();
    }
    void OnPause() override {
        Note("pause");
        PanelBase::OnPause();
    }
    void OnResume() override {
        Note("resume");
        PanelBase::OnResume();
    }
    void OnLoadScene() override {
        Note("load");
        PanelBase::OnLoadScene();
    }

  private:
    void Note(const char* what) { calls.push_back(gameObject().name() + "." + what); }
};

// A panel holding a reward that the back key must not throw away: the key goes to its own close.
class RewardPanel : public PanelBase {
  public:
    static inline int granted = 0;
    void OnBackPressed() override {
        // The count goes up before the exit, and the panel closes itself through the manager. A
        // test can therefore tell this path from a plain ExitPanel, which grants nothing.
        ++granted;
        PanelManager::instance()->ExitPanel();
    }
};

// The rating prompt answers the back key by staying open.
class RatingPrompt : public PanelBase {
  public:
    void OnBackPressed() override {}
};

template <class Panel = RecordingPanel>
void RegisterPanel(const std::string& name) {
    // The name is captured by value because the builder runs later, when the panel is first
    // entered and the caller's string may be gone.
    engine::Prefabs::Register(name, [name](engine::Scene&, engine::GameObject* parent) {
        const PanelFrame frame = BuildPanelFrame(*parent, name, {400, 400});
        auto* panel = frame.root->AddComponent<Panel>();
        // A child for the particle tests, which find it under the frame's body by the path
        // "Panel/Sparkle".
        panel->particle.emplace_back(engine::CreateUiObject(*frame.body, "Sparkle"));
        // A builder may leave its object anywhere; the manager places it.
        frame.root->transform().SetLocalScale({2, 2, 2});
        engine::RectTransform::Of(*frame.root).SetOffsetMin({30, 40});
        return frame.root;
    });
}

class PanelManagerTest : public testing::Test {
  protected:
    // The world is a member and exists before SetUp runs, so the prefabs are registered into a
    // prepared engine, and before the test calls Boot.
    void SetUp() override {
        RecordingPanel::calls.clear();
        RewardPanel::granted = 0;
        RegisterPanel("GoldShop");
        RegisterPanel("LivesShop");
        RegisterPanel("UISetting");
        RegisterPanel<RewardPanel>("BonusGet");
        RegisterPanel<RatingPrompt>("UIRateUS");
    }
    // Null until the type has been loaded. Sparkle does not check for that, so enter the panel
    // before calling it.
    engine::GameObject* Panel(PanelType type) {
        auto* p = world.panels().GetPanel(type);
        return p ? &p->gameObject() : nullptr;
    }
    engine::GameObject* Sparkle(PanelType type) { return Panel(type)->FindPath("Panel/Sparkle"); }
    // The lambda stores the pointer, so the flag must live for as long as the back key may be
    // pressed.
    void LinkSettings(bool inGame, bool* askedForGame) {
        PanelLinks::inGameScene = [inGame] { return inGame; };
        PanelLinks::setSettingsType = [askedForGame](bool game) { *askedForGame = game; };
    }

    PanelTestWorld world;
};

}  // namespace

TEST_F(PanelManagerTest, EnteringLoadsThePanelOncePlacesItAndStacksIt) {
    world.Boot();
    world.panels().EnterPanel(PanelType::GoldShop);
    engine::GameObject* shop = Panel(PanelType::GoldShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->parent(), world.panelRoot);
    EXPECT_EQ(shop->name(), "GoldShop");
    // The builder left a scale of 2 and an offset of (30, 40), so these values prove that the
    // manager placed the panel itself.
    EXPECT_EQ(shop->transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(engine::RectTransform::Of(*shop).offsetMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(engine::RectTransform::Of(*shop).offsetMax(), (engine::Vec2{0, 0}));
    EXPECT_TRUE(world.log.Contains("GoldShop"));

    world.panels().EnterPanel(PanelType::LivesShop);
    world.panels().ExitPanel();
    world.Run(1);
    // The first load logged the panel's name. With the log cleared, the name turning up again
    // would mean a second load.
    world.log.Clear();
    world.panels().EnterPanel(PanelType::GoldShop);  // open already: loaded no more
    world.panels().ExitPanel();
    // Lets the exit fade end and the panel go inactive, so that the next entry has to revive a
    // hidden object and not build a new one.
    world.Run(1);
    world.panels().EnterPanel(PanelType::GoldShop);

    EXPECT_EQ(Panel(PanelType::GoldShop), shop);
    EXPECT_FALSE(world.log.Contains("GoldShop"));
    EXPECT_EQ(std::count(RecordingPanel::calls.begin(), RecordingPanel::calls.end(), "GoldShop.data"), 1);
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"GoldShop"}));
    // LivesShop was created later and so stood in front. Entry has to move the reused panel to the
    // last sibling for it to be drawn on top.
    EXPECT_EQ(shop->siblingIndex(), static_cast<int>(world.panelRoot->childCount()) - 1);
}

TEST_F(PanelManagerTest, BackdropFadesInAndTheExitFadeHidesThePanel) {
    world.Boot();
    world.panels().EnterPanel(PanelType::GoldShop);
    auto* shop = world.panels().GetPanel(PanelType::GoldShop);
    EXPECT_EQ(world.Plays("PanelEnter"), 1u);
    // Halfway through the 0.3 s fade, the backdrop's alpha lies between its start and its final
    // 0.55.
    world.Run(0.15f);
    EXPECT_GT(shop->mask->alpha(), 0.1f);
    EXPECT_LT(shop->mask->alpha(), PanelBase::kBackdropAlpha);
    world.Run(0.15f);
    EXPECT_NEAR(shop->mask->alpha(), 0.55f, 1e-4);

    world.panels().ExitPanel();
    EXPECT_EQ(world.Plays("PanelExit"), 1u);
    // The panel has left the stack but stays active while its close animation plays. It is still
    // there after 0.5 s and hidden by 0.6 s.
    world.Run(0.5f);
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_TRUE(shop->animator->IsInState("close"));
    world.Run(0.1f);
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_NEAR(shop->mask->alpha(), 0, 1e-4);
    EXPECT_EQ(world.panels().openCount(), 0u);
}

TEST_F(PanelManagerTest, TheCoveredPanelPausesAndShowsItsParticlesHalfASecondAfterResuming) {
    world.Boot();
    world.panels().EnterPanel(PanelType::GoldShop);
    world.panels().EnterPanel(PanelType::LivesShop);
    // The new panel's data is fetched before the old one is paused, and its own enter comes last.
    // Pausing hides the covered panel's particles at once.
    EXPECT_EQ(RecordingPanel::calls,
              (std::vector<std::string>{"GoldShop.data", "GoldShop.enter", "LivesShop.data", "GoldShop.pause",
                                        "LivesShop.enter"}));
    EXPECT_FALSE(Sparkle(PanelType::GoldShop)->activeSelf());

    world.panels().ExitPanel();
    EXPECT_EQ(RecordingPanel::calls.back(), "GoldShop.resume");
    // The particles are due 0.5 s after the resume, so they are still hidden at 0.45 s and visible
    // by 0.55 s.
    world.Run(0.45f);
    EXPECT_FALSE(Sparkle(PanelType::GoldShop)->activeSelf());
    world.Run(0.1f);
    EXPECT_TRUE(Sparkle(PanelType::GoldShop)->activeSelf());
}

TEST_F(PanelManagerTest, APauseCancelsAParticleShowStillPending) {
    world.Boot();
    world.panels().EnterPanel(PanelType::GoldShop);
    world.panels().EnterPanel(PanelType::LivesShop);
    world.panels().ExitPanel();  // GoldShop resumes: its particles are due in 0.5 s
    world.Run(0.2f);
    world.panels().EnterPanel(PanelType::LivesShop);  // covered again before they show
    // Runs well past the moment the first resume had set. Had the pause not cancelled that show,
    // the particles would now appear on a covered panel.
    world.Run(1);
    EXPECT_FALSE(Sparkle(PanelType::GoldShop)->activeSelf());
}

TEST_F(PanelManagerTest, APanelAlreadyOpenStandsOnTheStackOnce) {
    world.Boot();
    // A double tap on the coin counter's "+": the shop opens once, and one exit closes it.
    world.panels().EnterPanel(PanelType::GoldShop);
    world.panels().EnterPanel(PanelType::GoldShop);
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"GoldShop"}));
    EXPECT_EQ(RecordingPanel::calls, (std::vector<std::string>{"GoldShop.data", "GoldShop.enter"}));
    world.panels().ExitPanel();
    world.Run(1);
    EXPECT_FALSE(Panel(PanelType::GoldShop)->activeSelf());
    EXPECT_EQ(world.panels().openCount(), 0u);

    // Asked for while lower down: it comes to the top once, the panel above it paused.
    world.panels().EnterPanel(PanelType::GoldShop);
    world.panels().EnterPanel(PanelType::LivesShop);
    RecordingPanel::calls.clear();
    world.panels().EnterPanel(PanelType::GoldShop);
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"LivesShop", "GoldShop"}));
    // The panel is raised with a second enter but no new data call, and LivesShop gets its pause
    // first. The list was cleared just before, so these two are the whole sequence.
    EXPECT_EQ(RecordingPanel::calls, (std::vector<std::string>{"LivesShop.pause", "GoldShop.enter"}));
    EXPECT_GT(Panel(PanelType::GoldShop)->siblingIndex(), Panel(PanelType::LivesShop)->siblingIndex());
    world.panels().ExitPanel();
    EXPECT_EQ(RecordingPanel::calls.back(), "LivesShop.resume");
    world.panels().ExitPanel();
    EXPECT_EQ(world.panels().openCount(), 0u);
}

TEST_F(PanelManagerTest, ReenteringDuringTheExitFadeKeepsThePanelShown) {
    world.Boot();
    world.panels().EnterPanel(PanelType::GoldShop);
    auto* shop = world.panels().GetPanel(PanelType::GoldShop);
    world.Run(0.5f);
    world.panels().ExitPanel();
    // The fade-in was over after 0.3 s, and this stops about halfway through the exit, so the
    // alpha is strictly between 0 and 0.55.
    world.Run(0.3f);
    const float leftAt = shop->mask->alpha();
    ASSERT_GT(leftAt, 0.0f);
    ASSERT_LT(leftAt, 0.55f);

    world.panels().EnterPanel(PanelType::GoldShop);
    world.Step();
    EXPECT_GE(shop->mask->alpha(), leftAt);  // from where the fade-out had got to, not from 0
    // Long enough for the interrupted exit to have finished. The panel stays active because
    // entering again calls off the hide that was pending.
    world.Run(1);
    EXPECT_TRUE(shop->gameObject().activeSelf());
    EXPECT_NEAR(shop->mask->alpha(), 0.55f, 1e-4);
    EXPECT_FALSE(shop->animator->IsInState("close"));
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"GoldShop"}));
}

TEST_F(PanelManagerTest, ExitOnAnEmptyStackAndLoadSceneEmptyingIt) {
    world.Boot();
    // Both calls on an empty stack must leave the count at 0.
    world.panels().ExitPanel();
    world.panels().OnLoadScene();
    EXPECT_EQ(world.panels().openCount(), 0u);

    world.panels().EnterPanel(PanelType::GoldShop);
    world.panels().EnterPanel(PanelType::LivesShop);
    RecordingPanel::calls.clear();
    // Drops the two entry sounds, so that the check at the end hears nothing but OnLoadScene.
    world.audio->Clear();
    world.panels().OnLoadScene();
    // The stack empties from the top down with load calls and no exit calls. No frame is run
    // before the panels are found inactive, so there is no fade, and no sound either.
    EXPECT_EQ(RecordingPanel::calls, (std::vector<std::string>{"LivesShop.load", "GoldShop.load"}));
    EXPECT_FALSE(Panel(PanelType::GoldShop)->activeSelf());
    EXPECT_FALSE(Panel(PanelType::LivesShop)->activeSelf());
    EXPECT_EQ(world.panels().openCount(), 0u);
    EXPECT_TRUE(world.audio->Plays().empty());
}

TEST_F(PanelManagerTest, APanelPlacedUnderTheManagerIsTakenFromTheScene) {
    const PanelFrame placed = BuildPanelFrame(*world.panelRoot, "Help", {300, 300});
    placed.root->AddComponent<RecordingPanel>();
    // Inactive and in place before Boot. SetUp registers no builder for Help, so the manager has
    // to find this object in spite of its being switched off.
    placed.root->SetActive(false);
    world.Boot();
    world.panels().EnterPanel(PanelType::Help);
    EXPECT_EQ(world.panels().GetPanel(PanelType::Help), placed.root->GetComponent<PanelBase>());
    EXPECT_TRUE(placed.root->activeSelf());
    // The panel's link to its body was not set by hand. It has been filled in by the time the
    // panel is open.
    EXPECT_EQ(world.panels().GetPanel(PanelType::Help)->panel.Get(), placed.body);
}

TEST_F(PanelManagerTest, APanelThatCannotBeMadeIsRefusedWithALogLine) {
    engine::Prefabs::Register("ToolShop2", [](engine::Scene&, engine::GameObject* parent) {
        return engine::CreateUiObject(*parent, "NoPanelHere");
    });
    world.Boot();
    struct Case {
        const char* what;
        std::function<void()> enter;
        const char* logged;
    };
    // Three ways to fail: a known type with no source, a builder whose object has no panel on it,
    // and a string that is no type name. Each leaves the stack empty and logs its own message.
    const Case cases[] = {
        {"no builder", [&] { world.panels().EnterPanel(PanelType::DailyTask); }, "DailyTask has neither"},
        {"no panel component", [&] { world.panels().EnterPanel(PanelType::ToolShop2); }, "carries no panel"},
        {"unknown name", [&] { world.panels().EnterPanel("NoSuchPanel"); }, "\"NoSuchPanel\" names no panel"},
    };
    for (const auto& c : cases) {
        world.log.Clear();
        c.enter();
        EXPECT_TRUE(world.log.Contains(c.logged)) << c.what;
        EXPECT_EQ(world.panels().openCount(), 0u) << c.what;
    }
    world.Step();  // the refused object goes at the end of the frame
    EXPECT_EQ(world.panelRoot->FindChild("ToolShop2"), nullptr);
    // Entry by name still works after the refusals.
    world.panels().EnterPanel("GoldShop");
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"GoldShop"}));
}

TEST(PanelManagerBackKey, WithNothingOpenOpensTheSettingsForTheScreenShowing) {
    for (const bool inGame : {false, true}) {
        PanelTestWorld world;
        RegisterPanel("UISetting");
        // Starts as the opposite of the expected answer, so the check passes only if the back key
        // really called setSettingsType.
        bool askedForGame = !inGame;
        PanelLinks::inGameScene = [inGame] { return inGame; };
        PanelLinks::setSettingsType = [&askedForGame](bool game) { askedForGame = game; };
        world.Boot();
        world.PressBack();
        EXPECT_EQ(askedForGame, inGame);
        EXPECT_EQ(world.Plays("button_taped"), 1u);
        EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"UISetting"}));
        // With the settings on top, the key closes them.
        world.PressBack();
        EXPECT_EQ(world.panels().openCount(), 0u);
    }
}

TEST_F(PanelManagerTest, BackKeyWithoutTheSettingsPanelInTheGameOpensNothing) {
    world.Boot();
    // No settings links have been set in this test, so the key logs a line and opens nothing,
    // although UISetting is registered.
    world.PressBack();
    EXPECT_TRUE(world.log.Contains("back key"));
    EXPECT_EQ(world.panels().openCount(), 0u);

    // Linked, but the settings panel itself has no builder yet.
    engine::Prefabs::Clear();
    bool askedForGame = true;
    LinkSettings(false, &askedForGame);
    world.log.Clear();
    world.PressBack();
    EXPECT_TRUE(world.log.Contains("UISetting has neither"));
    EXPECT_EQ(world.panels().openCount(), 0u);
}

TEST_F(PanelManagerTest, BackKeyClosesTheTopPanelTheWayThatPanelAsks) {
    world.Boot();
    world.panels().EnterPanel(PanelType::GoldShop);
    world.panels().EnterPanel(PanelType::UIRateUS);
    // RatingPrompt ignores the key, so the stack must stay as it was, with the prompt on top of
    // GoldShop.
    world.PressBack();
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"GoldShop", "UIRateUS"}));

    // ExitPanel does not ask the panel, so it removes the prompt that the back key could not.
    world.panels().ExitPanel();
    world.panels().EnterPanel(PanelType::BonusGet);
    world.PressBack();
    // The key reached RewardPanel's own handler once, and that handler closed the panel. GoldShop
    // then closes by the default behaviour.
    EXPECT_EQ(RewardPanel::granted, 1);
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"GoldShop"}));
    world.PressBack();
    EXPECT_EQ(world.panels().openCount(), 0u);
}

TEST_F(PanelManagerTest, BackKeySeesOnlyThisFrameworksPanels) {
    bool askedForGame = true;
    LinkSettings(false, &askedForGame);
    world.Boot();
    // A UIManager panel is open, yet PanelManager's stack is empty. The key therefore opens the
    // settings as if nothing were showing and leaves UITips open.
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
    world.PressBack();
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"UISetting"}));
    EXPECT_EQ(UIManager::Instance().OpenPanelNames(), (std::vector<std::string>{"UITips"}));
}

TEST_F(PanelManagerTest, PyramidCardTapsStopWhileAPanelIsOpenOverItsPlayScreen) {
    world.Boot();
    for (const bool playScreen : {true, false}) {
        std::vector<bool> canTouch;
        PanelLinks::pyramidPlayScreen = [playScreen] { return playScreen; };
        PanelLinks::setPyramidCanTouch = [&canTouch](bool on) { canTouch.push_back(on); };
        world.panels().EnterPanel(PanelType::GoldShop);
        world.panels().EnterPanel(PanelType::LivesShop);
        world.panels().ExitPanel();
        world.panels().ExitPanel();
        const std::vector<bool> expected =
            playScreen ? std::vector<bool>{false, false, true} : std::vector<bool>{};
        EXPECT_EQ(canTouch, expected) << "play screen " << playScreen;
    }
    // The play screen without its controller: the panels still open.
    PanelLinks::setPyramidCanTouch = nullptr;
    PanelLinks::pyramidPlayScreen = [] { return true; };
    world.panels().EnterPanel(PanelType::GoldShop);
    EXPECT_EQ(world.panels().openCount(), 1u);
    EXPECT_TRUE(world.log.Contains("pyramid play screen"));
}

TEST_F(PanelManagerTest, TheBottomBarShowsOnEveryEntryAndResetsOnEveryExit) {
    std::vector<std::string> bar;
    PanelLinks::showBottomAds = [&bar] { bar.push_back("show"); };
    PanelLinks::resetBottomAds = [&bar] { bar.push_back("init"); };
    world.Boot();
    world.panels().EnterPanel(PanelType::GoldShop);
    world.panels().EnterPanel(PanelType::LivesShop);
    world.panels().ExitPanel();
    // The bar is reset on the exit from LivesShop even though GoldShop is still open, so the calls
    // follow each entry and exit, not the stack becoming empty.
    EXPECT_EQ(bar, (std::vector<std::string>{"show", "show", "init"}));
}

TEST(PanelManagerStart, HidesTheDataManagersObject) {
    PanelTestWorld world;
    // The object has to exist before Boot, since the manager hides it on starting, by setting its
    // scale to zero.
    auto* dataManager = world.scene.FindPath("/Manager")->CreateChild("DataManager");
    world.Boot();
    EXPECT_EQ(dataManager->transform().localScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(PanelManager::instance(), world.panelRoot->GetComponent<PanelManager>());
}

TEST(PanelTypes, NamesRoundTripAndUnknownNamesParseToNothing) {
    for (int i = 0; i < kPanelTypeCount; ++i) {
        const auto type = static_cast<PanelType>(i);
        // Goes through each value from 0 up to the count, so a type whose name is missing or used
        // twice fails here.
        EXPECT_EQ(ParsePanelType(PanelTypeName(type)), type);
    }
    EXPECT_EQ(PanelTypeName(PanelType::UISetting), "UISetting");
    // Pins the number, so inserting a type ahead of UISetting shows up as a failure.
    EXPECT_EQ(static_cast<int>(PanelType::UISetting), 16);
    // Parsing is case-sensitive. In the other direction, a value one past the last type gives an
    // empty name.
    EXPECT_EQ(ParsePanelType("uisetting"), std::nullopt);
    EXPECT_EQ(PanelTypeName(static_cast<PanelType>(kPanelTypeCount)), "");
}

TEST_F(PanelManagerTest, APanelWithoutABackdropOrAnimatorStillOpensAndCloses) {
    engine::Prefabs::Register("Wait", [](engine::Scene&, engine::GameObject* parent) {
        auto* root = engine::CreateUiObject(*parent, "Wait");
        // A bare PanelBase with no backdrop image and no animator. Each gap is logged, and the
        // panel opens all the same.
        root->AddComponent<PanelBase>();
        return root;
    });
    world.Boot();
    world.panels().EnterPanel(PanelType::Wait);
    EXPECT_TRUE(world.log.Contains("panel Wait: no image"));
    EXPECT_TRUE(world.log.Contains("panel Wait: no animator"));
    EXPECT_TRUE(Panel(PanelType::Wait)->activeSelf());
    world.panels().ExitPanel();
    // With no close animation to wait for, the panel is inactive as soon as ExitPanel returns,
    // without a frame being run.
    EXPECT_FALSE(Panel(PanelType::Wait)->activeSelf());
    EXPECT_EQ(world.panels().openCount(), 0u);
}

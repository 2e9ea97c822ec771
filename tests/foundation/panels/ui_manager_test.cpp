/*
 * Exercises UIManager's stack of open panels: what opening, covering, closing and repeating a
 * request do to the panels, to the shared mask and to the list of open names. The recording panels
 * write their lifecycle calls to one static list, so a test can read the order of enter, pause,
 * resume and exit across panels. Time moves only when a test runs or steps the world, which allows
 * a look at the mask and the animators halfway through. A few tests near the end use no fixture
 * and cover the type names, a manager without its views root and the guide panel.
 */
#include "foundation/panels/ui_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "foundation/panels/animation_finish_handler.h"
#include "foundation/panels/panel_prefabs.h"
#include "foundation/panels/ui_guide.h"
#include "foundation/panels/ui_panel_singleton.h"
#include "foundation/panels/ui_panel_views.h"
#include "foundation/panels/ui_successful.h"
#include "foundation/panels/ui_tips.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace {

using panels_test::PanelTestWorld;

// Each call is noted before it is passed to the base, so the list keeps the order in which the
// manager made the calls, whatever the base then does.
class RecordingUIPanel : public UIBasePanel {
  public:
    // Shared by all recording panels and kept from one test to the next, so SetUp clears it. An
    // entry is the object's name, a dot and the call, as in "UIDailyLogin.enter".
    static inline std::vector<std::string> calls;

    void OnEnter() override {
        Note("enter");
        UIBasePanel::OnEnter();
    }
    // Not passed on, so whatever the base does on a pause does not happen in these panels.
    void OnPause() override { Note("pause"); }
    void OnResume() override {
        Note("resume");
        UIBasePanel::OnResume();
    }
    void OnExit() override {
        Note("exit");
        UIBasePanel::OnExit();
    }

  private:
    void Note(const char* what) { calls.push_back(gameObject().name() + "." + what); }
};

// Passing the class to its own base gives it an Instance() of its own, which a test compares with
// the panel the manager holds.
class MovesPanel : public UIPanelSingleton<MovesPanel> {};

template <class Panel = RecordingUIPanel>
void RegisterUIPanel(const std::string& name) {
    // The name is captured by value because the builder runs later, when the string passed in may
    // be gone.
    engine::Prefabs::Register(name, [name](engine::Scene&, engine::GameObject* parent) {
        const UIPanelFrame frame = BuildUIPanelFrame(*parent, name, {400, 400});
        AddUIPanel<Panel>(frame);
        return frame.root;
    });
}

class UIManagerTest : public testing::Test {
  protected:
    // A type that is not registered, such as UIJackpot, is refused on opening, and one test
    // depends on that.
    void SetUp() override {
        RecordingUIPanel::calls.clear();
        RegisterUIPanel("UIStore");
        RegisterUIPanel("UIDailyLogin");
        RegisterUIPanel("UIPiggyBank");
        RegisterUIPanel<MovesPanel>("UIAddMovesAndBoosters");
        world.Boot();
    }
    UIManager& ui() { return world.ui(); }
    engine::GameObject& PanelObject(UIPanelType type) { return ui().GetPanel(type)->gameObject(); }
    void ShowPopup(const char* title) {
        UISuccessful::SetType(UISuccessfullType::Lives, title, "A life for you");
        ui().OpenPanel(UIPanelType::UISuccessful);
    }
    std::vector<std::string> Open() { return ui().OpenPanelNames(); }

    PanelTestWorld world;
};

}  // namespace

TEST_F(UIManagerTest, OpeningDimsBehindThePanelAndBringsItToTheFront) {
    // Created after the views root and so in front of it at first. The index check below then
    // shows that opening moved the root forward.
    engine::GameObject* front = world.canvas->CreateChild("Front");
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    EXPECT_TRUE(world.log.Contains("OpenPanel panelType UIDailyLogin"));
    engine::GameObject& panel = PanelObject(UIPanelType::UIDailyLogin);
    EXPECT_EQ(panel.parent(), world.viewsRoot);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(world.mask().activeSelf());
    // The mask sits directly below the panel, so it dims everything behind and leaves the panel
    // itself bright.
    EXPECT_EQ(world.mask().siblingIndex() + 1, panel.siblingIndex());
    EXPECT_GT(world.viewsRoot->siblingIndex(), front->siblingIndex());
    EXPECT_EQ(world.Plays("dailog_enter"), 1u);

    // At 0.15 s the fade is still under way, so only a loose range is checked. At 0.35 s it has
    // reached its end value.
    world.Run(0.15f);
    EXPECT_GT(world.maskAlpha(), 0.2f);
    EXPECT_LT(world.maskAlpha(), 0.7f);
    world.Run(0.2f);
    EXPECT_NEAR(world.maskAlpha(), UIManager::kMaskAlpha, 1e-4);
    EXPECT_EQ(ui().MaskImage()->color().r, 0);
}

TEST_F(UIManagerTest, ASecondRequestForAnOpenPanelChangesNothing) {
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    ShowPopup("First");
    // Lets the entries and the mask settle, so that everything recorded after the clearing comes
    // from the repeated requests alone.
    world.Run(0.5f);
    RecordingUIPanel::calls.clear();
    world.log.Clear();

    UISuccessful::title = "Second";
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    ui().OpenPanel(UIPanelType::UISuccessful);
    EXPECT_EQ(Open(), (std::vector<std::string>{"UIDailyLogin", "UISuccessful"}));
    EXPECT_TRUE(RecordingUIPanel::calls.empty());  // no pause, no entry
    EXPECT_EQ(
        std::count(world.log.Lines().begin(), world.log.Lines().end(), "OpenPanel panelType UISuccessful"),
        1);  // the ignored request is logged too
    auto* popup = static_cast<UISuccessful*>(ui().GetPanel(UIPanelType::UISuccessful));
    EXPECT_EQ(popup->textTitel->text(), "First");
    EXPECT_NEAR(world.maskAlpha(), 0.7f, 1e-4);

    // It still closes 2 s after its first entry.
    world.Run(1.45f);
    // 1.95 s after the popup's entry, and the next wait takes it to 2.05 s. Had the repeated
    // request at 0.5 s restarted the timer, the popup would stay until 2.5 s.
    EXPECT_EQ(Open().size(), 2u);
    world.Run(0.1f);
    EXPECT_EQ(Open(), (std::vector<std::string>{"UIDailyLogin"}));
}

// While a panel remains below, a close only moves the mask behind that panel and keeps its alpha.
// The close that empties the stack is the one that starts the fade-out.
TEST_F(UIManagerTest, ClosingUncoversThePanelBelowAndTheLastCloseFadesTheMaskOut) {
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    ui().OpenPanel(UIPanelType::UIPiggyBank);
    EXPECT_EQ(RecordingUIPanel::calls,
              (std::vector<std::string>{"UIDailyLogin.enter", "UIDailyLogin.pause", "UIPiggyBank.enter"}));
    world.Run(0.5f);
    ui().ClosePanel();
    EXPECT_EQ(RecordingUIPanel::calls.back(), "UIDailyLogin.resume");
    EXPECT_FALSE(PanelObject(UIPanelType::UIPiggyBank).activeSelf());
    // A closed panel goes to the bottom of its siblings, which shifts the indices of the others.
    // The mask's place is therefore compared with the panel's and not with a fixed number.
    EXPECT_EQ(PanelObject(UIPanelType::UIPiggyBank).siblingIndex(), 0);
    EXPECT_EQ(world.mask().siblingIndex() + 1, PanelObject(UIPanelType::UIDailyLogin).siblingIndex());
    EXPECT_NEAR(world.maskAlpha(), 0.7f, 1e-4);
    EXPECT_EQ(world.Plays("dailog_exit"), 1u);

    ui().ClosePanel();
    // The fade-out is still running at 0.25 s and over by 0.35 s. The mask object has to stay
    // active until then, or the fade would not be seen.
    world.Run(0.25f);
    EXPECT_TRUE(world.mask().activeSelf());
    EXPECT_GT(world.maskAlpha(), 0.0f);
    world.Run(0.1f);
    EXPECT_FALSE(world.mask().activeSelf());
    EXPECT_NEAR(world.maskAlpha(), 0, 1e-4);

    // On an empty stack only the fade-out runs.
    ui().ClosePanel();
    EXPECT_TRUE(Open().empty());
}

TEST_F(UIManagerTest, OpeningDuringTheMaskFadeOutStartsTheDimmingAgainFromClear) {
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    world.Run(0.5f);
    ui().ClosePanel();
    // Stops partway through the fade-out, with the mask still partly visible. Opening now must set
    // the alpha to 0 and also end that fade, which would otherwise switch the mask off under the
    // new panel; the check half a second later would catch it.
    world.Run(0.15f);
    ui().OpenPanel(UIPanelType::UIPiggyBank);
    EXPECT_EQ(world.maskAlpha(), 0);
    world.Run(0.5f);
    EXPECT_TRUE(world.mask().activeSelf());
    EXPECT_NEAR(world.maskAlpha(), 0.7f, 1e-4);
}

TEST_F(UIManagerTest, TheToastShowsWithoutTheMaskAndTheMaskComesBackBehindThePanelBelow) {
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    world.Run(0.5f);
    UITips::content = "Not enough coins";
    ui().OpenPanel(UIPanelType::UITips);
    EXPECT_FALSE(world.mask().activeSelf());
    EXPECT_EQ(Open(), (std::vector<std::string>{"UIDailyLogin", "UITips"}));

    // The toast closes itself at about 2 s, so the mask has been back for only about 0.1 s. It is
    // already at its full alpha, too soon for a fade from clear, so uncovering a panel restores
    // the dimming at once.
    world.Run(2.1f);
    EXPECT_EQ(Open(), (std::vector<std::string>{"UIDailyLogin"}));
    EXPECT_TRUE(world.mask().activeSelf());
    EXPECT_NEAR(world.maskAlpha(), 0.7f, 1e-4);
}

// Two rules meet here. The moves panel goes without the mask both when it opens and when it is
// uncovered; the toast goes without it only when it opens.
TEST_F(UIManagerTest, TheMovesPanelShowsWithoutTheMaskAlsoWhenUncovered) {
    ui().OpenPanel(UIPanelType::UIAddMovesAndBoosters);
    EXPECT_FALSE(world.mask().activeSelf());
    EXPECT_EQ(MovesPanel::Instance(), ui().GetPanel(UIPanelType::UIAddMovesAndBoosters));

    ui().OpenPanel(UIPanelType::UIDailyLogin);
    EXPECT_TRUE(world.mask().activeSelf());
    ui().ClosePanel();
    EXPECT_FALSE(world.mask().activeSelf());

    // A toast that becomes the top again gets the mask.
    ui().OpenPanel(UIPanelType::UITips);
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    ui().ClosePanel();
    EXPECT_EQ(Open().back(), "UITips");
    EXPECT_TRUE(world.mask().activeSelf());
}

// Close only starts the animation, and by the time that ends another panel may be on top. The end
// must therefore remove the panel it belongs to, wherever that is in the stack, and not simply pop
// the top.
TEST_F(UIManagerTest, AnExplicitCloseThatEndsUnderANewerPanelClosesThePanelItWasAskedFor) {
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    world.Run(0.5f);
    UIBasePanel* login = ui().GetPanel(UIPanelType::UIDailyLogin);
    login->Close();
    world.Step();
    // A newer panel opens while the login calendar's close animation still runs.
    ui().OpenPanel(UIPanelType::UIPiggyBank);
    world.Run(1);
    EXPECT_EQ(Open(), (std::vector<std::string>{"UIPiggyBank"}));
    EXPECT_TRUE(PanelObject(UIPanelType::UIPiggyBank).activeSelf());
    EXPECT_FALSE(PanelObject(UIPanelType::UIDailyLogin).activeSelf());
    EXPECT_TRUE(world.ui().Mask()->activeSelf());  // the newer panel keeps its dimming

    // The lower panel's close end called directly: the same, and the login calendar opens again later.
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    ui().OpenPanel(UIPanelType::UIStore);
    // The stack is UIPiggyBank, UIDailyLogin, UIStore here, so the panel that closes lies in the
    // middle and both its neighbours must stay.
    ui().GetPanel(UIPanelType::UIDailyLogin)->OnCloseAnimationFinshied();
    EXPECT_EQ(Open(), (std::vector<std::string>{"UIPiggyBank", "UIStore"}));
    EXPECT_TRUE(PanelObject(UIPanelType::UIStore).activeSelf());
    RecordingUIPanel::calls.clear();
    // The recorded entry proves that the panel had left the stack, since a request for one still
    // on it is ignored and makes no call.
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    EXPECT_EQ(RecordingUIPanel::calls.back(), "UIDailyLogin.enter");

    // ClosePanel itself still closes the top, whichever it is.
    ui().ClosePanel();
    EXPECT_EQ(Open(), (std::vector<std::string>{"UIPiggyBank", "UIStore"}));
}

TEST_F(UIManagerTest, TheCloseAnimationEndsInTheCloseAndATapHurriesIt) {
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    UIBasePanel* panel = ui().GetPanel(UIPanelType::UIDailyLogin);
    engine::Animator* animator = panel->animator.Get();
    ASSERT_NE(animator, nullptr);
    world.Run(0.5f);
    EXPECT_TRUE(animator->IsInState("idle"));

    world.audio->Clear();
    panel->OnCloseButtonTaped();
    EXPECT_EQ(world.Plays("button_taped"), 1u);
    // The animator changes state on a frame, so one step is needed before the close state can be
    // seen. The panel stays on the stack until that animation ends.
    world.Step();
    EXPECT_TRUE(animator->IsInState("close"));
    EXPECT_EQ(Open().size(), 1u);
    world.Run(0.3f);
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(panel->gameObject().activeSelf());

    // A tap during the open animation runs it six times as fast, until the panel shows again.
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    world.Step();
    world.Tap(panel->gameObject());
    EXPECT_EQ(animator->speed, AnimationFinishHandler::kHurriedSpeed);
    panel->Close();
    // At six times the speed the 0.25 s animation needs only about 0.042 s, which these two steps
    // cover.
    world.Step();
    world.Step();
    EXPECT_TRUE(Open().empty());  // 0.25 s of closing went by in two frames
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    // Opening puts the speed back to normal. Without that, one tap would hurry every later showing
    // of the panel.
    EXPECT_EQ(animator->speed, 1);
}

TEST_F(UIManagerTest, TheStoreSoundsItsOpeningOnEveryLookUp) {
    ui().OpenPanel(UIPanelType::UIStore);
    EXPECT_EQ(world.Plays("coins_shop_open"), 1u);
    ui().ClosePanel();
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    world.audio->Clear();
    ui().OpenPanel(UIPanelType::UIStore);
    // One request gives two plays here but gave one on the first opening, because the sound
    // belongs to looking the store up and not to its entry. Changing how often OpenPanel looks up
    // a panel changes these counts.
    EXPECT_EQ(world.Plays("coins_shop_open"), 2u);
}

// The request is logged first and then refused before the stack or the mask is touched, so a
// failed opening leaves no dimming with nothing in front of it.
TEST_F(UIManagerTest, APanelWithoutABuilderIsRefusedAndTheMaskLeftAlone) {
    ui().OpenPanel(UIPanelType::UIJackpot);
    EXPECT_TRUE(world.log.Contains("OpenPanel panelType UIJackpot"));
    EXPECT_TRUE(world.log.Contains("UIJackpot has no builder"));
    EXPECT_FALSE(world.mask().activeSelf());
    EXPECT_TRUE(Open().empty());
    EXPECT_EQ(ui().GetPanel(UIPanelType::UIJackpot), nullptr);
}

TEST_F(UIManagerTest, TheSettingsRequestGoesToTheFirstFrameworksSettingsPanel) {
    // UIManager logs this request and hands it to PanelManager, so its own stack and mask stay as
    // they are whether or not the settings panel can be built.
    ui().OpenPanel(UIPanelType::UISetting);
    EXPECT_TRUE(world.log.Contains("OpenPanel panelType UISetting"));
    EXPECT_TRUE(world.log.Contains("UISetting has neither"));  // that panel is not built yet
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(world.mask().activeSelf());

    engine::Prefabs::Register("UISetting", [](engine::Scene&, engine::GameObject* parent) {
        const PanelFrame frame = BuildPanelFrame(*parent, "UISetting", {400, 400});
        frame.root->AddComponent<PanelBase>();
        return frame.root;
    });
    // The same request now succeeds in a world that has already booted, because the builder is
    // looked up when the panel is asked for.
    ui().OpenPanel(UIPanelType::UISetting);
    EXPECT_EQ(world.panels().OpenPanelNames(), (std::vector<std::string>{"UISetting"}));
    EXPECT_TRUE(Open().empty());
}

TEST_F(UIManagerTest, TheMaskCheckHidesAMaskLeftShowingWithNothingUnderIt) {
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    // Both waits in this test are long enough for the mask check to run. The first run must leave
    // the mask alone and the second must hide it.
    world.Run(1.05f);
    EXPECT_TRUE(world.mask().activeSelf());  // a panel shows: the mask stays

    // The panel hidden by hand, the mask left on.
    PanelObject(UIPanelType::UIDailyLogin).SetActive(false);
    world.Run(1);
    EXPECT_FALSE(world.mask().activeSelf());
    EXPECT_TRUE(ui().HasPanelShowing());  // still open, with no mask
}

TEST_F(UIManagerTest, CleanUpForgetsThePanelsAndClosesThemAll) {
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    ui().OpenPanel(UIPanelType::UIPiggyBank);
    // False with two panels open, although the test above gets true with one, so the answer is not
    // a plain check for a stack that holds something.
    EXPECT_FALSE(ui().HasPanelShowing());
    ui().CleanUp();
    EXPECT_TRUE(Open().empty());
    // The builder is still registered, yet the result is null: GetPanel finds panels already built
    // and does not build one.
    EXPECT_EQ(ui().GetPanel(UIPanelType::UIDailyLogin), nullptr);
    EXPECT_FALSE(ui().HasPanelShowing());
}

TEST(UIPanelTypes, NamesRoundTrip) {
    // Goes through each value from 0 up to the count, so two types sharing one name would fail, as
    // the name can lead back to only one of them.
    for (int i = 0; i < kUIPanelTypeCount; ++i) {
        const auto type = static_cast<UIPanelType>(i);
        EXPECT_EQ(ParseUIPanelType(UIPanelTypeName(type)), type);
    }
    // Pins a few numbers, because a type inserted in the middle of the enum would shift those
    // after it while the round trip above still passed.
    EXPECT_EQ(static_cast<int>(UIPanelType::UITips), 13);
    EXPECT_EQ(static_cast<int>(UIPanelType::UISuccessful), 23);
    EXPECT_EQ(static_cast<int>(UIPanelType::UIAddMovesAndBoosters), 50);
    // Text that matches no type gives nullopt; the trailing space counts as part of the name.
    EXPECT_EQ(ParseUIPanelType("UIComplete "), std::nullopt);
}

// The end of the close animation normally takes the panel off the stack. With no animator that end
// would never come, so Close does the work itself, and the test steps no frame before checking.
TEST_F(UIManagerTest, APanelWithoutAnAnimatorClosesAtOnceOnItsClose) {
    engine::Prefabs::Register("UIBigAd", [](engine::Scene&, engine::GameObject* parent) {
        auto* root = engine::CreateUiObject(*parent, "UIBigAd");
        root->AddComponent<UIBasePanel>();
        return root;
    });
    ui().OpenPanel(UIPanelType::UIBigAd);
    ASSERT_EQ(Open(), (std::vector<std::string>{"UIBigAd"}));
    ui().GetPanel(UIPanelType::UIBigAd)->Close();
    EXPECT_TRUE(world.log.Contains("no animator"));
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(PanelObject(UIPanelType::UIBigAd).activeSelf());
}

TEST(UIManagerWithoutItsRoot, RefusesToOpenAndSaysWhy) {
    engine::log::Capture log;
    engine::Scene scene;
    // Drops the builders left by earlier tests and registers the shared popups again. The toast
    // then has a builder, and the views root is the one thing that is absent.
    engine::Prefabs::Clear();
    RegisterSharedPopupPrefabs();
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
    UIManager::Instance().ClosePanel();
    EXPECT_TRUE(log.Contains("no \"UIPanelViews\""));
    EXPECT_TRUE(UIManager::Instance().OpenPanelNames().empty());
    EXPECT_EQ(UIManager::Instance().GetPanel(UIPanelType::UITips), nullptr);
}

TEST(UIGuidePanel, ShowsItsLineWhenItOpens) {
    panels_test::PanelTestWorld world;
    engine::GameObject* root = world.canvas->CreateChild("UIGuide");
    auto* guide = root->AddComponent<UIGuide>();
    auto* base = root->AddComponent<UIBase>();
    guide->textContent = root->CreateChild("Text")->AddComponent<engine::Text>();
    world.Boot();
    // The line is a static that OnEnter puts into the text, so it is set beforehand. It is cleared
    // at the end to keep it out of other tests.
    UIGuide::contentString = "Tap two cards of the same rank";
    guide->OnEnter();
    EXPECT_EQ(guide->textContent->text(), "Tap two cards of the same rank");
    EXPECT_TRUE(root->activeSelf());
    base->Init();  // does nothing of its own
    UIGuide::contentString.clear();
}

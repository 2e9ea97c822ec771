/*
 * Drives the timed popup and the toast through UIManager and checks what they show and when they
 * close. A test sets the static parameters, opens the panel and then advances the world's clock by
 * hand, which lets it look just before and just after the two-second limit. A plain login panel
 * plays the other panel, the one that covers a popup or takes its place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "foundation/panels/panel_prefabs.h"
#include "foundation/panels/ui_manager.h"
#include "foundation/panels/ui_successful.h"
#include "foundation/panels/ui_tips.h"
#include "tests/foundation/panels/panel_test_world.h"

namespace {

using panels_test::PanelTestWorld;

class SharedPopupsTest : public testing::Test {
  protected:
    void SetUp() override {
        // This panel stays open until it is closed, so a popup timer that closed whatever was on
        // top would be seen to remove it.
        engine::Prefabs::Register("UIDailyLogin", [](engine::Scene&, engine::GameObject* parent) {
            const UIPanelFrame frame = BuildUIPanelFrame(*parent, "UIDailyLogin", {500, 700});
            AddUIPanel<UIBasePanel>(frame);
            return frame.root;
        });
        world.Boot();
    }
    UIManager& ui() { return world.ui(); }
    // GetPanel gives null for a panel it does not hold, and nothing checks that here, so the popup
    // has to be opened first.
    UISuccessful& Popup() { return *static_cast<UISuccessful*>(ui().GetPanel(UIPanelType::UISuccessful)); }
    UITips& Toast() { return *static_cast<UITips*>(ui().GetPanel(UIPanelType::UITips)); }
    // The parameters are statics read as the popup opens, so they are set before OpenPanel.
    // Setting them while it is open changes nothing on screen.
    void ShowPopup(UISuccessfullType type, std::string title, std::string content) {
        UISuccessful::type = type;
        UISuccessful::title = std::move(title);
        UISuccessful::content = std::move(content);
        ui().OpenPanel(UIPanelType::UISuccessful);
    }
    void ShowToast(std::string text) {
        UITips::content = std::move(text);
        ui().OpenPanel(UIPanelType::UITips);
    }
    // Names come in the order of ojbContents. More than one entry would mean a picture was left on
    // from an earlier showing.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& picture : Popup().ojbContents)
            if (picture->activeSelf()) names.push_back(picture->name());
        return names;
    }
    std::vector<std::string> Open() { return ui().OpenPanelNames(); }

    PanelTestWorld world;
};

}  // namespace

TEST_F(SharedPopupsTest, ThePopupShowsItsTitleTextAndOnePictureAndClosesAfterTwoSeconds) {
    ShowPopup(UISuccessfullType::Fireworks, "Well done", "Fireworks x2");
    UISuccessful& popup = Popup();
    EXPECT_EQ(popup.textTitel->text(), "Well done");
    EXPECT_EQ(popup.textBottom->text(), "Fireworks x2");
    ASSERT_EQ(popup.ojbContents.size(), static_cast<std::size_t>(kUISuccessfullTypeCount));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Fireworks"}));
    EXPECT_EQ(world.Plays("successful"), 1u);
    EXPECT_TRUE(popup.objEnterParticle->activeSelf());
    EXPECT_TRUE(popup.objEnterParticle->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(world.mask().activeSelf());

    // The close is pinned between 1.95 s and 2.05 s after the opening.
    world.Run(1.95f);
    EXPECT_EQ(Open(), (std::vector<std::string>{"UISuccessful"}));
    world.Run(0.1f);
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(popup.gameObject().activeSelf());
    // The mask outlives the popup by its fade-out, which has ended within this wait.
    world.Run(0.35f);
    EXPECT_FALSE(world.mask().activeSelf());

    // Reopened with other parameters, it shows them.
    ShowPopup(UISuccessfullType::JokerUndo, "Gift", "Joker and undo");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"JokerUndo"}));
    EXPECT_EQ(popup.textTitel->text(), "Gift");
}

TEST_F(SharedPopupsTest, APictureIndexWithoutAPictureShowsNone) {
    ShowPopup(UISuccessfullType::Coins, "", "");
    EXPECT_EQ(Popup().textTitel->text(), "");
    // Valid indices run from 0 to the count minus one, so these two calls try the first index past
    // the end and the first below the start. Both must also switch off the coins picture of the
    // opening.
    Popup().ShowContent(kUISuccessfullTypeCount);
    EXPECT_TRUE(Shown().empty());
    Popup().ShowContent(-1);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(SharedPopupsTest, TheToastKeepsTheTextItOpenedWithAndClosesAfterTwoSeconds) {
    ShowToast("Level 12 unlocks this");
    // Neither the changed static nor the second request may reach the open toast, because the text
    // is taken once, on entry.
    UITips::content = "Something else";
    ShowToast("And another");
    EXPECT_EQ(Toast().textContent->text(), "Level 12 unlocks this");
    EXPECT_FALSE(world.mask().activeSelf());
    world.Run(1.95f);
    EXPECT_EQ(Open(), (std::vector<std::string>{"UITips"}));
    world.Run(0.1f);
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(Toast().gameObject().activeSelf());
}

TEST_F(SharedPopupsTest, ATimerThatEndsUnderAnotherPanelClosesOnlyItsOwnPanel) {
    for (const auto own : {UIPanelType::UISuccessful, UIPanelType::UITips}) {
        if (own == UIPanelType::UISuccessful)
            ShowPopup(UISuccessfullType::Coins, "Coins", "+100");
        else
            ShowToast("Saved");
        // Timeline of each round: opened at 0 s, covered by the login panel at 1 s, mask sampled
        // at 1.5 s, timer due at 2 s, result checked at 2.1 s.
        world.Run(1);
        ui().OpenPanel(UIPanelType::UIDailyLogin);
        world.Run(0.5f);
        // By now the mask has settled, so the exact comparison below holds unless the lower
        // panel's close touches the mask.
        const bool maskShown = world.mask().activeSelf();
        const float maskAlpha = world.maskAlpha();

        world.Run(0.6f);  // the timer ends
        EXPECT_EQ(Open(), (std::vector<std::string>{"UIDailyLogin"})) << UIPanelTypeName(own);
        EXPECT_TRUE(ui().GetPanel(UIPanelType::UIDailyLogin)->gameObject().activeSelf());
        EXPECT_FALSE(ui().GetPanel(own)->gameObject().activeSelf());
        EXPECT_EQ(world.mask().activeSelf(), maskShown);
        EXPECT_EQ(world.maskAlpha(), maskAlpha);

        ui().ClosePanel();
        world.Run(0.5f);
        EXPECT_TRUE(Open().empty());
    }
    // Nothing was left behind on the stack: the next popup and toast show.
    ShowPopup(UISuccessfullType::Lives, "Lives", "+1");
    ShowToast("Hello");
    EXPECT_EQ(Open(), (std::vector<std::string>{"UISuccessful", "UITips"}));
    EXPECT_EQ(Popup().textTitel->text(), "Lives");
}

TEST_F(SharedPopupsTest, ATimerOfAPopupNoLongerOpenDoesNothing) {
    ShowPopup(UISuccessfullType::Coins, "Coins", "+100");
    world.Run(0.5f);
    ui().ClosePanel();  // popped by an explicit close
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    // Ends 2.5 s after the popup opened, well past its timer. The login panel would be gone if
    // that timer still closed anything.
    world.Run(2);
    EXPECT_EQ(Open(), (std::vector<std::string>{"UIDailyLogin"}));
}

TEST_F(SharedPopupsTest, APopupShownAgainGetsItsFullTwoSeconds) {
    ShowPopup(UISuccessfullType::Coins, "Coins", "+100");
    world.Run(0.5f);
    ui().ClosePanel();
    world.Run(0.5f);
    ShowPopup(UISuccessfullType::Coins, "Coins", "+200");
    // The first showing began at 0 s and the second at 1 s. This wait ends at 2.9 s, beyond the
    // first timer's 2 s but short of the second's 3 s; the next one ends at 3.1 s.
    world.Run(1.9f);  // past the first showing's timer
    EXPECT_EQ(Open(), (std::vector<std::string>{"UISuccessful"}));
    world.Run(0.2f);
    EXPECT_TRUE(Open().empty());
}

TEST_F(SharedPopupsTest, TheCloseRoutineEndsAtTheFirstCheckAfterTheExitTapOrAfterTwoSeconds) {
    ShowPopup(UISuccessfullType::Coins, "Coins", "+100");
    UISuccessful& popup = Popup();
    popup.CancelInvoke();  // the routine alone closes it here
    popup.StartCoroutine(popup.ClosePanel());
    world.Run(0.3f);
    popup.OnButtonShouldExitTaped();
    // The tap only asks for the exit. The routine sees it at its next check, so the popup is still
    // open here and gone within 0.1 s.
    EXPECT_EQ(Open().size(), 1u);
    world.Run(0.1f);
    EXPECT_TRUE(Open().empty());

    // Cleared so that the exit asked for above cannot end the second run early, which leaves the
    // two-second limit as the only way out.
    popup.bExit = false;
    ShowPopup(UISuccessfullType::Coins, "Coins", "+100");
    popup.CancelInvoke();
    popup.StartCoroutine(popup.ClosePanel());
    world.Run(1.95f);
    EXPECT_EQ(Open().size(), 1u);
    world.Run(0.1f);
    EXPECT_TRUE(Open().empty());
}

// The pyramid play screen's display in the headless world: the star bar against the target, the reached
// mark and the score's digits, stars recorded only by a won level, the streak counter with its praise
// words and celebration, the goal panel, the level number, the entry slide, and the seed counter with its
// doubling video and the seeds panel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/recording_backend.h"
#include "engine/core/scene.h"
#include "engine/host/recording_host.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/remote/layout_download.h"
#include "foundation/scene/scene_mngr.h"
#include "foundation/widgets/widget_art.h"
#include "levelscene/menu/menu_button.h"
#include "localisation/multi_language.h"
#include "match/results/panel_quit_level.h"
#include "match/results/ui_complete.h"
#include "pyramid/bonus/ui_boss_card_count.h"
#include "pyramid/bonus/ui_card_bonus.h"
#include "pyramid/display/combo_counter.h"
#include "pyramid/display/game_ui_manager.h"
#include "pyramid/display/goal_widgets.h"
#include "pyramid/display/seed_count.h"
#include "pyramid/display/star_slider.h"
#include "pyramid/display/undo_button.h"
#include "pyramid/game_manager.h"
#include "pyramid/panels/panel_fail.h"
#include "pyramid/panels/pyramid_end_links.h"
#include "pyramid/save_area.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"
#include "tests/support/pyramid_harness.h"
#include "tools/pyramidgen/design.h"

namespace {

using pyramid::GameUIManager;
using pyramid::UI_StarSlider;
using testing_support::HeadlessWorld;
using testing_support::PyramidHarness;

TEST(PyramidStars, TheFillDecidesTheStarsInFloats) {
    struct Case {
        int target, score, stars;
    };
    for (const Case c : {Case{1000, 999, 0}, Case{1000, 1000, 1}, Case{1000, 1800, 2}, Case{1000, 2600, 3},
                         Case{2600, 2600, 0}, Case{2600, 2601, 1}, Case{1000, 0, 0}})
        EXPECT_EQ(UI_StarSlider::StarsFor(UI_StarSlider::Fill(c.score, c.target)), c.stars)
            << c.target << " " << c.score;
    EXPECT_GE(UI_StarSlider::Fill(3334, 1000), 1.0f);
    EXPECT_EQ(pyramid::UI_Combo::WordFor(15), "brilliant");
    EXPECT_EQ(pyramid::UI_Combo::WordFor(45), "genius");
    EXPECT_EQ(pyramid::UI_Combo::WordFor(50), "");
    EXPECT_EQ(pyramid::UI_Combo::WordFor(12), "");
}

class PyramidDisplay : public testing_support::PyramidFlowTest {
  protected:
    void Enter(int level) { ASSERT_TRUE(pyramid.Enter(level, pyramidgen::DealSeed(level))); }
    GameUIManager& ui() { return *GameUIManager::instance(); }
    engine::GameObject* Part(const char* object, const char* child) {
        engine::GameObject* o = world.Find(object);
        return o ? o->FindChild(child) : nullptr;
    }
    std::string TextOf(const char* object, const char* child = "Text") {
        engine::GameObject* o = child ? Part(object, child) : world.Find(object);
        return o ? o->GetComponent<engine::Text>()->text() : "<none>";
    }
    bool Lit(int star) { return Part("StarBar", ("Star" + std::to_string(star)).c_str())->activeSelf(); }
    int Played(const std::string& clip) {
        const auto& events = world.audio().Events();
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.clip == clip; }));
    }
};

TEST_F(PyramidDisplay, TheScoreFillsTheStarBarAndOnlyAWonLevelRecordsTheStars) {
    Enter(170);
    GameManager& game = pyramid.controller();
    const int target = game.board().targetScore();
    EXPECT_EQ(TextOf("Score", nullptr), "00000");
    EXPECT_EQ(TextOf("Target", nullptr), std::to_string(target));
    EXPECT_FALSE(Part("GoalPanel", "TargetMark")->activeSelf());
    ui().ChangeScore(target);
    EXPECT_EQ(game.currentStarCount, 1);  // at once
    EXPECT_TRUE(Part("GoalPanel", "TargetMark")->activeSelf());
    world.Advance(0.7);
    EXPECT_TRUE(Lit(1));
    EXPECT_FALSE(Lit(2));
    // Three times the target: the fill runs on in 0.6 s and lights the other two in turn.
    ui().ChangeScore(target * 3);
    EXPECT_EQ(game.currentStarCount, 3);
    world.Advance(0.7);
    EXPECT_TRUE(Lit(2) && Lit(3));
    world.Advance(1.2);
    EXPECT_TRUE(Part("StarBar", "StarEffect3")->activeSelf());
    // A score taken back hides what it no longer reaches.
    ui().ChangeScore(target - 1);
    world.Advance(0.7);
    EXPECT_FALSE(Lit(1));
    EXPECT_FALSE(Part("GoalPanel", "TargetMark")->activeSelf());
    EXPECT_EQ(game.currentStarCount, 0);
    // Stars seen during play are not recorded, and nothing opens, when the level is then lost.
    LevelDataManager& levels = LevelDataManager::Instance();
    ui().ChangeScore(target * 3);
    world.Advance(2);
    const int open = levels.OpenLevelsCount();
    game.Fail();
    world.Advance(1);
    EXPECT_EQ(levels.GetLevelStarCount(170), 0);
    EXPECT_EQ(levels.OpenLevelsCount(), open);
    ui().ChangeScore(1250);
    EXPECT_EQ(TextOf("Score", nullptr), "01250");
}

TEST_F(PyramidDisplay, TheStreakCounterSlidesInPraisesAndCelebrates) {
    Enter(170);
    pyramid::UI_Combo& combo = *ui().combo.Get();
    engine::GameObject& counter = *combo.comboGo.Get();
    combo.ShowCombo(2, true);
    EXPECT_FALSE(counter.activeSelf());
    combo.ShowCombo(3, true);
    EXPECT_TRUE(counter.activeSelf());
    world.Advance(0.6);
    EXPECT_EQ(engine::RectTransform::Of(counter).anchoredPosition().x, pyramid::UI_Combo::showPos.x);
    EXPECT_FALSE(combo.fireGo[0].Get()->activeSelf());
    // Five in play is past taking back; five restored by an undo is not.
    pyramid.Draw();
    ASSERT_TRUE(pyramid.controller().board().CanUnDo());
    combo.ShowCombo(5, false);
    EXPECT_TRUE(pyramid.controller().board().CanUnDo());
    combo.ShowCombo(5, true);
    EXPECT_FALSE(pyramid.controller().board().CanUnDo());
    EXPECT_TRUE(combo.fireGo[0].Get()->activeSelf());

    combo.ShowCombo(15, true);
    EXPECT_EQ(combo.shownWord(), "brilliant");
    EXPECT_EQ(TextOf("ComboWords"), "Brilliant!");
    EXPECT_EQ(Played("good2"), 1);
    EXPECT_FALSE(combo.effect[0].Get()->activeSelf());
    world.Advance(1.5);
    EXPECT_EQ(combo.shownWord(), "");
    combo.ShowCombo(20, true);
    EXPECT_TRUE(combo.effect[0].Get()->activeSelf());
    world.Advance(4.1);
    EXPECT_FALSE(combo.effect[0].Get()->activeSelf());
    combo.ShowCombo(50, true);
    EXPECT_EQ(combo.shownWord(), "");
    EXPECT_EQ(Played("good9"), 0);
    // A streak of 100 or more shows 99.
    combo.ShowCombo(123, false);
    const auto digits = WidgetArt::Digits();
    EXPECT_EQ(combo.numImage[0].Get()->sprite(), digits[9]);
    EXPECT_EQ(combo.numImage[1].Get()->sprite(), digits[9]);
    combo.ShowCombo(0, false);
    EXPECT_FALSE(counter.activeSelf());
}

TEST_F(PyramidDisplay, TheGoalPanelShowsTheLevelsGoalsAndMarksThoseMet) {
    Enter(170);  // gold cards and a combo goal, no blue cards
    const pyramid::Board& board = pyramid.controller().board();
    EXPECT_FALSE(Part("GoalGrid", "BlueGoal")->activeSelf());
    EXPECT_TRUE(Part("GoalGrid", "ComboGoal")->activeSelf());
    EXPECT_TRUE(Part("GoalGrid", "GoldGoal")->activeSelf());
    EXPECT_EQ(TextOf("GoldGoal", "Count"), "X" + std::to_string(board.targetCard()));
    EXPECT_EQ(TextOf("ComboGoal", "Count"), "0/" + std::to_string(board.targetCombo()));
    EXPECT_FALSE(Part("GoldGoal", "Mark")->activeSelf());
    // The backdrop stays 30 wider than the two goals shown.
    world.Advance(0.1);
    EXPECT_EQ(engine::RectTransform::Of(*world.Find("GoalBackground")).sizeDelta().x, 2 * 110 + 30);
    // The level number is kept for the developer's switch and hidden otherwise.
    EXPECT_FALSE(Part("PyramidPlay", "LevelText")->activeSelf());
    EXPECT_EQ(Part("PyramidPlay", "LevelText")->FindChild("Text")->GetComponent<engine::Text>()->text(),
              "170");
    EXPECT_EQ(TextOf("HandCount"), std::to_string(board.handCardList().size()));
    pyramid.Draw();
    EXPECT_EQ(TextOf("HandCount"), std::to_string(board.handCardList().size()));
}

TEST_F(PyramidDisplay, TheScreensPartsSlideInEachTimeItShows) {
    Enter(170);
    engine::GameObject& screen = *world.Find("PyramidPlay");
    engine::GameObject& goals = *world.Find("GoalPanel");
    const float home = engine::RectTransform::Of(goals).anchoredPosition().x;
    screen.SetActive(false);
    screen.SetActive(true);
    world.Advance(0.1);
    EXPECT_FALSE(goals.activeSelf());
    world.Advance(0.3);
    EXPECT_TRUE(goals.activeSelf());
    EXPECT_GT(engine::RectTransform::Of(goals).anchoredPosition().x, home + 100);
    world.Advance(1.2);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(goals).anchoredPosition().x, home);
    EXPECT_TRUE(world.Find("ToolBar")->activeSelf());
}

TEST_F(PyramidDisplay, SeedsCountDoubleAfterTheVideoAndTheSeedsPanelShowsAVideosSeeds) {
    Enter(5);
    pyramid::UI_SeedCount& seeds = *ui().seedCount.Get();
    pyramid::DoubleSeed& offer = *pyramid::DoubleSeed::Instance();
    seeds.seedCount = 10;
    seeds.ChangeSeed(3);
    EXPECT_EQ(seeds.seedCount, 13);
    EXPECT_EQ(seeds.earnedPoint, 13);
    EXPECT_EQ(TextOf("SeedCount"), "13");
    const int pulses = seeds.pulses();
    seeds.ShowSeed(0);
    EXPECT_EQ(seeds.pulses(), pulses);
    EXPECT_EQ(TextOf("SeedCount"), "0");

    // The offer: a ready video and more than 5 open levels.
    world.host().Inject("NotifyVideoReady", "1");
    world.Advance(0.1);
    EXPECT_FALSE(offer.slot.Get()->activeSelf());  // 5 open levels
    LevelDataManager::Instance().SetOpenLevelsCount(6);
    offer.Refresh();
    EXPECT_TRUE(offer.slot.Get()->activeSelf());
    offer.Button();
    world.host().Inject("NotifyVideoWatched", "");
    world.Advance(0.2);
    EXPECT_TRUE(pyramid::UI_SeedCount::VideoDouble());
    EXPECT_FALSE(offer.slot.Get()->activeSelf());
    EXPECT_TRUE(offer.objWatched.Get()->activeSelf());
    seeds.seedCount = 10;
    seeds.ChangeSeed(3);
    EXPECT_EQ(seeds.seedCount, 16);

    // The seeds panel shows the number its opener gives it (the won panel's seeds video).
    pyramid::PanelGetSeed::seedCount = 40;
    PanelManager::instance()->EnterPanel(PanelType::GetSeed);
    world.Advance(0.5);
    const auto open = PanelManager::instance()->OpenPanelNames();
    ASSERT_NE(std::find(open.begin(), open.end(), "GetSeed"), open.end());
    EXPECT_EQ(world.Find("GetSeed")->GetComponent<pyramid::PanelGetSeed>()->seedCountText.Get()->text(),
              "x40");
    world.TapObject("ButtonAwesome");
    world.Advance(1);
    EXPECT_TRUE(PanelManager::instance()->OpenPanelNames().empty());
    // The settings panel's closing starts the counter's timer; the pause button stops it.
    EXPECT_FALSE(seeds.timerRunning());
    PanelManager::instance()->EnterPanel(PanelType::UISetting);
    world.Advance(0.5);
    ASSERT_FALSE(PanelManager::instance()->OpenPanelNames().empty());
    PanelManager::instance()->ExitPanel();
    world.Advance(0.5);
    EXPECT_TRUE(seeds.timerRunning());
    world.scene().FindComponent<MenuButton>(true)->ButtonPause();
    EXPECT_FALSE(seeds.timerRunning());
    PanelManager::instance()->OnLoadScene();
    // A new level starts with the flag off.
    pyramid.controller().ResetData();
    EXPECT_FALSE(pyramid::UI_SeedCount::VideoDouble());
}

TEST_F(PyramidDisplay, TheRegistryReachesEveryWidgetAndTheUndoButtonShowsItsCountOrPrice) {
    Enter(5);
    // Each registry slot is the widget the screen shows.
    EXPECT_EQ(ui().saveArea.Get(), pyramid.controller().saveArea());
    EXPECT_EQ(ui().cardBonus.Get(), pyramid::UI_CardBonus::Instance());
    ASSERT_NE(ui().bossCardCount.Get(), nullptr);
    pyramid::UI_UnDoButton* undo = ui().unDoButton.Get();
    ASSERT_NE(undo, nullptr);
    const auto undoText = [&](const char* part) {
        return Part("ButtonUndo", part)->FindChild("Text")->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(&undo->gameObject(), world.Find("ButtonUndo"));
    // Boss jokers and the meter are reached through the registry's forwarders.
    ui().ShowBossCardCount(0);
    EXPECT_EQ(ui().bossCardCount.Get()->addJoker.Get()->activeSelf(), !DataManager::IsToolLocked(0));
    ui().ShowBossCardCount(static_cast<int>(pyramid.controller().board().bossCardList().size()));

    // Nothing to take back yet: the price shows (no undo stored), the button is grey.
    DataManager::ChangeUnDoCount(-DataManager::GetUnDoCount());
    undo->ShowCount();
    EXPECT_FALSE(undo->opened());
    EXPECT_TRUE(Part("ButtonUndo", "Price")->activeSelf());
    EXPECT_FALSE(Part("ButtonUndo", "Count")->activeSelf());
    EXPECT_EQ(undoText("Price"), "60");
    const int meter = pyramid::UI_CardBonus::Instance()->currentValue;
    pyramid.Draw();
    EXPECT_TRUE(undo->opened());
    // A paid undo raises the price, and greys the button once the history is empty.
    DataManager::ChangeGoldCount(100 - DataManager::GetGoldCount());
    pyramid.TapUndo();
    EXPECT_EQ(DataManager::GetGoldCount(), 40);
    EXPECT_EQ(undoText("Price"), "90");
    EXPECT_FALSE(undo->opened());
    EXPECT_EQ(pyramid::UI_CardBonus::Instance()->currentValue, meter);
    // Stored undos show as a count and are used first.
    DataManager::ChangeUnDoCount(2 - DataManager::GetUnDoCount());
    pyramid.Draw();
    EXPECT_TRUE(Part("ButtonUndo", "Count")->activeSelf());
    EXPECT_FALSE(Part("ButtonUndo", "Price")->activeSelf());
    EXPECT_EQ(undoText("Count"), "2");
    pyramid.TapUndo();
    EXPECT_EQ(DataManager::GetUnDoCount(), 1);
    EXPECT_EQ(DataManager::GetGoldCount(), 40);
    EXPECT_EQ(undoText("Count"), "1");
}

TEST_F(PyramidDisplay, TheEndPanelsReadTheSeedCounter) {
    Enter(3);
    pyramid::UI_SeedCount& seeds = *ui().seedCount.Get();
    seeds.ChangeSeed(7);
    ASSERT_TRUE(PyramidEndLinks::earnedSeeds);
    EXPECT_EQ(PyramidEndLinks::earnedSeeds(), 7);
    // The won panel's seeds video pays what it shows; the seeds panel shows the counter's number.
    PyramidEndLinks::setSeedCount(40);
    EXPECT_EQ(seeds.seedCount, 40);
    EXPECT_EQ(pyramid::PanelGetSeed::seedCount, 40);
    PyramidEndLinks::setSeedCount(7);

    // The lost panel counts up to the seeds earned in this play.
    PanelManager::instance()->EnterPanel(PanelType::QuitLevel);
    world.Step();
    dynamic_cast<PanelQuitLevel*>(PanelManager::instance()->GetPanel(PanelType::QuitLevel))->OK();
    world.Advance(1);
    ASSERT_NE(world.Find("PanelFail"), nullptr);
    world.Advance(2.5);
    EXPECT_EQ(world.Find("PanelFail")->GetComponent<PanelFail>()->seedText.Get()->text(), "+7");
}

TEST_F(PyramidDisplay, ThePlayScreenWithItsToolBarLooksFinished) {
    Enter(170);
    for (int t = 0; t < 7; ++t)
        DataManager::ChangeToolCount(t, t % 3);
    UIComplete::SetToolSlotLimited(2);
    DataManager::OnToolChange();
    pyramid.TapTool(4);
    pyramid.WaitForTools();
    for (int i = 0; i < 3; ++i)
        pyramid.Draw(0.4);
    ui().ChangeScore(pyramid.controller().board().targetScore() * 2);
    ui().ShowCurrentCombo(15, true);
    world.Advance(0.8);
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / ("pyramid_toolbar_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(world.Screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

TEST_F(PyramidDisplay, TheScreensLabelsThePraiseAndTheSaveSlotPanelSpeakThePlayersLanguage) {
    ASSERT_TRUE(world.EnterLevelScene());
    engine::PlayerPrefs::SetString("Language", "German");
    ASSERT_TRUE(pyramid.Open(28, pyramidgen::DealSeed(28)));
    GameManager& game = pyramid.controller();
    for (int i = 0; i < 150 && !game.started(); ++i)
        world.Advance(0.1);
    world.Advance(0.5);
    ASSERT_TRUE(pyramid.SaveSlotLocked());
    pyramid.TapSaveSlot(0.6);
    ASSERT_TRUE(pyramid.PanelOpen("SaveArea"));
    pyramid::UI_Combo& combo = *ui().combo.Get();
    // Each streak has its own word; the one-word animation names stay the English keys.
    const std::pair<int, const char*> praise[] = {
        {10, "Schlau!"}, {15, "Brillant!"}, {30, "Großartig!"}, {45, "Genial!"}};
    for (const auto& [streak, word] : praise) {
        combo.ShowCombo(streak, true);
        EXPECT_EQ(TextOf("ComboWords"), word) << streak;
    }
    EXPECT_EQ(combo.shownWord(), "genius");
    // This level has no combo goal: its slot, shown, speaks the language chosen while it was hidden.
    ui().cardTarget.Get()->slot[1].Get()->SetActive(true);
    world.Advance(0.1);
    struct Label {
        engine::GameObject* root;
        const char *path, *german, *french;
    };
    engine::GameObject* panel = world.Find("SaveArea");
    ASSERT_NE(panel, nullptr);
    const Label labels[] = {
        {ui().cardTarget.Get()->slot[1].Get(), "Label", "Kombo", "Série"},
        {world.Find("GoalPanel"), "TargetLabel", "Ziel", "Objectif"},
        {combo.comboGo.Get(), "Label", "Kombo", "Série"},
        {panel, "Panel/Ribbon/Title", "Ablagefach", "Réserve"},
        {panel, "Panel/Text", "Lege in diesem Level eine Karte neben dem Ablagestapel ab.",
         "Mets une carte de côté près de la défausse pour ce niveau."},
        {panel, "Panel/ButtonVideo/Text", "Gratis", "Gratuit"},
    };
    const auto text = [](const Label& l) {
        engine::GameObject* o = l.root ? l.root->FindPath(l.path) : nullptr;
        return o ? o->GetComponent<engine::Text>()->text() : "<none>";
    };
    for (const Label& l : labels)
        EXPECT_EQ(text(l), l.german) << l.path;

    // A language chosen later fills the fixed labels again.
    engine::PlayerPrefs::SetString("Language", "French");
    MultiLanguage::languageChangeAction();
    for (const Label& l : labels)
        EXPECT_EQ(text(l), l.french) << l.path;
    combo.ShowCombo(20, true);
    EXPECT_EQ(TextOf("ComboWords"), "Impressionnant !");
    ui().cardTarget.Get()->slot[1].Get()->SetActive(false);
    world.Advance(0.4);
    const std::filesystem::path shot = std::filesystem::temp_directory_path() /
                                       ("pyramid_labels_french_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(world.Screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

}  // namespace

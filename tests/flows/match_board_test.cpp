// A match level played through the real scene: started straight from the boot by start_level, dealt
// from a packed level of the test's own, tapped to a win and to the lost position, a level that cannot
// be read, and the developer keys.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/host/recording_host.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/ciphers/data_util.h"
#include "foundation/data/level_data_manager.h"
#include "match/board/corvane.h"
#include "match/boosters/data_manager_corvane.h"
#include "match/card_controller.h"
#include "match/game_manager_corvane.h"
#include "match/level_data_cv.h"
#include "match/score/corvane_score.h"
#include "store/system_porting.h"
#include "tests/flows/packed_level_root.h"
#include "tests/support/headless_world.h"

namespace {

namespace fs = std::filesystem;

// Four table cards side by side (all uncovered), then the stock.
std::string LevelText(int stock) {
    // Each card row has seven fields, and a row of zeros stands before and after the four card
    // rows.
    std::string rows = "0,0,0,0,0,0,0,";
    // The fifth field steps by 140, giving 150, 290, 430 and 570, so no card covers its neighbour.
    for (int i = 0; i < 4; ++i)
        rows += "1,0,0,741," + std::to_string(150 + 140 * i) + ",0,0,";
    rows += "0,0,0,0,0,0,0,";
    // PreData is the table and the stock together: a stock of 7 gives 11, which must equal the
    // count of numbers in the level's deal line.
    return "<?xml version=\"1.0\"?>\n<Root>\n<LevelData>" + rows +
           "</LevelData>\n<StageData>0,0,0,0,0,0,0,0,0,100,200,300,0,0</StageData>\n"
           "<GenData>0,1,1,0,1,1,1,1,1,1,1,1,1,0,0,0,0,0</GenData>\n<PreData>" +
           std::to_string(4 + stock) + "</PreData>\n</Root>\n";
}

// Writes three levels before each test, one per outcome: a win, a loss and a failed read. Deal
// numbers 13 apart share a rank, so 7 and 20 are both sevens.
class MatchBoardFlow : public flows_support::PackedLevelFlow {
  protected:
    void SetUp() override {
        PackedLevelFlow::SetUp();
        // Level 1 pairs up: 7 7 9 9 on the table, seven more in the stock.
        Pack(1, LevelText(7), flows_support::DealLine({7, 20, 9, 22, 2, 3, 5, 15, 16, 18, 30}));
        // Level 2 has no pair at all: 9 4 6 8 on the table, seven others in the stock.
        Pack(2, LevelText(7), flows_support::DealLine({9, 4, 6, 8, 2, 3, 5, 7, 10, 11, 12}));
        // Level 3 cannot be read.
        Write(LevelDataCV::LevelResourceName(3) + ".xml", "not a level");
    }

    // Searches the whole log, so a line written at any earlier point in the test counts too.
    bool Logged(const std::string& text) const {
        const auto& lines = world.log().Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    // The codes are held in a local so that begin and end come from one container.
    bool HostGot(int code) {
        const auto codes = world.host().codes();
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }
};

TEST_F(MatchBoardFlow, ALevelStartedFromTheBootIsTappedToAWin) {
    Corvane& board = StartAt(1);
    ASSERT_TRUE(world.Find("objGame"));
    ASSERT_EQ(board.tableCards.size(), 4u);
    ASSERT_TRUE(board.CanGameResponse());
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 1);
    EXPECT_TRUE(HostGot(SystemPorting::kEnterStageBase + 1));
    int arrived = 0, done = 0;
    engine::Connection c1 = board.onWinCardArrived.Connect([&] { ++arrived; });
    engine::Connection c2 = board.onWinAnimationDone.Connect([&] { ++done; });

    // A copy, so the indexes below keep naming the same four cards whatever the board does to its
    // own list as pairs match.
    const std::vector<CardController*> table = board.tableCards;
    Tap(*table[0]);
    Tap(*table[1]);
    world.Advance(1.0);
    Tap(*table[2]);
    Tap(*table[3]);
    EXPECT_TRUE(board.isFinish);
    EXPECT_EQ(board.matchedCards.size(), 4u);
    world.Advance(3.0);
    // Eleven cards dealt less the four matched leaves seven stock cards to fly, and the animation
    // ends once for all of them.
    EXPECT_EQ(arrived, 7);
    EXPECT_EQ(done, 1);
}

TEST_F(MatchBoardFlow, ALevelWithoutAMoveAsksForMoreCards) {
    Corvane& board = StartAt(2);
    // A list records both how often the loss is raised and with what number, so a second loss
    // would fail the comparison below.
    std::vector<int> lost;
    engine::Connection c = board.onLost.Connect([&](int n) { lost.push_back(n); });
    ASSERT_EQ(board.leftCards.size(), 7u);
    // The check comes before each tap, so the loss may come no earlier than the seventh. The front
    // card is read anew each turn because the stock changes as it is tapped.
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(lost.empty());
        Tap(*board.leftCards.front());
        world.Advance(0.5);
    }
    EXPECT_EQ(lost, (std::vector<int>{4}));
    EXPECT_TRUE(Logged("OpenPanel panelType UIAddMovesAndBoosters"));
}

TEST_F(MatchBoardFlow, ALevelThatCannotBeReadGoesBackWithAToastAndNoPlay) {
    world.Start();
    // Drops the codes sent during the boot, so the check for the enter-stage code sees only what
    // follows.
    world.host().Clear();
    // The level is chosen before the game group is activated, since activation is what starts it.
    LevelDataManager::Instance().SetCurrentLevel(3);
    Corvane* board = nullptr;
    // Straight through the scene switcher, as the level scene's play button does.
    world.Advance(0.5);
    // The group is still inactive here, so a search limited to active objects would miss it.
    world.scene().FindIncludingInactive("objGame")->SetActive(true);
    board = Corvane::Instance();
    ASSERT_NE(board, nullptr);
    world.Advance(1.0);
    EXPECT_TRUE(board->tableCards.empty());
    EXPECT_TRUE(Logged("level 3 cannot be played"));
    // A failed read must not count as a play, nor be reported to the host as an entered stage.
    EXPECT_EQ(LevelDataManager::Instance().GetLevelPlayTimes(3), 0);
    EXPECT_FALSE(HostGot(SystemPorting::kEnterStageBase + 3));
    const auto panels = world.ActivePanels();
    EXPECT_NE(std::find(panels.begin(), panels.end(), "UITips"), panels.end());
}

TEST_F(MatchBoardFlow, DeveloperKeysWorkOnlyWhileTheSettingIsOn) {
    Corvane& board = StartAt(1);
    // The count before any key is the base for both halves: unchanged with the keys off, 1000
    // higher with them on.
    const int gems = DataManagerCorvane::Instance().GetGemsCount();
    world.PressKey(engine::Key::B);
    world.PressKey(engine::Key::A);
    world.Advance(0.2);
    EXPECT_FALSE(board.isFinish);
    EXPECT_EQ(DataManagerCorvane::Instance().GetGemsCount(), gems);

    engine::Input::SetDeveloperKeys(true);
    // A comes before B so that the gems are counted while the level is still being played.
    world.PressKey(engine::Key::A);
    world.Advance(0.2);
    EXPECT_EQ(DataManagerCorvane::Instance().GetGemsCount(), gems + 1000);
    world.PressKey(engine::Key::B);
    world.Advance(0.2);
    EXPECT_TRUE(board.isFinish);
    // The level is won with a score of 1000 (the stock cards still to fly add their 10 each).
    ASSERT_NE(CorvaneScore::Instance(), nullptr);
    // Read only 0.2 s after the win: once all seven stock cards had landed, their 70 points would
    // make it 1070.
    EXPECT_EQ(CorvaneScore::Instance()->Score(), CorvaneScore::kDeveloperWinScore);
    // The switch is static and outlives this world, so it is turned off for the tests that follow.
    engine::Input::SetDeveloperKeys(false);
}

TEST_F(MatchBoardFlow, ATapOnAButtonOrPanelOverTheTableNeverReachesTheCards) {
    Corvane& board = StartAt(1);
    engine::GameObject* canvas = world.Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    // A half-transparent image over the full canvas: it must stop the tap although the card still
    // shows through.
    engine::GameObject* overlay = engine::CreateUiObject(*canvas, "Overlay");
    engine::RectTransform::Of(*overlay).FillParent();
    overlay->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.5f});
    CardController& card = *board.tableCards.front();
    Tap(card);
    EXPECT_EQ(board.currentSelectCard, nullptr);
    overlay->SetActive(false);
    // The same tap on the same card now selects it, which proves that the overlay alone stopped
    // the first one.
    Tap(card);
    EXPECT_EQ(board.currentSelectCard, &card);
}

// Levels 1 to 259 are taken as they are; the rest give 0, for no start level. "12x" gives 0 and
// not 12, so trailing characters reject the whole text.
TEST(MatchStartLevel, OnlyALevelTheSceneCanOpenIsTaken) {
    const std::vector<std::pair<const char*, int>> cases = {{"1", 1},  {"259", 259}, {"0", 0}, {"260", 0},
                                                            {"-3", 0}, {"12x", 0},   {"", 0}};
    for (auto [text, level] : cases) {
        engine::Settings::Set("start_level", text);
        EXPECT_EQ(GameManagerCorvane::StartLevelSetting(), level) << '"' << text << '"';
    }
    // Settings are shared by the whole process, and a start level left behind would change how a
    // later world boots.
    engine::Settings::Clear();
}

}  // namespace

// Where the level scene's smaller pieces stand and what they do there: the side column and the top bar
// keep their pieces apart, the bee comes and goes over the meadow, and the lives row carries the
// unlimited-lives countdown. Set CORVANE_SHOTS to a folder to keep the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager_cv.h"
#include "foundation/panels/panel_manager.h"
#include "rewards/lives/lives_model.h"
#include "tests/support/headless_world.h"

namespace {

using testing_support::HeadlessWorld;

struct ScreenRect {
    float x0, y0, x1, y1;
    bool Overlaps(const ScreenRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

ScreenRect RectOf(engine::GameObject& object) {
    engine::Vec3 corners[4];
    engine::RectTransform::Of(object).GetWorldCorners(corners);
    ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vec3& c : corners) {
        const engine::Vec2 p = engine::ui_space::WorldToScreen(c);
        r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
    }
    return r;
}

std::filesystem::path ShotDir() {
    const char* dir = std::getenv("CORVANE_SHOTS");
    return dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

class LevelScenePlacements : public ::testing::Test {
  protected:
    // A player twelve levels in, with the coin piggy switched on and a sale running.
    void SetUp() override {
        world.store().SetInt("IsTalk", 1);
        world.store().SetInt("ShowPiggyBank", 1);
        world.store().SetInt("SaleOff", 1);
        world.store().SetInt("SaleTimerHour", 30);
        world.store().SetInt("chicken_has_open", 1);
        world.store().SetInt("new_piggy0", 1);
        world.Start();
        LevelDataManagerCV::Instance().SetOpenLevelsCount(12);
        ASSERT_TRUE(world.EnterLevelScene());
        world.Advance(1);
    }
    HeadlessWorld world;
};

}  // namespace

TEST_F(LevelScenePlacements, TheSideColumnAndTheTopBarKeepTheirPiecesApart) {
    struct Piece {
        const char* name;
        const char* path;
    };
    const std::vector<std::vector<Piece>> groups = {
        {{"piggy", "/Canvas/objLevel/Piggy"},
         {"daily video", "/Canvas/objLevel/DailyVideo/VideoButton"},
         {"daily video caption", "/Canvas/objLevel/DailyVideo/VideoButton/Caption"},
         {"sale badge", "/Canvas/objLevel/HostStateWidgets/SaleOff"}},
        {{"coins", "/Canvas/objLevel/Gold"},
         {"coin piggy", "/Canvas/objLevel/CoinPiggy/PiggyBankIcon/Slot"},
         {"gold cards", "/Canvas/objLevel/CardGold"},
         {"lives", "/Canvas/objLevel/TopLivesItem"}},
    };
    for (const auto& group : groups) {
        std::vector<ScreenRect> rects;
        for (const Piece& piece : group) {
            engine::GameObject* o = world.Find(piece.path);
            ASSERT_NE(o, nullptr) << piece.name;
            rects.push_back(RectOf(*o));
        }
        for (std::size_t i = 0; i < group.size(); ++i)
            for (std::size_t j = i + 1; j < group.size(); ++j) {
                // A caption belongs to its own icon.
                if (std::string(group[i].name).starts_with("daily video") &&
                    std::string(group[j].name).starts_with("daily video"))
                    continue;
                EXPECT_FALSE(rects[i].Overlaps(rects[j])) << group[i].name << " and " << group[j].name;
            }
    }
    world.Screenshot(ShotDir() / "level_scene_columns.png");
}

// Pieces that show only now and then (the calendar once it opens, the offers' icon while a pack is armed,
// the timed task's tip once its task is done) against their neighbours, all shown at once.
TEST_F(LevelScenePlacements, TheOccasionalIconsKeepClearOfTheirNeighbours) {
    struct Pair {
        const char* a;
        const char* b;
    };
    const char* const kCalendar = "/Canvas/objLevel/Daily/DailyButton";
    const char* const kRate = "/Canvas/objLevel/HostStateWidgets/GoodIcon";
    const char* const kRank = "/Canvas/objLevel/HostStateWidgets/IconRank";
    const char* const kSpin = "/Canvas/objLevel/Spin/SpinButton";
    const char* const kOffer = "/Canvas/objLevel/HostStateWidgets/TimerGift";
    const char* const kTip = "/Canvas/objLevel/LevelTask/CompletedSlot/CompletedTip";
    const std::vector<Pair> pairs = {
        {kCalendar, kRate},
        {kCalendar, kRank},
        {kCalendar, kSpin},
        {kRate, kRank},
        {kRate, kSpin},
        {kRank, kSpin},
        {kOffer, "/Canvas/objLevel/HostStateWidgets/SaleOff"},
        {kOffer, kRank},
        {kOffer, "/Canvas/objLevel/LevelTask"},
        {kOffer, "/Canvas/objLevel/CardGold"},
        {kOffer, kCalendar},
        {kOffer, "/Canvas/objLevel/DailyVideo/VideoButton"},
        {kOffer, "/Canvas/objLevel/Piggy"},
        {kTip, "/Canvas/objLevel/TopLivesItem"},
        {kTip, "/Canvas/objLevel/Gold"},
        {kTip, "/Canvas/objLevel/CardGold"},
        {kRank, "/Canvas/objLevel/TopLivesItem"},
        {kRank, "/Canvas/objLevel/LevelTask"},
        {kRate, "/Canvas/objLevel/LevelTask"},
        {kRate, "/Canvas/objLevel/Piggy"},
        {"/Canvas/objLevel/HostStateWidgets/SaleOff", "/Canvas/objLevel/FlowerIcon/FlowerButton"},
        {"/Canvas/objLevel/HostStateWidgets/SaleOff", "/Canvas/objLevel/DailyVideo/VideoButton/Caption"},
    };
    {
        const int open = 12;
        engine::GameObject* level = world.Find("/Canvas/objLevel");
        ASSERT_NE(level, nullptr);
        for (const char* path :
             {"Daily/DailyButton", "HostStateWidgets/GoodIcon", "HostStateWidgets/IconRank",
              "Spin/SpinButton", "HostStateWidgets/TimerGift", "LevelTask/CompletedSlot"}) {
            engine::GameObject* o = level->FindPath(path);
            ASSERT_NE(o, nullptr) << path;
            o->SetActive(true);
        }
        for (const Pair& pair : pairs) {
            engine::GameObject* a = world.Find(pair.a);
            engine::GameObject* b = world.Find(pair.b);
            ASSERT_NE(a, nullptr) << pair.a;
            ASSERT_NE(b, nullptr) << pair.b;
            const ScreenRect ra = RectOf(*a), rb = RectOf(*b);
            EXPECT_FALSE(ra.Overlaps(rb))
                << pair.a << " [" << ra.x0 << "," << ra.y0 << "," << ra.x1 << "," << ra.y1 << "] and "
                << pair.b << " [" << rb.x0 << "," << rb.y0 << "," << rb.x1 << "," << rb.y1 << "] at " << open
                << " open levels";
        }
        world.Advance(0.1);
        world.Screenshot(ShotDir() / "level_scene_all_icons.png");
    }
}

TEST_F(LevelScenePlacements, TheBeeComesAndGoesWithItsTwinkle) {
    engine::GameObject* bee = world.Find("/Canvas/objLevel/Scenery/Bee/Skeleton");
    ASSERT_NE(bee, nullptr);
    engine::GameObject& skeleton = *bee;
    auto* twinkle = skeleton.FindChild("Twinkle")->GetComponent<engine::SpriteRenderer>();
    bool seen = false, hidden = false;
    std::vector<const void*> frames;
    for (int i = 0; i < 100; ++i) {
        const float scale = skeleton.transform().localScale().x;
        seen = seen || scale > 1;
        hidden = hidden || scale == 0;
        if (frames.empty() || frames.back() != twinkle->sprite.get()) frames.push_back(twinkle->sprite.get());
        world.Advance(0.1);
    }
    EXPECT_TRUE(seen);
    EXPECT_TRUE(hidden);
    // The twinkle flips between its two pictures every quarter second.
    EXPECT_GE(frames.size(), 20u);
}

TEST_F(LevelScenePlacements, TheLivesRowCountsDownAnUnlimitedPeriodAndHidesItsCountdownOtherwise) {
    // The first start's keys: no period runs, the countdown has hidden itself.
    EXPECT_EQ(world.Find("/Canvas/objLevel/TopLivesItem/UnlimitedTime"), nullptr);

    // A period begun two hours ago shows once the level scene comes into view again.
    const engine::DateTime began = engine::DateTime(2026, 12, 27, 12, 0, 0);
    engine::PlayerPrefs::SetInt("UnLimitLife_Day", began.dayOfYear());
    engine::PlayerPrefs::SetInt("UnLimitLife_Hour", began.hour() - 2);
    engine::PlayerPrefs::SetInt("UnLimitLife_Minute", 0);
    engine::PlayerPrefs::SetInt("UnLimitLife_Second", 0);
    engine::GameObject* lives = world.Find("/Canvas/objLevel/TopLivesItem");
    ASSERT_NE(lives, nullptr);
    engine::GameObject* countdown = lives->FindChild("UnlimitedTime");
    ASSERT_NE(countdown, nullptr);
    // The level scene hidden and shown again, as after a level.
    engine::GameObject* level = world.Find("/Canvas/objLevel");
    level->SetActive(false);
    countdown->SetActive(true);
    level->SetActive(true);
    world.Advance(1.2);
    const std::string shown = countdown->GetComponentInChildren<engine::Text>()->text();
    EXPECT_TRUE(shown.starts_with("21:5")) << shown;
}

// A start on a newer version than the one recorded: the gift under the coin counter opens the update's
// thank-you, whose button hands over 100 coins once; the gift is gone then, and at the next start.
TEST(UpdateReward, AnUpdatedGameOffersItsThankYouOnceFromTheLevelScene) {
    engine::MemoryStore saved;
    {
        HeadlessWorld first;
        first.store().SetInt("IsTalk", 1);
        first.Start();
        first.Advance(1);
        // Nothing to thank for on a first start.
        ASSERT_TRUE(first.EnterLevelScene());
        EXPECT_EQ(first.Find("/Canvas/objLevel/UpdateReward/GiftButton"), nullptr);
        saved.CopyFrom(first.store());
    }
    saved.SetString("Version", "0.9");
    HeadlessWorld world;
    world.store().CopyFrom(saved);
    ASSERT_TRUE(world.EnterLevelScene());
    const int coins = DataManager::GetGoldCount();
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/UpdateReward/GiftButton"));
    world.Advance(1);
    const auto panels = world.ActivePanels();
    ASSERT_NE(std::find(panels.begin(), panels.end(), "UpdateVersion"), panels.end());
    ASSERT_TRUE(world.TapObject("AwesomeButton"));
    world.Advance(1.5);
    EXPECT_EQ(world.Find("/Canvas/objLevel/UpdateReward/GiftButton"), nullptr);
    // The reward popup has opened and paid the coins.
    const auto after = world.ActivePanels();
    EXPECT_NE(std::find(after.begin(), after.end(), "BonusGet"), after.end());
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 100);

    saved.CopyFrom(world.store());
    HeadlessWorld next;
    next.store().CopyFrom(saved);
    ASSERT_TRUE(next.EnterLevelScene());
    EXPECT_EQ(next.Find("/Canvas/objLevel/UpdateReward/GiftButton"), nullptr);
}

// The newest level's stop on the map shows its number in gold digits; the won stops keep their text.
TEST_F(LevelScenePlacements, TheNewestLevelsStopShowsItsNumberInGoldDigits) {
    engine::GameObject* digits = world.Find("/Canvas/objLevel/Map/Stop2/Digits");
    ASSERT_NE(digits, nullptr);
    EXPECT_TRUE(digits->FindChild("Num0")->activeSelf());
    EXPECT_TRUE(digits->FindChild("Num1")->activeSelf());
    EXPECT_FALSE(digits->FindChild("Num2")->activeSelf());
    EXPECT_NE(digits->FindChild("Num0")->GetComponent<engine::Image>()->sprite(),
              digits->FindChild("Num1")->GetComponent<engine::Image>()->sprite());
    EXPECT_EQ(world.Find("/Canvas/objLevel/Map/Stop2/Text"), nullptr);
    engine::GameObject* won = world.Find("/Canvas/objLevel/Map/Stop1/Text");
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->GetComponent<engine::Text>()->text(), "11");
}

// A tap on the level's ribbon opens the guide panel with the level's goal; its tick closes it.
TEST_F(LevelScenePlacements, TheLevelRibbonOpensTheGuideWithTheLevelsGoal) {
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/LevelCaption"));
    world.Advance(1);
    const auto panels = world.ActivePanels();
    ASSERT_NE(std::find(panels.begin(), panels.end(), "UIGuide"), panels.end());
    engine::GameObject* line = world.Find("/Canvas/UIPanelViews/UIGuide/Panel/Content");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetComponent<engine::Text>()->text(), "Clear all the cards on the table!");
    world.Screenshot(ShotDir() / "level_scene_guide.png");
    ASSERT_TRUE(world.TapObject("/Canvas/UIPanelViews/UIGuide/Panel/OkButton"));
    world.Advance(1);
    const auto after = world.ActivePanels();
    EXPECT_EQ(std::find(after.begin(), after.end(), "UIGuide"), after.end());
}

// Unlimited lives bought in the lives shop: the lives row shows their 24-hour countdown, which runs with
// the clock and goes when they end; a second day bought on top brings a new countdown after the first.
TEST_F(LevelScenePlacements, UnlimitedLivesBoughtInTheShopCountDownOnTheLivesRowUntilTheyEnd) {
    const std::string row = "/Canvas/objLevel/TopLivesItem/";
    const auto shown = [&]() -> std::string {
        engine::GameObject* countdown = world.Find(row + "UnlimitedTime");
        return countdown ? countdown->GetComponentInChildren<engine::Text>()->text() : "<hidden>";
    };
    const auto buy = [&] {
        ASSERT_TRUE(world.TapObject(row + "AddButton"));
        world.Advance(1);
        ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/LivesShop/Panel/Unlimited/ButtonBuy"));
        world.Advance(1);
        // The shop and the reward popup closed.
        while (!PanelManager::instance()->OpenPanelNames().empty())
            PanelManager::instance()->ExitPanel();
        world.Advance(1.5);
    };
    EXPECT_EQ(shown(), "<hidden>");
    world.store().SetInt("Gold", 1000);
    buy();
    EXPECT_EQ(world.store().GetInt("UnLimitLife_Day", 0), world.clock().Now().dayOfYear());
    const std::string first = shown();
    EXPECT_TRUE(first.starts_with("23:59:5")) << first;
    // The row's own countdown under it is not drawn meanwhile.
    EXPECT_EQ(world.Find(row + "CountDown")->transform().localScale().x, 0);
    world.Screenshot(ShotDir() / "lives_unlimited.png");

    world.clock().Advance(3600);
    world.Advance(1.2);
    EXPECT_TRUE(shown().starts_with("22:59:5")) << shown();
    world.clock().Advance(23 * 3600);
    world.Advance(1.2);
    EXPECT_EQ(shown(), "<hidden>");
    EXPECT_EQ(LivesModel::Instance().GetUnlimitedLeftTime(), 0);
    world.Advance(2);
    EXPECT_EQ(shown(), "<hidden>");
    EXPECT_EQ(world.Find(row + "CountDown")->transform().localScale().x, 1);

    // Two days on top of each other: the first window runs out, the second follows it.
    buy();
    buy();
    EXPECT_NEAR(LivesModel::Instance().GetUnlimitedLeftTime(), 2 * 86400, 10);
    world.clock().Advance(24 * 3600);
    world.Advance(2.5);
    const std::string second = shown();
    EXPECT_TRUE(second.starts_with("23:59:")) << second;
}

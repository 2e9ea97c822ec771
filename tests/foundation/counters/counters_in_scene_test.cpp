/*
 * Enters the level scene of a headless world, taps through to the game and checks that the coin
 * and card counters show the stored numbers. Expected texts are read from the data methods, so the
 * test does not depend on the starting amounts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "foundation/counters/card_gold.h"
#include "foundation/counters/gold.h"
#include "foundation/data/data_manager.h"
#include "tests/support/headless_world.h"

namespace {

// The counter must have a child named Text that carries a Text component, since both lookups are
// dereferenced directly.
engine::Text& NumberOf(engine::GameObject& counter) {
    return *counter.FindChild("Text")->GetComponent<engine::Text>();
}

TEST(CountersInScene, LevelSceneAndGameShowTheStoredCoinsAndGoldCards) {
    testing_support::HeadlessWorld world;
    ASSERT_TRUE(world.EnterLevelScene());
    engine::GameObject* levelCoins = world.Find("Canvas/objLevel/Gold");
    engine::GameObject* cards = world.Find("Canvas/objLevel/CardGold");
    ASSERT_NE(levelCoins, nullptr);
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(world.Find("Canvas/objLevel/Scenery"), nullptr);
    EXPECT_EQ(NumberOf(*levelCoins).text(), std::to_string(DataManager::GetGoldCount()));
    // The number on screen has to follow the change without another scene step.
    CardGold::SetCount(CardGold::Count() + 3);
    EXPECT_EQ(NumberOf(*cards).text(), std::to_string(CardGold::Count()));

    ASSERT_TRUE(world.TapObject("Canvas/objLevel/PlayButton"));
    world.Advance(1.5);
    engine::GameObject* gameCoins = world.Find("Canvas/objGame/Gold");
    ASSERT_NE(gameCoins, nullptr);
    DataManager::ChangeGoldCount(120);
    EXPECT_EQ(NumberOf(*gameCoins).text(), std::to_string(DataManager::GetGoldCount()));
    // Once in the game, the published Gold must be the game's own counter and not the level
    // scene's.
    EXPECT_EQ(Gold::Instance(), gameCoins->GetComponent<Gold>());
    if (const char* shot = std::getenv("CORVANE_WIDGET_SHOT")) world.Screenshot(shot);
}

}  // namespace

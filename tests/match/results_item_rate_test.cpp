/*
 * Checks that asking about a rating prompt answers true for level 12 until its prompt is marked as
 * shown, while the change event and the tap counters keep count across the calls.
 */
#include "match/results/item_rate_model.h"

#include <gtest/gtest.h>

#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"

namespace {

TEST(ItemRate, APromptLevelAsksUntilItsPromptWasShown) {
    engine::MemoryStore store;
    engine::PlayerPrefs::Install(&store);
    ItemRateModel& model = ItemRateModel::Instance();
    int changes = 0;
    auto connection = ItemRateModel::actionChange.Connect([&] { ++changes; });

    EXPECT_TRUE(model.ShouldRateUIPopUp(12));
    EXPECT_TRUE(model.ShouldRateUIPopUp(12));  // asking does not mark it
    EXPECT_FALSE(model.ShouldRateUIPopUp(13));
    EXPECT_EQ(changes, 2);
    model.SetRateUIHasPopUp(12);
    EXPECT_FALSE(model.ShouldRateUIPopUp(12));

    model.GoodTaped();
    model.BadTaped();
    model.BadTaped();
    EXPECT_EQ(model.GetUserGoodTimes(), 1);
    EXPECT_EQ(model.GetUserBadTimes(), 2);
    // Two changes from before plus three taps.
    EXPECT_EQ(changes, 5);
    // The store is a local, so it is uninstalled before it goes out of scope.
    engine::PlayerPrefs::Install(nullptr);
}

}  // namespace

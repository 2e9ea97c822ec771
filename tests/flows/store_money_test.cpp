// Money at the host bridge, end to end: a purchase that outlives the game's process, the piggy bought once,
// a share paid once, and what a hostile callback text leaves in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/host/recording_host.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "engine/ui/button.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/ui_manager.h"
#include "rewards/piggy/piggy_bank_model.h"
#include "rewards/piggy/ui_piggy_bank.h"
#include "rewards/popup/reward_popup_prefab.h"
#include "store/host_protocol.h"
#include "store/notify/system_notify.h"
#include "store/system_porting.h"
#include "tests/store/store_test_world.h"
#include "tests/support/headless_world.h"

namespace {

using engine::PlayerPrefs;
using store_test::StoreWorld;
using testing_support::HeadlessWorld;
using C = GameHostCallback;

// Exact counts reveal a request sent twice as well as one never sent. The codes are held in a
// local first, so begin and end belong to the same container even where codes() returns a copy.
int CodeCount(const engine::RecordingHost& host, int code) {
    const auto codes = host.codes();
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
}

// Two worlds stand for two runs of the game, joined only by kept. The request has to survive in
// the store, the coins wait for the host's answer, and a repeated answer adds nothing.
TEST(StoreMoneyFlow, APurchaseAskedBeforeACrashIsPaidOnceAfterTheRestart) {
    engine::MemoryStore kept;
    int coinsBefore = 0;
    {
        HeadlessWorld first;
        first.Start();
        first.Step();
        // Requests are kept behind static calls rather than in the world, so one left by an
        // earlier test would be counted here too.
        SystemPorting::ForgetRequests();
        coinsBefore = DataManager::GetGoldCount();
        SystemPorting::BuyItem(4);  // 2500 coins
        first.Step();
        // A product goes out to the host as 50 plus its number, so product 4 is code 54.
        EXPECT_EQ(CodeCount(first.host(), 54), 1);
        // The process ends here as a crash would: nothing the game does on its way out reaches the store.
        kept.CopyFrom(first.store());
    }
    SystemPorting::ForgetRequests();  // nothing of the first process is left in memory

    HeadlessWorld second;
    second.store().CopyFrom(kept);
    second.Start();
    second.Advance(0.5);
    // The restart alone pays nothing: the request is read back from the store as outstanding and
    // goes on waiting for the host.
    EXPECT_EQ(DataManager::GetGoldCount(), coinsBefore);
    EXPECT_EQ(SystemPorting::OutstandingPurchases(4), 1);

    second.host().Inject(std::string(C::kItemBought), "4");
    second.Advance(0.5);
    EXPECT_EQ(DataManager::GetGoldCount(), coinsBefore + 2500);
    EXPECT_EQ(PlayerPrefs::GetInt("HaveBoughtGold"), 1);
    // Paying uses up the stored record too, so another restart would not bring the request back.
    EXPECT_EQ(PlayerPrefs::GetString(SystemPorting::kPendingPurchasesKey), "");

    second.host().Inject(std::string(C::kItemBought), "4");  // the host says it again
    second.Advance(0.5);
    EXPECT_EQ(DataManager::GetGoldCount(), coinsBefore + 2500);
    // The purchase count is checked beside the coins, since a repeated answer must leave both
    // alone.
    EXPECT_EQ(DataManager::GetBuyGoldCount(), 1);
}

TEST(StoreMoneyFlow, AConfirmationWithNoStoredRequestIsRefusedAndLogged) {
    StoreWorld store;
    const int coins = DataManager::GetGoldCount();
    // Product 4 is valid and can be bought; only the missing BuyItem before this answer makes it
    // one to refuse.
    store.HostSays(C::kItemBought, "4");
    EXPECT_EQ(DataManager::GetGoldCount(), coins);
    EXPECT_TRUE(store.world.log().Contains("no purchase of product 4 is waiting for the host"));
}

TEST(StoreMoneyFlow, AGrantWhoseRewardPopupCannotShowIsPaidAndShownLater) {
    StoreWorld store;
    // Without its prefab the popup cannot be built, which splits a grant into its two halves: the
    // coins reach the balance at once, while the display waits under kUnshownRewardKey.
    engine::Prefabs::Unregister("BonusGet");
    const int coins = DataManager::GetGoldCount();
    store.Buy(2);  // 500 coins
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 500);
    EXPECT_TRUE(PlayerPrefs::HasKey(SystemNotify::kUnshownRewardKey));
    EXPECT_NE(store.TopPanel(), "BonusGet");

    RegisterRewardPopupPrefab();
    // One step is enough for the waiting reward to be shown. Its key then goes, so the same reward
    // is not shown a second time.
    store.world.Step();
    EXPECT_EQ(store.TopPanel(), "BonusGet");
    EXPECT_EQ(store.Popup()[0], 500);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 500);  // shown, not paid again
    EXPECT_FALSE(PlayerPrefs::HasKey(SystemNotify::kUnshownRewardKey));
}

TEST(StoreMoneyFlow, ThePiggyBoughtFromItsOpenPanelShowsBoughtAndCannotBeBoughtAgain) {
    StoreWorld store;
    LevelDataManager::Instance().SetOpenLevelsCount(20);
    PlayerPrefs::SetInt("new_piggy0", 1);
    // The piggy is filled before the panel opens, so that its collect button comes up enabled. The
    // 300 gems are later paid as 300 coins.
    PiggyBankModel::Instance().SetCurrentGems(300);
    UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
    store.world.Advance(1);
    UIPiggyBank* panel = UIPiggyBank::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->buttonCollect->interactable());
    const int coins = DataManager::GetGoldCount();

    const std::string button = "/Canvas/UIPanelViews/UIPiggyBank/Panel/ButtonCollect";
    ASSERT_TRUE(store.world.TapObject(button));
    EXPECT_EQ(CodeCount(store.world.host(), 65), 1);
    EXPECT_FALSE(panel->buttonCollect->interactable());  // under way in the host's store
    // What this tap returns does not matter. Code 65, which is 50 + 15, must still have been sent
    // once after both the tap and the direct BuyItem.
    store.world.TapObject(button);
    SystemPorting::BuyItem(15);  // another road to the same product while it is under way
    EXPECT_EQ(CodeCount(store.world.host(), 65), 1);

    store.HostSays(C::kItemBought, "15");
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 300);
    EXPECT_EQ(PiggyBankModel::Instance().CurrentGems(), 0);
    EXPECT_FALSE(panel->buttonCollect->interactable());  // bought: the next piggy waits for its level
    // The clock is moved past the time allowed for an answer, so a request still under way can no
    // longer be what blocks the button. The last tap must be refused because the piggy is already
    // bought.
    store.world.clock().Advance(SystemPorting::kPurchaseAnswerSeconds + 1);
    store.world.Step();
    store.world.host().Clear();
    store.world.TapObject(button);
    EXPECT_TRUE(store.world.host().codes().empty());
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 300);
}

TEST(StoreMoneyFlow, TwoShareAnswersAfterOneSharePayThirtyCoinsOnce) {
    StoreWorld store;
    const int coins = DataManager::GetGoldCount();
    // One OpenShare covers one answer. The second finds no share waiting, and the three seconds
    // that follow give a wrong second payment time to appear.
    SystemPorting::OpenShare();
    store.HostSays(C::kShareCompleted, "");
    store.HostSays(C::kShareCompleted, "");
    store.world.Advance(3);
    EXPECT_EQ(DataManager::GetGoldCount(), coins + 30);
}

TEST(StoreMoneyFlow, AHugeCallbackTextWithControlCharactersLogsShortAndPrintable) {
    StoreWorld store;
    std::string text(10'000, 'A');
    // Every seventh character becomes a control code from 0 to 31: index 0 gives 0, index 7 gives
    // 7, index 35 gives 3. Runs of six A's stay between them, which is how the log lines are found
    // below.
    for (std::size_t i = 0; i < text.size(); i += 7)
        text[i] = static_cast<char>(i % 32);
    store.world.host().Inject(text, text);  // an unknown method
    // Here the method is known and only the product text is bad, so this call takes a different
    // path to the log from the one above.
    store.world.host().Inject(std::string(C::kItemBought), text);
    store.world.Step();
    int quoted = 0;
    for (const std::string& line : store.world.log().Lines()) {
        if (line.find("AAAA") == std::string::npos) continue;
        ++quoted;
        EXPECT_LT(line.size(), 300u);
        // Both bounds are needed: a byte of 0x80 or more is negative where char is signed and
        // fails the first, and fails the second where it is unsigned.
        for (const char c : line)
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << line;
    }
    // One line for each of the two calls. Without this count the loop would also pass if nothing
    // had been logged.
    EXPECT_EQ(quoted, 2);
}

}  // namespace

// The timed offers where the player meets them: the sale badge and the offers' icon in the level scene's
// column, and the pager the icon opens, its pages titled, priced and counted down in the player's language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/host/recording_host.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "engine/time/device_clock.h"
#include "engine/ui/text.h"
#include "foundation/core/utility.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/panels/panel_manager.h"
#include "localisation/language_names.h"
#include "localisation/multi_language.h"
#include "store/offers/offer_pages.h"
#include "store/system_porting.h"
#include "store/timer_gift_icon.h"
#include "tests/support/headless_world.h"

namespace {

using GiftType = TimerGiftIcon::GiftType;
using testing_support::HeadlessWorld;

// Prefix for the pager's page objects; it ends in a slash so that a page name can be appended
// directly, as in kPager + "PageSaleOff/".
constexpr const char* kPager = "/Canvas/PanelManager/TimerGift1/Panel/Strip/";

// Each test boots a headless world in one language with Enter, stores offer end times with Arm,
// advances the world so the game picks them up, then reads labels by scene path.
class OfferPager : public ::testing::Test {
  protected:
    // The order matters: IsTalk is stored before Start so it is there at boot, while the language
    // is written after Start, which would otherwise leave the device's own in place.
    void Enter(const char* language) {
        world.store().SetInt("IsTalk", 1);
        world.Start();
        // Over the first run's device language, before the first frame fills the texts.
        world.store().SetString(LanguageNames::kPreferenceKey, language);
        LevelDataManager::Instance().SetOpenLevelsCount(12);
        ASSERT_TRUE(world.EnterLevelScene());
        world.Advance(2.6);
    }
    // Arms an offer by storing its end time, counted from the installed device clock, under a key
    // ending in the gift's name. Nothing appears at once, so callers advance the world by 1.1 s
    // before looking for the icon.
    static void Arm(GiftType type, int seconds) {
        const engine::DateTime end = engine::DeviceClock::Installed()->Now().AddSeconds(seconds);
        Utility::SaveTime("time_limited_gift_end_time" + TimerGiftIcon::GiftName(type), end);
    }
    std::string TextOf(const std::string& path) {
        engine::GameObject* o = world.Find(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
    // Does nothing unless CORVANE_SCREENSHOTS names a folder; with it set, a failed screenshot
    // fails the test but lets it run on.
    void Picture(const std::string& name) {
        const char* folder = std::getenv("CORVANE_SCREENSHOTS");
        if (folder == nullptr) return;
        EXPECT_TRUE(world.Screenshot(std::filesystem::path(folder) / (name + ".png")));
    }

    HeadlessWorld world;
};

TEST_F(OfferPager, TheSaleBadgeAndTheOffersIconSpeakThePlayersLanguage) {
    Enter("German");
    EXPECT_EQ(TextOf("/Canvas/objLevel/HostStateWidgets/SaleOff/Sale"), "RABATT");
    Arm(GiftType::StarterPack, 600);
    world.Advance(1.1);
    ASSERT_NE(world.Find("/Canvas/objLevel/HostStateWidgets/TimerGift"), nullptr);
    EXPECT_EQ(TextOf("/Canvas/objLevel/HostStateWidgets/TimerGift/Offer"), "Angebot");
    Picture("offer_icon_and_sale_badge");

    // A language chosen later reaches both at once.
    world.store().SetString(LanguageNames::kPreferenceKey, "French");
    // No frame is advanced after this, so both labels must change within the Raise call itself.
    MultiLanguage::languageChangeAction.Raise();
    EXPECT_EQ(TextOf("/Canvas/objLevel/HostStateWidgets/SaleOff/Sale"), "SOLDES");
    EXPECT_EQ(TextOf("/Canvas/objLevel/HostStateWidgets/TimerGift/Offer"),
              MultiLanguage::GetLanguageStringById(53));
}

TEST_F(OfferPager, TheIconOpensThePagerOnTheArmedPagesWithTheirTitlesPricesAndCountdowns) {
    Enter("English");
    Arm(GiftType::StarterPack, 3600);
    Arm(GiftType::ExtraCoins, 7200);
    world.Advance(1.1);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/HostStateWidgets/TimerGift"));
    world.Advance(1.0);
    auto* pager = dynamic_cast<PanelTimerGift*>(PanelManager::instance()->GetPanel(PanelType::TimerGift1));
    ASSERT_NE(pager, nullptr);
    ASSERT_TRUE(pager->gameObject().activeInHierarchy());
    // Two offers were armed, so the pager counts two pages.
    EXPECT_EQ(pager->giftIndexMax, 2);

    const std::string sale = std::string(kPager) + "PageSaleOff/";
    EXPECT_EQ(TextOf(sale + "Ribbon/Text"), "Starter pack");
    EXPECT_EQ(TextOf(sale + "Countdown/EndsIn/Text"), "Ends in");
    // About 2.1 s of the 3600 have been advanced, leaving some 00:59:57; comparing seven
    // characters accepts any value from 00:59:50 to 00:59:59.
    EXPECT_EQ(TextOf(sale + "Countdown/Time").substr(0, 7), "00:59:5");
    EXPECT_EQ(TextOf(sale + "Buy0/Text"), "$4.99");
    EXPECT_EQ(TextOf(sale + "Tray0/Item0/Bonus0"), "x5");
    EXPECT_EQ(TextOf(sale + "Tray0/Item1/Bonus1"), "1000");
    // The close button waits 2 s after the entry.
    EXPECT_EQ(world.Find(sale + "ButtonClose"), nullptr);
    // Brings the time since the tap from 1.0 s to 2.2 s, just past the button's delay.
    world.Advance(1.2);
    EXPECT_NE(world.Find(sale + "ButtonClose"), nullptr);
    Picture("offer_pager_starter");

    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/TimerGift1/Panel/Next"));
    world.Advance(0.6);
    const std::string extra = std::string(kPager) + "PageExtraGold/";
    EXPECT_EQ(TextOf(extra + "Ribbon/Text"), "Extra coins");
    EXPECT_EQ(TextOf(extra + "Offer2/Buy2/Text"), "$5.99");
    EXPECT_EQ(TextOf(extra + "Offer2/Item2/Bonus2"), "4500");
    Picture("offer_pager_extra_coins");

    ASSERT_TRUE(world.TapObject(extra + "ButtonClose"));
    world.Advance(0.8);
    // The pointer from the first opening is still used here and below: closing deactivates the
    // panel and does not destroy it.
    EXPECT_FALSE(pager->gameObject().activeInHierarchy());

    // Opened again, it starts on the first page; each offer's button asks the host for its own product.
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/HostStateWidgets/TimerGift"));
    world.Advance(0.6);
    // The pager was closed on its second page, so index 0 shows that reopening resets it.
    EXPECT_EQ(pager->giftIndex, 0);
    ASSERT_TRUE(world.TapObject("/Canvas/PanelManager/TimerGift1/Panel/Next"));
    world.Advance(0.6);
    // Drops the codes recorded so far, because the check below compares the whole list and allows
    // just the one purchase request.
    world.host().Clear();
    ASSERT_TRUE(world.TapObject(extra + "Offer1/Buy1"));
    EXPECT_EQ(world.host().codes(), (std::vector<std::int32_t>{SystemPorting::kBuyItemBase + 22}));
}

TEST_F(OfferPager, TheSeasonPageShowsOnlyTheTitleOfTheMonthsSeason) {
    Enter("Spanish");
    Arm(GiftType::SeasonGift, 3600);
    world.Advance(1.1);
    ASSERT_TRUE(world.TapObject("/Canvas/objLevel/HostStateWidgets/TimerGift"));
    world.Advance(2.5);
    const std::string season = std::string(kPager) + "PageSeasonGift/";
    // The season comes from the same clock the game runs on, so the test holds in whichever month
    // it is run.
    const int shown = PanelSeasonGift::SeasonOf(engine::DeviceClock::Installed()->Now().month());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* title = world.Find(season + "Title" + std::to_string(i));
        // Compares two booleans: the season's title must be found and the other three must not.
        EXPECT_EQ(title != nullptr, i == shown);
    }
    EXPECT_EQ(TextOf(season + "Title" + std::to_string(shown) + "/Text"),
              MultiLanguage::GetLanguageStringById(206 + shown));
    // Both trays of the season page carry their own price, whichever season is showing.
    EXPECT_EQ(TextOf(season + "Tray0/Buy0/Text"), "$4.99");
    EXPECT_EQ(TextOf(season + "Tray1/Buy1/Text"), "$9.99");
    Picture("offer_pager_season");
}

}  // namespace

/*
 * Checks how the gift settings are read from XML, from single trigger texts up to loading through
 * DataManager. A parse gives either complete settings or nothing plus a reason in the error
 * string. The file tests take the shipped text and change a piece of it, so that this difference
 * decides the outcome. The loading tests redirect the resource root to a folder of their own,
 * where FixedData falls back to the built-in settings if the file is absent or does not parse.
 */
#include "foundation/data/gift_data.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/data/data_manager.h"

namespace {

using T = GiftData::TriggerType;

// Reads from the current resource root, so it yields the shipped file only while the root has not
// been redirected. EXPECT is used because ASSERT needs a function that returns void; on failure
// the caller gets an empty text.
std::string ShippedText() {
    const auto text = engine::Resources::LoadText("GiftData");
    EXPECT_TRUE(text.has_value());
    return text.value_or("");
}

// The shipped file with its first `from` replaced.
std::string ShippedWith(std::string_view from, std::string_view to) {
    std::string text = ShippedText();
    const std::size_t at = text.find(from);
    // Once the shipped file no longer contains the pattern, the test fails here rather than
    // running on unchanged text.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The shipped file with one element renamed.
std::string Renamed(std::string_view element, std::string_view name) {
    std::string text = ShippedText();
    // Both tags are renamed, so the XML stays well formed and the parse fails for the missing
    // element. The pattern includes the closing bracket, so a longer name that starts the same way
    // is not touched.
    for (const std::string tag : {"<", "</"}) {
        const std::string from = tag + std::string(element) + ">";
        text.replace(text.find(from), from.size(), tag + std::string(name) + ">");
    }
    return text;
}

// For texts that have to parse. A failure is reported with the text and the reason, and empty
// triggers are returned so the caller can go on.
GiftData::Triggers Triggers(std::string_view text) {
    std::string error;
    auto triggers = GiftData::ParseTriggers(text, &error);
    EXPECT_TRUE(triggers.has_value()) << text << ": " << error;
    return triggers.value_or(GiftData::Triggers{});
}

}  // namespace

TEST(GiftDataFile, TheShippedFileParsesCompletelyAndMatchesTheBuiltInSettings) {
    std::string error;
    const auto parsed = GiftData::Parse(ShippedText(), &error);
    ASSERT_TRUE(parsed.has_value()) << error;
    // Keeps the shipped file and the fallback in step: changing a value in one of them alone fails
    // here.
    EXPECT_EQ(*parsed, GiftData::BuiltIn());
    EXPECT_EQ(parsed->seasonGift.giftType, GiftPackType::SeasonGift);
    EXPECT_EQ(parsed->jokerPack.bonus.size(), 6u);
    EXPECT_GT(parsed->piggyBankData.fullCount, parsed->piggyBankData.canBuyCount);
}

TEST(GiftDataTriggers, GroupsAreKeptInReverseAndConditionsInOrder) {
    // "%" parts the groups, "|" the conditions within a group and "-" a name from its value. The
    // LuncherCount group is written last and comes out first, while UnlockLevel stays ahead of
    // GoldLessThan inside its own group. Types and values run in parallel, so types[1][1] belongs
    // to values[1][1], here GoldLessThan with 100.
    const auto t = Triggers("UnlockLevel-10|GoldLessThan-100%LuncherCount-3");
    EXPECT_EQ(t.types, (std::vector<std::vector<T>>{{T::LuncherCount}, {T::UnlockLevel, T::GoldLessThan}}));
    EXPECT_EQ(t.values, (std::vector<std::vector<int>>{{3}, {10, 100}}));
}

TEST(GiftDataTriggers, EachConditionReadsItsNameAndValue) {
    struct Case {
        const char* text;
        T type;
        int value;
    };
    // An unknown name does not fail the parse; it turns into UnlockLevel with 501, one above
    // DataManager::stageMax. Blanks around a name or a value are dropped, and a plus sign is
    // accepted.
    const Case cases[] = {
        {"", T::UnlockLevel, 501},                 // an empty text is one group of one condition
        {"LauncherCount-2", T::UnlockLevel, 501},  // a misspelt name
        {"unlocklevel-3", T::UnlockLevel, 501},    // names are exact
        {"Bogus", T::UnlockLevel, 501},            // unknown names need no value
        {"FailCount-1203", T::FailCount, 1203},    // 3 losses from 12 open levels on
        {" PassCount -702-9", T::PassCount, 702},  // only the piece between the first two "-"
        {"ExitGoldShop- +4 ", T::ExitGoldShop, 4},
        {"HaveBoughtGold-0", T::HaveBoughtGold, 0},
        {"ToolFireworkCount-1", T::ToolFireworkCount, 1},
        {"LifeLessThan-2", T::LifeLessThan, 2},
    };
    for (const Case& c : cases) {
        const auto t = Triggers(c.text);
        // Asserted, because the lines below index the first group.
        ASSERT_EQ(t.types.size(), 1u) << c.text;
        EXPECT_EQ(t.types[0], std::vector<T>{c.type}) << c.text;
        EXPECT_EQ(t.values[0], std::vector<int>{c.value}) << c.text;
    }
}

TEST(GiftDataTriggers, AKnownConditionWithoutAnIntegerFails) {
    // In "GoldLessThan--5" the piece between the two dashes is empty, so a trigger value cannot be
    // negative. 99999999999 does not fit an int, and 1.5 is not a whole number. One bad condition
    // fails the whole text, even when the other group or condition is good.
    for (const char* text : {"GoldLessThan", "GoldLessThan-", "GoldLessThan-x", "GoldLessThan--5",
                             "UnlockLevel-5|PassCount-99999999999", "UnlockLevel-5%LuncherCount-1.5"}) {
        std::string error;
        EXPECT_FALSE(GiftData::ParseTriggers(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(GiftDataFile, ListsTakeIntegersWithBlanksAroundThem) {
    const auto parsed = GiftData::Parse(ShippedWith("<Bonus>5,500</Bonus>", "<Bonus> 5 ,\t2 ,0\n </Bonus>"));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->fireworkBlast.bonus, (std::vector<int>{5, 2, 0}));

    // List items may carry a sign, unlike trigger values, where a minus would be taken as a
    // separator.
    const auto piggy =
        GiftData::Parse(ShippedWith("<Trigger>10,25,50</Trigger>", "<Trigger>-3, +7</Trigger>"));
    ASSERT_TRUE(piggy.has_value());
    EXPECT_EQ(piggy->piggyBankData.trigger, (std::vector<int>{-3, 7}));
}

TEST(GiftDataFile, AValueIsTheElementsWholeText) {
    // The comment is dropped, and the plain text, the child element's text and the CDATA are
    // joined in document order: 1, 2, 3 and 4 are read as 1234.
    const auto parsed = GiftData::Parse(ShippedWith(
        "<ShowLevel>8</ShowLevel>", "<ShowLevel>1<!-- note -->2<b>3</b><![CDATA[4]]></ShowLevel>"));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->collectCardBonus.showLevel, 1234);
}

TEST(GiftDataFile, OrderExtraElementsAndAttributesDoNotMatter) {
    std::string text = ShippedWith("<CardBonus>", "<Extra a=\"1\">x</Extra><CardBonus kind=\"meter\">");
    // Move the piggy bank to the front.
    const std::size_t from = text.find("  <PiggyBank>");
    // The end lies just past the line break after the closing tag, and the start includes the
    // indentation, so whole lines are moved and the XML stays well formed.
    const std::size_t to = text.find("</PiggyBank>") + std::string_view("</PiggyBank>\n").size();
    const std::string piggy = text.substr(from, to - from);
    text.erase(from, to - from);
    // The insert position is searched after the erase, as the cut may have shifted the offsets.
    text.insert(text.find("  <StarterPack>"), piggy);
    const auto parsed = GiftData::Parse(text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, GiftData::BuiltIn());
}

TEST(GiftDataFile, AnIncompleteOrMalformedFileFailsWithItsReason) {
    struct Case {
        std::string text;
        const char* reason;
    };
    // Each reason is a part of the expected message, mostly the path of the element at fault.
    // Element names are matched by case, so cardBonus does not count as CardBonus. A doubled or
    // trailing comma leaves an empty item, which is an error rather than being skipped. A list
    // with too few items fails as well, and 2147483648 is one more than a 32-bit int holds.
    const Case cases[] = {
        {"", "not XML"},
        {"<GiftData><StarterPack>", "not XML"},
        {"<Gifts/>", "GiftData is missing"},
        {Renamed("JokerPack", "JokerPacks"), "JokerPack is missing"},
        {Renamed("CardBonus", "cardBonus"), "CardBonus is missing"},
        {ShippedWith("<Time>720</Time>", ""), "ExtraCoins/Time is missing"},
        {ShippedWith("<Time>1440</Time>", "<Time>a day</Time>"),
         "StarterPack/Time: \"a day\" is not an integer"},
        {ShippedWith("<Bonus>5,1000</Bonus>", "<Bonus>5,,1000</Bonus>"), "StarterPack/Bonus"},
        {ShippedWith("<Bonus>5,1000</Bonus>", "<Bonus>5,1000,</Bonus>"), "StarterPack/Bonus"},
        {ShippedWith("<Bonus>5,1000</Bonus>", "<Bonus>5</Bonus>"),
         "StarterPack/Bonus: 1 items, the pack needs 2"},
        {ShippedWith("<Bonus>1500,3,5,3,4000,5,10,5,5</Bonus>", "<Bonus>1500,3,5,3</Bonus>"),
         "SeasonGift/Bonus"},
        {ShippedWith("<Trigger>UnlockLevel-20</Trigger>", "<Trigger>UnlockLevel-twenty</Trigger>"),
         "SeasonGift/Trigger"},
        {ShippedWith("<Trigger>10,25,50</Trigger>", "<Trigger></Trigger>"), "PiggyBank/Trigger"},
        {ShippedWith("<FullCount>3000</FullCount>", ""), "PiggyBank/FullCount is missing"},
        {ShippedWith("<CanBonusCount>60</CanBonusCount>", "<CanBonusCount>2147483648</CanBonusCount>"),
         "CardBonus/CanBonusCount"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a reason left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(GiftData::Parse(c.text, &error).has_value()) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(GiftDataFile, AnExternalEntityIsNeverFetched) {
    // A DOCTYPE has to stand before the root element, so whatever precedes the root in the shipped
    // text is cut off first. The offset found in the unchanged text also fits the changed one,
    // because the replacement lies behind the root tag.
    const std::string text = "<!DOCTYPE GiftData [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>" +
                             ShippedWith("<ShowLevel>8</ShowLevel>", "<ShowLevel>&x;</ShowLevel>")
                                 .substr(ShippedText().find("<GiftData>"));
    std::string error;
    EXPECT_FALSE(GiftData::Parse(text, &error).has_value());
    // The entity yields no integer, so the parse fails and names the element that used it.
    EXPECT_NE(error.find("CardBonus/ShowLevel"), std::string::npos) << error;
}

namespace {

// Points the resources at a folder of the test's own, so FixedData reads its GiftData.
class GiftDataLoading : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep the folders of tests running side by side apart.
        folder = std::filesystem::temp_directory_path() /
                 ("gift_data_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        // Must be read before SetRoot, as later loads look in the test's own folder.
        shipped = ShippedText();
        assets = engine::Resources::Root();
        engine::Resources::SetRoot(folder);
    }
    void TearDown() override {
        // The root is restored before the folder is deleted, so the resources do not point at a
        // folder that is gone.
        engine::Resources::SetRoot(assets);
        std::filesystem::remove_all(folder);
    }
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next load.
    void Write(const std::string& text) const { std::ofstream(folder / "GiftData.xml") << text; }

    std::filesystem::path folder;
    std::filesystem::path assets;
    std::string shipped;
};

}  // namespace

TEST_F(GiftDataLoading, AMissingResourceGivesTheBuiltInSettings) {
    engine::log::Capture log;
    EXPECT_EQ(DataManager::FixedData(), GiftData::BuiltIn());
    EXPECT_TRUE(log.Contains("GiftData: the resource cannot be read"));
}

TEST_F(GiftDataLoading, AHalfReadableResourceGivesTheBuiltInSettingsWhole) {
    std::string broken = shipped;
    // 34 is the length of the element searched for, so exactly that element is replaced. The
    // single bad item "x" discards the whole file, not just this pack.
    broken.replace(broken.find("<Bonus>2,300,5,900,12,2000</Bonus>"), 34, "<Bonus>2,300,x</Bonus>");
    Write(broken);
    engine::log::Capture log;
    const GiftData& gifts = DataManager::FixedData();
    EXPECT_EQ(gifts, GiftData::BuiltIn());
    EXPECT_EQ(gifts.jokerPack.bonus.size(), 6u);
    EXPECT_TRUE(
        log.Contains("JokerPack/Bonus: \"x\" is not an integer; the built-in gift settings are used"));
}

TEST_F(GiftDataLoading, TheResourceIsReadOnceAndKeptInOnePlace) {
    std::string custom = shipped;
    custom.replace(custom.find("<FullCount>3000</FullCount>"), 27, "<FullCount>4200</FullCount>");
    Write(custom);
    const GiftData& first = DataManager::FixedData();
    EXPECT_EQ(first.piggyBankData.fullCount, 4200);
    // The file now says 3000 again, but the next call returns the settings already held, still
    // with 4200.
    Write(shipped);
    EXPECT_EQ(DataManager::FixedData().piggyBankData.fullCount, 4200);

    GiftData replacement = GiftData::BuiltIn();
    replacement.piggyBankData.fullCount = 10;
    // The new settings are written into the object already handed out, so the earlier reference
    // keeps its address and now reads 10.
    DataManager::SetFixedData(replacement);
    EXPECT_EQ(&DataManager::FixedData(), &first);
    EXPECT_EQ(first.piggyBankData.fullCount, 10);
}

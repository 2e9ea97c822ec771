/*
 * Tests the reading of promotion lists, which arrive as one text of tokens separated by asterisks,
 * and the rotation of the big advert. The parsers take only store links with a plain package name
 * and http or https images, pair them up and return entries. Each list has its own order, limit
 * and exceptions. The rotation is tested apart on the shared BigAd instance, which is reset before
 * and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/promotions/big_ad.h"
#include "store/promotions/promo_images.h"
#include "store/promotions/promo_list.h"

namespace {

using promo::Entry;

// Reduces entries to their ids, so that one comparison checks which pairs were kept and in what
// order.
std::vector<std::string> Ids(const std::vector<Entry>& entries) {
    std::vector<std::string> ids;
    for (const Entry& e : entries)
        ids.push_back(e.appId);
    return ids;
}

TEST(PromoLinkTest, OnlyTheStoreFormWithAPackageNameIsALink) {
    struct Case {
        std::string text;
        bool link;
    };
    // An id may hold letters, digits, dots and underscores, up to 255 characters. A slash, a dash
    // or a further parameter refuses the whole link, and the link must start the token.
    const std::vector<Case> cases = {
        {"market://details?id=com.maker.game_2", true},
        {"  market://details?id=com.maker.game\n", true},  // tokens are trimmed
        {"market://details?id=", false},
        {"market://details?id=a/b", false},
        {"market://details?id=../../x", false},
        {"market://details?id=a-b", false},
        {"market://details?id=x&y=1", false},
        {"market://details?id=" + std::string(256, 'a'), false},
        {"market://details?id=" + std::string(255, 'a'), true},
        {"javascript:alert(1)", false},
        {"http://evil", false},
        {"Gold", false},
        {"open_level_count_cv", false},
        {"xmarket://details?id=a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(promo::StoreLinkOf(c.text).has_value(), c.link) << c.text;
}

TEST(PromoLinkTest, ImageUrlsAreHttpOrHttpsAndCacheNamesComeFromSafeIdsOnly) {
    EXPECT_TRUE(promo::ValidImageUrl("http://cdn.example/a.png"));
    EXPECT_TRUE(promo::ValidImageUrl("https://cdn.example/a.png"));
    // The scheme has to stand at the start. Finding http: somewhere later in the text is not
    // enough, and a host must follow it.
    EXPECT_FALSE(promo::ValidImageUrl("file:///etc/passwd#http:"));
    EXPECT_FALSE(promo::ValidImageUrl("http://"));
    EXPECT_FALSE(promo::ValidImageUrl("http:///etc/passwd"));
    EXPECT_FALSE(promo::ValidImageUrl("http://a b/c.png"));
    EXPECT_EQ(promo::CacheFileName(promo::kIconCache, "com.a"), "icon_adcom.a.png");
    // The id sits between the cache's own beginning and ending: here b stands between left and
    // Pause.png.
    EXPECT_EQ(promo::CacheFileName(promo::kLeftCache, "b"), "leftbPause.png");
    EXPECT_EQ(promo::CacheFileName(promo::kMoreCache, "c"), "morec.jpg");
    EXPECT_EQ(promo::CacheFileName(promo::kBigCache, "d"), "bigadd_h.png");
    for (const char* id : {"", ".", "..", "a/b", "../x"})
        EXPECT_EQ(promo::CacheFileName(promo::kIconCache, id), "") << id;
    // File names have a tighter limit than links, so an id of 101 characters can be a valid link
    // and still get no name. An empty name means the image cannot be cached.
    EXPECT_EQ(promo::CacheFileName(promo::kIconCache, std::string(101, 'a')), "");
}

TEST(PromoListTest, TheIconListPairsLinksAndImagesCountedApartUpToTheShorter) {
    const std::string text =
        "market://details?id=a*http://i/a.png*junk*market://details?id=b*http://i/177.png*"
        "market://details?id=c*http://i/c.png*market://details?id=d";
    // Links a b c d, images a 177 c: pairs a-a, b-177 (the app's own number: passed over), c-c.
    EXPECT_EQ(Ids(promo::ParseIconList(text)), (std::vector<std::string>{"a", "c"}));
    std::string many;
    // Far more pairs than the list may hold. The result stops at the cap, so its size does not
    // follow the length of the text.
    for (int i = 0; i < 10'000; ++i)
        many += "market://details?id=g" + std::to_string(i) + "*http://i/" + std::to_string(i) + ".png*";
    EXPECT_EQ(promo::ParseIconList(many).size(), promo::kMostIconEntries);
}

TEST(PromoListTest, LeftMoreAndBigListsReadTheirPairsAndSkipTheirOwnCases) {
    EXPECT_EQ(Ids(promo::ParseLeftList(
                  "market://details?id=a*http://i/a.png*market://details?id=fernquill*"
                  "http://i/f.png*market://details?id=b*http://i/b.png*market://details?id=c")),
              (std::vector<std::string>{"a", "b"}));  // the own id and the unpaired last token go

    std::string more = "  ";
    for (int i = 0; i < 10; ++i)
        more += "http://i/" + std::to_string(i) + (i == 0 ? "b.jpg" : ".jpg") + "*market://details?id=m" +
                std::to_string(i) + (i < 9 ? "*" : "");
    more += "\n";
    const std::vector<Entry> entries = promo::ParseMoreList(more);
    ASSERT_EQ(entries.size(), 8u);  // the first eight pairs only
    EXPECT_TRUE(entries[0].big);
    EXPECT_FALSE(entries[1].big);
    EXPECT_EQ(entries[7].appId, "m7");

    // The first two pairs are dropped because of their image names, and the last because Gold is
    // not a link. The app's own id stays in this list, unlike in the left list, but is not loaded.
    const std::vector<Entry> big = promo::ParseBigList(
        "market://details?id=a*http://i/177.png*market://details?id=b*http://i/147x.png*"
        "market://details?id=fernquill*http://i/f.png*market://details?id=c*http://i/c.png*Gold*http://i/"
        "g.png");
    ASSERT_EQ(Ids(big), (std::vector<std::string>{"fernquill", "c"}));
    EXPECT_FALSE(big[0].load);  // counts as an attempt, never shown
    EXPECT_TRUE(big[1].load);
}

TEST(PromoListTest, MalformedListsNeverReadPastTheirTokens) {
    for (const char* text : {"", "*", "**", "market:", "market://details?id", "http:*http:*http:",
                             "market://details?id=a*market://details?id=b*http://i/x.png"}) {
        EXPECT_NO_FATAL_FAILURE(promo::ParseIconList(text));
        EXPECT_NO_FATAL_FAILURE(promo::ParseLeftList(text));
        EXPECT_NO_FATAL_FAILURE(promo::ParseMoreList(text));
        EXPECT_NO_FATAL_FAILURE(promo::ParseBigList(text));
    }
    // Two links share one image, so only one pair can be made and the second link is left out.
    EXPECT_EQ(promo::ParseIconList("market://details?id=a*market://details?id=b*http://i/x.png").size(), 1u);
}

TEST(BigAdTest, TheRotationHandsTheFirstImageOutTwiceThenEachThreeTimesAndAnEmptyListNothing) {
    BigAd& big = BigAd::Instance();
    big.Reset();
    // With no images the call returns null, so callers have to check before using the sprite.
    EXPECT_EQ(big.GetAdSprite(), nullptr);
    big.OpenMarket();  // nothing to open, nothing divided by zero
    for (int i = 0; i < 3; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = std::to_string(i);
        // The two lists are parallel: the sprite and the link at the same index belong to one
        // advert, so they are filled together.
        big.spriteBigAd.push_back(sprite);
        big.listMarketUrl.push_back("market://details?id=b" + std::to_string(i));
    }
    std::string order;
    for (int i = 0; i < 9; ++i)
        order += big.GetAdSprite()->name;
    EXPECT_EQ(order, "001112220");
    big.Reset();
}

}  // namespace

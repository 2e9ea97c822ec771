/*
 * Tests the advertising settings fetch and the layout download against a test server that gives
 * canned replies. Parsing is checked directly on strings, while a fetch runs as a coroutine and is
 * followed frame by frame until the data event is raised. Whatever the server answers, the
 * settings end at the same fixed values and the event comes once. The layout tests cover the path,
 * the cache and the levels for which nothing is requested.
 */
#include "foundation/remote/ad_config.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "foundation/data/data_manager.h"
#include "foundation/remote/layout_download.h"
#include "tests/foundation/data/player_data_fixture.h"
#include "tests/foundation/remote/net_scene_fixture.h"

namespace {

using testing_support::Reply;

class AdConfigFetchTest : public NetSceneTest {
  protected:
    // Runs the fetch to its end; true when it ended within the real-time limit.
    bool Fetch() {
        // Counting starts before the routine does, since the event can be raised inside
        // StartCoroutine itself.
        RaiseCounter raised(DataManager::OnOnlineDataGet);
        host->StartCoroutine(AdConfig::LoadUrl());
        const bool ended = FramesUntil([&] { return raised.count > 0; });
        // The extra second gives a second raise the chance to show, so that a count of 1 really
        // means once.
        Advance(1);
        raises = raised.count;
        return ended;
    }
    // Reads the count that Fetch stored, so Fetch has to run first.
    void ExpectFixedValues() {
        EXPECT_TRUE(DataManager::showFullAd);
        EXPECT_EQ(DataManager::showFullAdRate, 1);
        EXPECT_EQ(DataManager::showFullAdLevel, 1);
        EXPECT_EQ(DataManager::showDownloadAdRate, 1);
        EXPECT_EQ(DataManager::showDownloadAdLevel, 1);
        EXPECT_EQ(DataManager::showAdTime, 1);
        EXPECT_EQ(raises, 1);
    }
    int raises = 0;
};

}  // namespace

TEST(AdConfigReplyTest, ParsesSixFieldsAndRefusesAnythingShort) {
    // The stars split this into true, 5, -3, +2, 4, 6 and extra. Spaces around a part and a
    // leading plus are accepted, and what follows the sixth part is ignored.
    const auto reply = AdConfig::Parse(" true *5* -3 *+2*4*6*extra");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->showFullAd);
    EXPECT_EQ(reply->showFullAdRate, 5);
    EXPECT_EQ(reply->showFullAdLevel, -3);
    EXPECT_EQ(reply->showDownloadAdRate, 2);
    EXPECT_EQ(reply->showAdTime, 6);
    // Only the lower-case word counts as true. Other spellings are no error and read as false.
    EXPECT_FALSE(AdConfig::Parse("True*1*1*1*1*1")->showFullAd);

    // In order: two fields, five fields, a letter, an empty sixth field, a fraction, a number too
    // large for 32 bits and a doubled sign.
    for (const char* bad : {"true*1", "true*1*2*3*4", "true*1*x*3*4*5", "true*1*2*3*4*", "true*1*2*3*4*5.5",
                            "true*1*2*3*4*99999999999", "true*1*2*3*4*+-5"}) {
        std::string error;
        EXPECT_FALSE(AdConfig::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(AdConfigReplyTest, AsksInTheStoredLanguage) {
    EXPECT_EQ(AdConfig::LanguageCode("German"), "de");
    EXPECT_EQ(AdConfig::LanguageCode("Indian"), "hi");
    EXPECT_EQ(AdConfig::LanguageCode("Chinese"), "zh");
    EXPECT_EQ(AdConfig::LanguageCode("Hungarian"), "hu");
    // Names are matched with their case, and an unknown or empty one falls back to English.
    EXPECT_EQ(AdConfig::LanguageCode("german"), "en");
    EXPECT_EQ(AdConfig::LanguageCode(""), "en");
    EXPECT_EQ(AdConfig::LanguageCode("Klingon"), "en");
}

TEST_F(AdConfigFetchTest, AWellFormedReplyStillEndsWithTheFixedValues) {
    store.SetString("Language", "German");
    // Each field differs from its fixed value, so a reply that stayed in force would fail the
    // check. The route also shows that the stored language ends up in the query.
    server.Route("/ad/get_ad_config.php?package=143&lang=de", Reply{200, "false*5*3*2*4*6"});
    ASSERT_TRUE(Fetch());
    ExpectFixedValues();
    EXPECT_EQ(RequestsFor("/ad/get_ad_config.php?package=143&lang=de"), 1u);
}

TEST_F(AdConfigFetchTest, AMalformedReplyIsTreatedAsAFailedOne) {
    // Two fields only: nothing is left half-applied and the event still comes, once.
    server.Route("/ad/get_ad_config.php?package=143&lang=en", Reply{200, "true*7"});
    engine::log::Capture log;
    ASSERT_TRUE(Fetch());
    ExpectFixedValues();
    EXPECT_TRUE(log.Contains("malformed"));
}

TEST_F(AdConfigFetchTest, EveryKindOfFailureEndsWithTheFixedValues) {
    const Reply replies[] = {Reply{500, "oops"}, Reply{200, "", Reply::Mode::Empty},
                             Reply{200, "", Reply::Mode::Garbage},
                             Reply{200, "true*1", Reply::Mode::Truncated}, Reply{200, "  \n"}};
    for (const auto& reply : replies) {
        // Set to something other than the fixed 1 before each reply. Otherwise the values left by
        // the previous round would pass even if this failure wrote nothing.
        DataManager::showFullAdLevel = 2;
        server.Route("/ad/get_ad_config.php?package=143&lang=en", reply);
        ASSERT_TRUE(Fetch());
        ExpectFixedValues();
    }
}

TEST_F(AdConfigFetchTest, WithoutAServerTheFixedValuesComeAtOnce) {
    engine::Http::Configure({"http", "", 2, 2});
    RaiseCounter raised(DataManager::OnOnlineDataGet);
    host->StartCoroutine(AdConfig::LoadUrl());
    // No frame has run yet, so the event came within StartCoroutine and nobody waits for a
    // timeout.
    EXPECT_EQ(raised.count, 1);
    EXPECT_EQ(DataManager::showFullAdLevel, 1);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(AdConfigFetchTest, LayoutsAreFetchedOnceIntoTheCache) {
    // The level number is padded with zeros to three digits, so 7 becomes 007 and 123 stays as it
    // is.
    EXPECT_EQ(LayoutDownload::LayoutPath(7), "/game_data/119/maps/Level007.txt");
    EXPECT_EQ(LayoutDownload::LayoutPath(123), "/game_data/119/maps/Level123.txt");
    server.Route("/game_data/119/maps/Level001.txt", Reply{200, "A1B2"});
    server.Route("/game_data/119/maps/Level002.txt", Reply{404, "no"});
    host->StartCoroutine(LayoutDownload::LoadMap(1));
    host->StartCoroutine(LayoutDownload::LoadMap(2));
    ASSERT_TRUE(FramesUntil([] { return engine::Http::Outstanding() == 0; }));
    EXPECT_EQ(LayoutDownload::mapData.at(1), "A1B2");
    // A failed download leaves no entry at all, so a missing layout cannot be mistaken for a
    // cached one.
    EXPECT_FALSE(LayoutDownload::mapData.contains(2));

    // Cached, out of range: nothing is asked for.
    for (int level : {1, 0, -4, 501})
        host->StartCoroutine(LayoutDownload::LoadMap(level));
    // Level 1 is cached, and 0, -4 and 501 lie outside the range, so the total stays at the two
    // requests made above.
    EXPECT_EQ(engine::Http::Outstanding(), 0u);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(AdConfigFetchTest, AnEntryAddedWhileTheDownloadRanIsKept) {
    server.Route("/game_data/119/maps/Level005.txt", Reply{200, "from the start-up"});
    host->StartCoroutine(LayoutDownload::LoadMap(5));
    // Added while the request is still in flight. The finished download must not overwrite an
    // entry that is already there.
    LayoutDownload::mapData.emplace(5, "from the prefetch");
    ASSERT_TRUE(FramesUntil([] { return engine::Http::Outstanding() == 0; }));
    // One more frame lets the routine resume with the reply, so the check comes after its chance
    // to store it.
    Frame();
    EXPECT_EQ(LayoutDownload::mapData.at(5), "from the prefetch");
}

// PlayerPrefs: the static facade over whichever store is installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"

using namespace engine;

namespace {

// Counts matching lines, not matches: a line that holds the text twice still adds one.
long CountLines(const log::Capture& capture, std::string_view text) {
    return std::count_if(capture.Lines().begin(), capture.Lines().end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

class PlayerPrefsTest : public ::testing::Test {
  protected:
    // The tests install the address of a store that is local to the test body, and that store is
    // gone by the time TearDown runs. Clearing the pointer here keeps the next test from starting
    // with a dangling one.
    void TearDown() override { PlayerPrefs::Install(nullptr); }
};

}  // namespace

TEST_F(PlayerPrefsTest, WithoutAStoreGetsGiveTheDefaultAndTheErrorIsLoggedOnce) {
    PlayerPrefs::Install(nullptr);
    // Started after Install, so the line count at the end covers just the calls below.
    log::Capture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("name", "Ada"), "Ada");
    EXPECT_EQ(PlayerPrefs::GetString("name"), "");
    PlayerPrefs::SetInt("coins", 1);
    PlayerPrefs::SetFloat("volume", 1);
    PlayerPrefs::SetString("name", "x");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::DeleteKey("coins");
    PlayerPrefs::DeleteAll();
    // Eleven calls were made without a store: five gets, three sets, HasKey and two deletes. They
    // share one message, and the total of 1 below rules out a second message with other wording.
    EXPECT_EQ(CountLines(capture, "no preference store is installed"), 1);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(PlayerPrefsTest, CallsGoToTheInstalledStore) {
    MemoryStore store;
    PlayerPrefs::Install(&store);
    EXPECT_EQ(PlayerPrefs::Installed(), &store);
    log::Capture capture;
    PlayerPrefs::SetInt("coins", 12);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "Ada");
    // Read from the store itself, which shows that the set went through the facade and was not
    // merely remembered by it.
    EXPECT_EQ(store.GetInt("coins", 0), 12);
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
    EXPECT_EQ(PlayerPrefs::GetString("coins", "d"), "d");  // type mismatch: the default
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::DeleteKey("name");
    EXPECT_FALSE(store.HasKey("name"));
    PlayerPrefs::DeleteAll();
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PlayerPrefsTest, UninstallingLogsAgainOnceAndSwitchingStoresTakesEffect) {
    MemoryStore a, b;
    PlayerPrefs::Install(&a);
    PlayerPrefs::SetInt("x", 1);
    PlayerPrefs::Install(&b);
    // x was set in a alone, so b gives the default: the facade carries no values from one store to
    // the next.
    EXPECT_EQ(PlayerPrefs::GetInt("x", -1), -1);
    PlayerPrefs::SetInt("x", 2);
    EXPECT_EQ(a.GetInt("x", 0), 1);
    EXPECT_EQ(b.GetInt("x", 0), 2);

    log::Capture capture;
    PlayerPrefs::Install(nullptr);
    EXPECT_EQ(PlayerPrefs::Installed(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("x", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("x", 5), 5);
    EXPECT_EQ(CountLines(capture, "no preference store is installed"), 1);
    // Installing a store arms the message again. The two gets above logged it once between them;
    // the set after the next uninstall logs it a second time, and the count goes from 1 to 2.
    PlayerPrefs::Install(&a);
    EXPECT_EQ(PlayerPrefs::GetInt("x", 0), 1);
    PlayerPrefs::Install(nullptr);
    PlayerPrefs::SetInt("x", 9);
    EXPECT_EQ(CountLines(capture, "no preference store is installed"), 2);
    // The 9 was set while nothing was installed, so it reached no store and a still holds its 1.
    EXPECT_EQ(a.GetInt("x", 0), 1);
}

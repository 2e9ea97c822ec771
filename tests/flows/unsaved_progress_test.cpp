// A store that cannot write: the game plays on, tells the player once, and writes the kept changes when
// the store takes them again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/storage/sqlite_store.h"
#include "foundation/panels/ui_tips.h"
#include "foundation/startup/data_manager_startup.h"
#include "tests/app/game_process.h"
#include "tests/support/headless_world.h"

namespace {

void Exec(const std::filesystem::path& db, const char* sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(raw);
}

int TipsOpened(testing_support::HeadlessWorld& world) {
    const auto panels = world.ActivePanels();
    return static_cast<int>(std::count(panels.begin(), panels.end(), "UITips"));
}

}  // namespace

TEST(UnsavedProgressFlow, TheGameSaysOnceThatProgressCannotBeSavedAndSavesItLater) {
    app_test::ScratchDir dir;
    const auto path = dir / "prefs.db";
    engine::SqliteStore::Options shared;  // so that the test can break and mend the file meanwhile
    shared.locking = engine::SqliteStore::Locking::Shared;
    auto store = engine::SqliteStore::Open(path, shared);
    ASSERT_NE(store, nullptr);
    store->SetInt("IsTalk", 1);
    Exec(path, "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    testing_support::HeadlessWorld::Options options;
    options.store = store.get();
    testing_support::HeadlessWorld world(options);
    world.Start();
    EXPECT_TRUE(store->HasUnsavedWrites());
    EXPECT_EQ(store->GetInt("First", 0), 1);  // the game reads its own writes
    world.Step();
    EXPECT_EQ(TipsOpened(world), 1);
    EXPECT_EQ(UITips::content, DataManagerStartup::kUnsavedProgressNotice);
    EXPECT_TRUE(world.log().Contains("refused"));

    // It closes after its time and does not come back while the store still refuses.
    world.Advance(UITips::kShowSeconds + 1);
    EXPECT_EQ(TipsOpened(world), 0);
    ASSERT_TRUE(world.EnterLevelScene());
    world.Advance(3);
    EXPECT_EQ(TipsOpened(world), 0);
    EXPECT_TRUE(store->HasUnsavedWrites());

    Exec(path, "DROP TRIGGER refuse;");
    EXPECT_TRUE(store->RetryUnsavedWrites());
    EXPECT_FALSE(store->HasUnsavedWrites());
    store.reset();
    auto reopened = engine::SqliteStore::Open(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("First", 0), 1);
    EXPECT_EQ(reopened->GetInt("UnDo", 0), 2);
}

// SqliteStore on disk: reopening, the file's format, damaged files and paths that cannot be used.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/sqlite_store.h"
#include "tests/engine/storage/temp_dir.h"
#include "tests/support/unprivileged.h"

using namespace engine;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

namespace {

// A raw connection, to look at or prepare files the way another program would.
class RawDb {
  public:
    // SQLite normally hands back a handle even when opening fails, so the destructor closes it in
    // both cases. Closing a null handle does nothing.
    explicit RawDb(const fs::path& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << "cannot open " << path;
    }
    // sqlite3_close refuses to close a connection that still has unfinalized statements; One
    // finalizes its own before it returns, so none is left here.
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // The text may hold several statements separated by semicolons. They run in order and stop at
    // the first error, which fails the test without ending it.
    void Exec(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (message ? message : "?");
        }
        // SQLite allocates the message, so it must be freed with sqlite3_free. It stays null on
        // success, and freeing null is allowed.
        sqlite3_free(message);
    }
    // The first column of the first row, as text ("" if no row).
    std::string One(const char* sql, const std::string& param = {}) {
        sqlite3_stmt* stmt = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
            return result;
        }
        // Most queries here take no parameter, and binding one to them would be a range error.
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the statement does not depend on the
        // lifetime of param.
        if (sqlite3_bind_parameter_count(stmt) > 0) {
            sqlite3_bind_text(stmt, 1, param.data(), static_cast<int>(param.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            // A NULL column gives a null pointer and leaves the result empty, just like a missing
            // row. The text belongs to the statement, so it is copied before the finalize.
            if (auto* t = sqlite3_column_text(stmt, 0)) result = reinterpret_cast<const char*>(t);
        }
        sqlite3_finalize(stmt);
        return result;
    }
    // For SQLite calls that need the handle itself, such as sqlite3_db_config. The connection
    // stays owned by this object.
    sqlite3* get() { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

class SqliteStoreTest : public ::testing::Test {
  protected:
    fs::path DbPath() const { return dir / "prefs.db"; }

    // A store with enough rows to fill several pages.
    void WriteManyValues() {
        // A failed ASSERT leaves this helper but not the test that called it. The store closes
        // when the helper returns, so callers can then read and overwrite the file.
        auto store = SqliteStore::Open(DbPath());
        ASSERT_NE(store, nullptr);
        // Each row holds about 47 bytes of key and value, so 2000 rows make roughly 94,000 bytes,
        // or more than 20 pages of 4096 bytes.
        for (int i = 0; i < 2000; ++i)
            store->SetString("key" + std::to_string(i), std::string(40, 'v'));
    }

    // Expects that Open moves the file aside, logs it, and starts an empty store; returns where it went.
    fs::path ExpectMovedAside(const std::string& original) {
        log::Capture capture;
        std::string error;
        auto store = SqliteStore::Open(DbPath(), &error);
        EXPECT_NE(store, nullptr) << error;
        // ASSERT macros work only in functions that return void, so this returns an empty path by
        // hand. Callers that go on to use the path check it for empty first.
        if (!store) return {};
        const fs::path aside = store->MovedAsideTo();
        EXPECT_FALSE(aside.empty());
        EXPECT_THAT(aside.filename().string(), StartsWith("prefs.db.corrupt-"));
        EXPECT_EQ(aside.parent_path(), DbPath().parent_path());
        const std::string kept = storage_test::ReadFile(aside);
        // Compared with == inside EXPECT_TRUE so that a failure prints the two sizes instead of
        // two whole binary files.
        EXPECT_TRUE(kept == original) << "the damaged file must be kept byte for byte (" << kept.size()
                                      << " bytes, was " << original.size() << ")";
        bool logged = false;
        for (const auto& line : capture.Lines()) {
            // The space after the path matters: the new name starts with the old one
            // (prefs.db.corrupt-...), so without it the new path alone would count as naming both.
            logged = logged || (line.find(DbPath().string() + " ") != std::string::npos &&
                                line.find(aside.string()) != std::string::npos);
        }
        EXPECT_TRUE(logged) << "expected one log line naming both paths";
        // A fresh, working store in its place.
        EXPECT_FALSE(store->HasKey("key1"));
        // A write, a close and a second open show that the replacement really is on disk and
        // usable, not just an object that answers with defaults.
        store->SetInt("fresh", 1);
        EXPECT_EQ(store->GetInt("fresh", 0), 1);
        // The store must be closed first: with the default options it holds a lock on the file,
        // and the next Open would fail.
        store.reset();
        auto again = SqliteStore::Open(DbPath());
        EXPECT_NE(again, nullptr);
        if (again) {
            EXPECT_EQ(again->GetInt("fresh", 0), 1);
            // The replacement is a sound store, so opening it again must not move anything aside.
            EXPECT_TRUE(again->MovedAsideTo().empty());
        }
        return aside;
    }

    // gtest builds a new fixture for each test, so every test starts with a folder object of its
    // own.
    storage_test::TempDir dir;
};

}  // namespace

TEST_F(SqliteStoreTest, ReopenKeepsEveryValue) {
    {
        auto store = SqliteStore::Open(DbPath());
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->Path(), DbPath());
        EXPECT_TRUE(store->MovedAsideTo().empty());
        store->SetInt("coins", -17);
        store->SetFloat("volume", 0.1f);
        store->SetString("name", "Zoë");
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
    }
    // The block above closed the first store, so these values come from the file and not from a
    // connection that is still open.
    auto store = SqliteStore::Open(DbPath());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins", 0), -17);
    // Exact equality is right here: a float widened to SQLite's 8-byte REAL and narrowed again
    // gives the same float.
    EXPECT_EQ(store->GetFloat("volume", 0), 0.1f);
    EXPECT_EQ(store->GetString("name", ""), "Zoë");
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_EQ(store->FailureCount(), 0);
}

TEST_F(SqliteStoreTest, SecondOpenWhileTheFirstHoldsTheLockFailsAndChangesNothing) {
    // Opened with the default options, under which the store keeps its lock for as long as it is
    // open, not just during a write.
    auto first = SqliteStore::Open(DbPath());
    ASSERT_NE(first, nullptr);
    first->SetInt("coins", 10);
    SqliteStore::Options options;
    // The second Open waits this long for the lock before it gives up; a short wait keeps the test
    // quick.
    options.busyTimeoutMs = 50;
    std::string error;
    auto second = SqliteStore::Open(DbPath(), options, &error);
    EXPECT_EQ(second, nullptr);
    EXPECT_THAT(error, HasSubstr("database is locked"));
    EXPECT_THAT(error, HasSubstr("another copy of the game"));
    // A locked file is not a damaged one. Moving it aside would take it away from the copy that is
    // using it.
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db.corrupt").empty());
    EXPECT_EQ(first->GetInt("coins", 0), 10);
    first->SetInt("coins", 11);
    // Releases the lock, so that the next Open succeeds and reads from disk what the first store
    // wrote after the failed attempt.
    first.reset();
    auto reopened = SqliteStore::Open(DbPath());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetInt("coins", 0), 11);
}

TEST_F(SqliteStoreTest, SharedLockingLetsAnotherConnectionSeeASetAsSoonAsItReturns) {
    SqliteStore::Options shared;
    // With the default locking the raw connection below could not read the file while the store is
    // open.
    shared.locking = SqliteStore::Locking::Shared;
    auto store = SqliteStore::Open(DbPath(), shared);
    ASSERT_NE(store, nullptr);
    store->SetInt("now", 5);
    RawDb raw(DbPath());
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = ?1", "now"), "5");
    // The raw connection stays open across this set, so its second query must see the new commit
    // and not the earlier state.
    store->SetInt("now", 6);
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = ?1", "now"), "6");
}

TEST_F(SqliteStoreTest, CheckpointsRunOnceTheStoreIsIdle) {
    auto store = SqliteStore::Open(DbPath());
    ASSERT_NE(store, nullptr);
    // Each set is a transaction of its own and adds at least one frame to the WAL, so ten more
    // sets than the threshold are sure to reach it.
    for (int i = 0; i < SqliteStore::kIdleCheckpointFrames + 10; ++i)
        store->SetInt("k" + std::to_string(i), i);
    EXPECT_GE(store->WalPages(), SqliteStore::kIdleCheckpointFrames);  // the burst did not checkpoint
    // Polls rather than sleeping for a fixed time: the loop ends as soon as the WAL is empty, and
    // the ten seconds count only when the checkpoint never comes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (store->WalPages() != 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(store->WalPages(), 0);
    // With the WAL at 0 pages, these reads are served from the database file, so they show that
    // the checkpoint lost nothing.
    for (int i = 0; i < SqliteStore::kIdleCheckpointFrames + 10; ++i) {
        ASSERT_EQ(store->GetInt("k" + std::to_string(i), -1), i);
    }
    EXPECT_EQ(store->FailureCount(), 0);
}

TEST_F(SqliteStoreTest, WithoutAPauseTheWalStillStaysBounded) {
    auto store = SqliteStore::Open(DbPath());
    ASSERT_NE(store, nullptr);
    int most = 0;
    for (int i = 0; i < SqliteStore::kMaxWalFrames * 3; ++i) {
        // Cycling through 500 keys keeps the database small while every set still adds to the WAL.
        // With no checkpoint at all, the loop would end with at least three times the limit.
        store->SetInt("k" + std::to_string(i % 500), i);
        most = std::max(most, store->WalPages());
    }
    // The size is sampled after each set, so the WAL has to be cut back before it reaches the
    // limit, even though the loop never pauses.
    EXPECT_LT(most, SqliteStore::kMaxWalFrames);
    EXPECT_EQ(store->FailureCount(), 0);
}

TEST_F(SqliteStoreTest, FileIsInWalModeAndValuesKeepTheirSqlType) {
    {
        auto store = SqliteStore::Open(DbPath());
        ASSERT_NE(store, nullptr);
        store->SetInt("i", 3);
        store->SetFloat("f", 2.0f);  // integral, still a REAL
        store->SetString("s", "3");
    }
    // Only the one file is left once the store is closed.
    EXPECT_EQ(dir.NamesStartingWith(""), std::vector<std::string>{"prefs.db"});
    // Opened after the folder was listed, because using a WAL database creates -wal and -shm files
    // beside it, and the check for a single file would then fail.
    RawDb raw(DbPath());
    // WAL mode is recorded in the file itself, so a new connection reports it without having set
    // it.
    EXPECT_EQ(raw.One("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw.One("SELECT typeof(value) FROM prefs WHERE key = ?1", "i"), "integer");
    EXPECT_EQ(raw.One("SELECT typeof(value) FROM prefs WHERE key = ?1", "f"), "real");
    EXPECT_EQ(raw.One("SELECT typeof(value) FROM prefs WHERE key = ?1", "s"), "text");
    // SQLite writes a REAL as text with a decimal point. An integer would come back as "2".
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = ?1", "f"), "2.0");
}

TEST_F(SqliteStoreTest, FloatsDoNotDependOnTheLocale) {
    // The same locale goes by different names on different systems; the first one that setlocale
    // accepts is used.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8", "de_DE"};
    const char* chosen = nullptr;
    for (const char* n : names) {
        if (std::setlocale(LC_ALL, n)) {
            chosen = n;
            break;
        }
    }
    // The locale is checked for its comma, since a test run with a decimal point would prove
    // nothing. It is process-wide, so it is set back to C before the test gives up, or later tests
    // would run under it.
    if (!chosen || std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        std::setlocale(LC_ALL, "C");
        FAIL() << "no locale with a decimal comma is installed (tools/install-deps.sh generates de_DE.UTF-8)";
    }
    {
        auto store = SqliteStore::Open(DbPath());
        ASSERT_NE(store, nullptr);
        store->SetFloat("half", 0.5f);
        store->SetFloat("tenth", 0.1f);
    }
    // The values were written under a decimal comma and are read under the C locale. If the store
    // had formatted 0.5 as "0,5" on the way in, the two sides would not agree.
    std::setlocale(LC_ALL, "C");
    auto store = SqliteStore::Open(DbPath());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetFloat("half", 0), 0.5f);
    EXPECT_EQ(store->GetFloat("tenth", 0), 0.1f);
}

TEST_F(SqliteStoreTest, EveryOptionOpensTheSameFile) {
    int n = 0;
    // Each of the four combinations opens the file that the one before it left. The store closes
    // at the end of each pass, which the exclusive ones need before the next Open can succeed.
    for (auto durability : {SqliteStore::Durability::ProcessCrash, SqliteStore::Durability::PowerLoss}) {
        for (auto locking : {SqliteStore::Locking::Exclusive, SqliteStore::Locking::Shared}) {
            SqliteStore::Options options;
            options.durability = durability;
            options.locking = locking;
            auto store = SqliteStore::Open(DbPath(), options);
            ASSERT_NE(store, nullptr);
            // Each pass reads what the previous one wrote. In the first, n is 0 and the missing
            // key gives the default -1; in the second, n is 1 and the file holds 0.
            EXPECT_EQ(store->GetInt("n", -1), n - 1);
            // The postfix increment stores the old n, so the four passes write 0, 1, 2 and 3, and
            // the last value is the 3 checked below.
            store->SetInt("n", n++);
        }
    }
    auto store = SqliteStore::Open(DbPath());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("n", 0), 3);
}

TEST_F(SqliteStoreTest, GarbageFileIsMovedAsideWithItsCompanions) {
    const std::string garbage =
        "this is not a database, but it is the player's file\n" + std::string(5000, '\x7f');
    storage_test::WriteFile(DbPath(), garbage);
    // Neither companion is a real WAL or index. They stand for files left beside the database,
    // which must not be picked up by the fresh store.
    storage_test::WriteFile(dir / "prefs.db-wal", "wal bytes");
    storage_test::WriteFile(dir / "prefs.db-shm", "shm bytes");
    const fs::path aside = ExpectMovedAside(garbage);
    ASSERT_FALSE(aside.empty());
    // SQLite looks for a WAL under the database's own name plus -wal, so the companion has to take
    // the new base name to stay paired with its file.
    EXPECT_EQ(storage_test::ReadFile(aside.string() + "-wal"), "wal bytes");
    // The -shm is only an index SQLite rebuilds from the -wal on every first open: moved, not kept as is.
    EXPECT_TRUE(fs::exists(aside.string() + "-shm"));
}

TEST_F(SqliteStoreTest, DamagedPagesAreMovedAside) {
    WriteManyValues();
    std::string bytes = storage_test::ReadFile(DbPath());
    // With more than six pages, the third page (bytes 8192 to 12287) and the one before the last
    // are two different pages, and both lie past page 1.
    ASSERT_GT(bytes.size(), 4096u * 6);
    // Scribble over the third page and the one before the last (the header and page 1 are intact).
    for (std::size_t i = 4096 * 2; i < 4096 * 3; ++i)
        bytes[i] = static_cast<char>(i * 7);
    for (std::size_t i = bytes.size() - 8192; i < bytes.size() - 4096; ++i)
        bytes[i] = static_cast<char>(0xA5);
    storage_test::WriteFile(DbPath(), bytes);
    // The header still looks valid, so the damage shows only when the pages behind it are
    // examined.
    ExpectMovedAside(bytes);
}

TEST_F(SqliteStoreTest, DamagedStoreIsMovedAsideWithItsWalUntouched) {
    WriteManyValues();
    {
        // Another writer commits to the WAL and ends without a checkpoint (as a killed process would).
        RawDb raw(DbPath());
        raw.Exec("PRAGMA journal_mode = WAL");
        // The last connection to close normally copies the WAL into the database and deletes it.
        // This setting turns that off, so the file survives the close.
        sqlite3_db_config(raw.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // The three values are the key, the type and the value. The committed row is then in the
        // WAL but not yet in prefs.db.
        raw.Exec("INSERT INTO prefs VALUES('zzz', 1, 1)");
    }
    // Read after the raw connection has closed, so nothing changes the WAL between this copy and
    // the comparison at the end.
    const std::string wal = storage_test::ReadFile(dir / "prefs.db-wal");
    ASSERT_FALSE(wal.empty());
    std::string bytes = storage_test::ReadFile(DbPath());
    // Overwrites the ninth page, bytes 32768 to 36863, in the main file and leaves the WAL alone.
    for (std::size_t i = 4096 * 8; i < 4096 * 9; ++i)
        bytes[i] = static_cast<char>(0x5A);
    storage_test::WriteFile(DbPath(), bytes);

    const fs::path aside = ExpectMovedAside(bytes);  // the file was not checkpointed into
    ASSERT_FALSE(aside.empty());
    // The WAL can hold commits that the main file lacks, like the zzz row here, so it must be kept
    // byte for byte too.
    EXPECT_TRUE(storage_test::ReadFile(aside.string() + "-wal") == wal);
}

TEST_F(SqliteStoreTest, TruncatedFileIsMovedAside) {
    WriteManyValues();
    std::string bytes = storage_test::ReadFile(DbPath());
    // The cut falls inside a page. A file of 24 pages (98,304 bytes) shrinks to 50,152 bytes,
    // which is 12 whole pages and 1000 bytes, while its header still describes the full size.
    bytes.resize(bytes.size() / 2 + 1000);
    storage_test::WriteFile(DbPath(), bytes);
    ExpectMovedAside(bytes);
}

TEST_F(SqliteStoreTest, AnotherProgramsDatabaseIsMovedAsideAndKept) {
    {
        RawDb raw(DbPath());
        // This is a sound SQLite file with nothing damaged in it. What sets it apart is that it
        // has tables but no prefs table.
        raw.Exec("CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ada', 10);");
    }
    // The bytes are read before the call, and so before Open touches the file.
    const fs::path aside = ExpectMovedAside(storage_test::ReadFile(DbPath()));
    ASSERT_FALSE(aside.empty());
    // The moved file must still open as a database with its row in place, since it may be the
    // other program's only copy.
    RawDb kept(aside);
    EXPECT_EQ(kept.One("SELECT points FROM scores WHERE name = 'ada'"), "10");
}

TEST_F(SqliteStoreTest, PrefsTableWithOtherColumnsIsMovedAside) {
    {
        RawDb raw(DbPath());
        // The table has the right name but not the key and value columns, so looking for the name
        // alone would accept it.
        raw.Exec("CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', x'00');");
    }
    ExpectMovedAside(storage_test::ReadFile(DbPath()));
}

TEST_F(SqliteStoreTest, EachDamagedFileGetsItsOwnName) {
    std::vector<std::string> asides;
    // The files follow each other within moments, so a name made from a coarse time alone could
    // repeat and one damaged file would replace another.
    for (int i = 0; i < 3; ++i) {
        const std::string garbage = "garbage #" + std::to_string(i) + std::string(600, '!');
        storage_test::WriteFile(DbPath(), garbage);
        log::Capture capture;
        auto store = SqliteStore::Open(DbPath());
        ASSERT_NE(store, nullptr);
        asides.push_back(store->MovedAsideTo().string());
        // Closes the fresh store, because the next pass writes new garbage to the same path.
        store.reset();
        EXPECT_EQ(storage_test::ReadFile(asides.back()), garbage);
    }
    EXPECT_NE(asides[0], asides[1]);
    EXPECT_NE(asides[1], asides[2]);
    EXPECT_NE(asides[0], asides[2]);
    // The prefix would also match companions, so three names means that each damaged file was
    // moved alone.
    EXPECT_EQ(dir.NamesStartingWith("prefs.db.corrupt-").size(), 3u);
}

TEST_F(SqliteStoreTest, MissingFolderIsAClearErrorAndCreatesNothing) {
    log::Capture capture;
    const fs::path path = dir / "no" / "such" / "folder" / "prefs.db";
    std::string error;
    auto store = SqliteStore::Open(path, &error);
    EXPECT_EQ(store, nullptr);
    EXPECT_THAT(error, HasSubstr(path.string()));
    EXPECT_THAT(error, HasSubstr("does not exist"));
    // The caller and the log get the same text.
    EXPECT_TRUE(capture.Contains(error));
    // Checks the topmost missing folder, which would exist if Open had created any part of the
    // path.
    EXPECT_FALSE(fs::exists(dir / "no"));
}

TEST_F(SqliteStoreTest, FolderThatIsAFileIsAClearError) {
    storage_test::WriteFile(dir / "blocker", "a file, not a folder");
    std::string error;
    auto store = SqliteStore::Open(dir / "blocker" / "prefs.db", &error);
    EXPECT_EQ(store, nullptr);
    EXPECT_THAT(error, HasSubstr("is not a folder"));
    // The file in the way must keep its content: Open may neither replace it with a folder nor
    // write to it.
    EXPECT_EQ(storage_test::ReadFile(dir / "blocker"), "a file, not a folder");
}

TEST_F(SqliteStoreTest, PathThatIsAFolderIsAnErrorAndIsLeftAlone) {
    fs::create_directory(DbPath());
    // Gives the folder some content, so that it stands for something the player could lose.
    storage_test::WriteFile(DbPath() / "inside", "x");
    std::string error;
    auto store = SqliteStore::Open(DbPath(), &error);
    EXPECT_EQ(store, nullptr);
    EXPECT_THAT(error, HasSubstr("is a folder"));
    EXPECT_TRUE(fs::is_directory(DbPath()));
    // A folder cannot be opened as a database, but it is not a damaged store either, so the rename
    // is not allowed here.
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db.corrupt").empty());
}

TEST_F(SqliteStoreTest, UnwritableFolderIsAClearError) {
    fs::path path;
    if (geteuid() == 0) {
        // Permissions do not stop root; procfs refuses new files to everyone.
        path = "/proc/corvane-prefs-test.db";
    } else {
        fs::create_directory(dir / "locked");
        // Read and execute without write: the folder can be entered and looked at, but no file can
        // be created in it.
        fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        path = dir / "locked" / "prefs.db";
    }
    log::Capture capture;
    std::string error;
    auto store = SqliteStore::Open(path, &error);
    EXPECT_EQ(store, nullptr);
    EXPECT_THAT(error, HasSubstr("cannot open the preference store " + path.string()));
    EXPECT_TRUE(capture.Contains(error));
    // A failed Open must not leave an empty file behind.
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(SqliteStoreTest, ReadOnlyFileIsAnErrorAndIsLeftAlone) {
    {
        // The store is created while the file can still be written, so the later failure comes
        // from the permissions alone and not from the content.
        auto store = SqliteStore::Open(DbPath());
        ASSERT_NE(store, nullptr);
        store->SetInt("kept", 1);
    }
    fs::permissions(DbPath(), fs::perms::owner_read);
    // Root is not stopped by permission bits, so the check has to run without root's rights to
    // mean anything.
    testing_support::AsUnprivileged(dir.Path(), [&] {
        std::string error;
        auto store = SqliteStore::Open(DbPath(), &error);
        EXPECT_EQ(store, nullptr);
        EXPECT_THAT(error, HasSubstr(DbPath().string()));
        EXPECT_TRUE(dir.NamesStartingWith("prefs.db.corrupt").empty());
        // Once the file can be written again, the same path opens with its old value, which shows
        // that the failed Open left it intact.
        fs::permissions(DbPath(), fs::perms::owner_read | fs::perms::owner_write);
        auto reopened = SqliteStore::Open(DbPath());
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetInt("kept", 0), 1);
    });
}

TEST_F(SqliteStoreTest, FileLockedByAnotherProgramIsNeverMovedAside) {
    // Another program holds an exclusive lock on a rollback-journal database (say, a second copy of the
    // game in the middle of a write): Open must wait, then fail, and leave the file alone.
    RawDb other(DbPath());
    other.Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE busy(x);");
    SqliteStore::Options options;
    // Keeps the wait short, as the lock is held until after Open has given up.
    options.busyTimeoutMs = 50;
    std::string error;
    auto store = SqliteStore::Open(DbPath(), options, &error);
    EXPECT_EQ(store, nullptr);
    EXPECT_THAT(error, HasSubstr("locked"));
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db.corrupt").empty());
    // Ends the other program's transaction only after the checks, so the lock was held during the
    // whole of Open.
    other.Exec("COMMIT");
}

TEST_F(SqliteStoreTest, AFailedSetIsLoggedAndCounted) {
    SqliteStore::Options shared;
    // Three connections use the file at the same time in this test, which exclusive locking would
    // not allow.
    shared.locking = SqliteStore::Locking::Shared;
    auto store = SqliteStore::Open(DbPath(), shared);
    ASSERT_NE(store, nullptr);
    store->SetInt("before", 1);
    {
        SqliteStore::Options options = shared;
        // The set below has to wait out this time before it fails, so it is kept small.
        options.busyTimeoutMs = 20;
        auto blocked = SqliteStore::Open(DbPath(), options);
        ASSERT_NE(blocked, nullptr);
        RawDb writer(DbPath());
        writer.Exec("BEGIN IMMEDIATE; INSERT INTO prefs VALUES('w', 1, 1);");  // holds the write lock
        log::Capture capture;
        blocked->SetInt("after", 2);
        EXPECT_EQ(blocked->FailureCount(), 1);
        EXPECT_TRUE(capture.Contains("set \"after\" failed"));
        EXPECT_EQ(blocked->GetInt("before", 0), 1);  // reads still work while another writes
        // Frees the write lock and discards the row w along with it.
        writer.Exec("ROLLBACK");
        blocked->SetInt("after", 3);
        // Still 1: a set that succeeds neither adds to the count nor clears it.
        EXPECT_EQ(blocked->FailureCount(), 1);
    }
    // Read through the other store, so the value has been committed. The 2 from the failed set
    // must not come back over the newer 3.
    EXPECT_EQ(store->GetInt("after", 0), 3);
}

TEST_F(SqliteStoreTest, ATransactionIsWrittenWholeAtItsCommit) {
    SqliteStore::Options shared;
    shared.locking = SqliteStore::Locking::Shared;
    auto store = SqliteStore::Open(DbPath(), shared);
    ASSERT_NE(store, nullptr);
    store->BeginTransaction();
    store->SetInt("a", 1);
    store->BeginTransaction();  // nested: joins the outer one
    store->SetString("b", "two");
    // Closes just the inner level. The outer transaction stays open, which is why the count taken
    // below is still 0.
    store->CommitTransaction();
    // Deleting and setting the same key in one transaction must keep their order: 1, then gone,
    // then 3.
    store->DeleteKey("a");
    store->SetInt("a", 3);
    EXPECT_EQ(store->GetInt("a", 0), 3);  // the transaction's own reads see its writes
    {
        RawDb other(DbPath());
        // Another connection sees only what has been committed. The prefs table is there already,
        // but none of its rows are.
        EXPECT_EQ(other.One("SELECT count(*) FROM prefs"), "0");
    }
    store->CommitTransaction();
    RawDb other(DbPath());
    EXPECT_EQ(other.One("SELECT value FROM prefs WHERE key = 'a'"), "3");
    EXPECT_EQ(other.One("SELECT value FROM prefs WHERE key = 'b'"), "two");
}

// Files that open as a store but refuse every write: the writes are kept, read back, and written once the
// file takes them again.
TEST_F(SqliteStoreTest, WritesThatFailAreKeptAndWrittenOnceTheStoreCanWrite) {
    // One way to make a store refuse writes. Both scripts run on the same second connection, which
    // the lock case depends on: only the connection that began a transaction can roll it back.
    struct Case {
        const char* name;
        const char* breakIt;
        const char* mendIt;
    };
    // The trigger aborts each insert. The rebuilt table has an extra NOT NULL column without a
    // default, so an insert that does not fill it fails, while the rows already there are copied
    // with 0. The open transaction holds the write lock until its ROLLBACK.
    const Case cases[] = {
        {"a trigger refuses every insert",
         "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;",
         "DROP TRIGGER refuse;"},
        {"a column of another shape",
         "CREATE TABLE p2(key TEXT NOT NULL PRIMARY KEY, type INTEGER NOT NULL, value, extra NOT NULL) "
         "WITHOUT ROWID; INSERT INTO p2 SELECT key, type, value, 0 FROM prefs; DROP TABLE prefs; "
         "ALTER TABLE p2 RENAME TO prefs;",
         "ALTER TABLE prefs DROP COLUMN extra;"},
        {"the file is locked by another writer", "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('w', 1, 1);",
         "ROLLBACK;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a database; the last one's connections closed at the end of its
        // pass. With an error_code, remove does not throw, and a file that is not there is no
        // error.
        std::error_code ec;
        for (const char* f : {"prefs.db", "prefs.db-wal", "prefs.db-shm"})
            fs::remove(dir / f, ec);
        SqliteStore::Options shared;
        shared.locking = SqliteStore::Locking::Shared;
        shared.busyTimeoutMs = 20;
        auto store = SqliteStore::Open(DbPath(), shared);
        ASSERT_NE(store, nullptr);
        // Both keys reach the disk before anything is broken. Later reads can then tell a kept
        // write from the stored row: the file says 10 for gold while the store must say 20.
        store->SetInt("gold", 10);
        store->SetString("gone", "x");
        RawDb other(DbPath());
        other.Exec(c.breakIt);

        log::Capture capture;
        store->SetInt("gold", 20);
        EXPECT_TRUE(store->HasUnsavedWrites());
        // A transaction that cannot be written must keep its writes as well, not just those made
        // one at a time.
        store->BeginTransaction();
        store->SetInt("level", 7);
        store->SetFloat("volume", 0.5f);
        store->CommitTransaction();
        store->DeleteKey("gone");
        // Kept writes come before the file: gold is 20 although its row still says 10, and gone
        // counts as deleted although its row was written earlier.
        EXPECT_EQ(store->GetInt("gold", 0), 20);
        EXPECT_EQ(store->GetInt("level", 0), 7);
        EXPECT_EQ(store->GetFloat("volume", 0), 0.5f);
        EXPECT_FALSE(store->HasKey("gone"));
        EXPECT_EQ(store->GetString("level", "default"), "default");  // a kept int read as a string
        EXPECT_TRUE(capture.Contains("cannot be saved"));
        // A retry that fails must not drop what it could not write; the values checked after the
        // mend depend on that.
        EXPECT_FALSE(store->RetryUnsavedWrites());

        other.Exec(c.mendIt);
        EXPECT_TRUE(store->RetryUnsavedWrites());
        EXPECT_FALSE(store->HasUnsavedWrites());
        // Asked through the second connection, so the answers come from the database and not from
        // what the store remembers.
        EXPECT_EQ(other.One("SELECT value FROM prefs WHERE key = 'gold'"), "20");
        EXPECT_EQ(other.One("SELECT value FROM prefs WHERE key = 'level'"), "7");
        EXPECT_EQ(other.One("SELECT count(*) FROM prefs WHERE key = 'gone'"), "0");
    }
}

TEST_F(SqliteStoreTest, KeptWritesAreWrittenByTheBackgroundRetryAndAtClose) {
    SqliteStore::Options shared;
    shared.locking = SqliteStore::Locking::Shared;
    auto store = SqliteStore::Open(DbPath(), shared);
    ASSERT_NE(store, nullptr);
    store->SetInt("seed", 1);
    {
        RawDb other(DbPath());
        other.Exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;");
        // The trigger refuses this insert, so the value exists only in the store's memory for now.
        store->SetInt("a", 1);
        ASSERT_TRUE(store->HasUnsavedWrites());
        other.Exec("DROP TRIGGER refuse;");
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The loop never calls RetryUnsavedWrites, so the flag can be cleared only by the store's own
    // background work.
    while (store->HasUnsavedWrites() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(store->HasUnsavedWrites());

    {
        RawDb other(DbPath());
        other.Exec("CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;");
    }
    store->SetInt("b", 2);
    ASSERT_TRUE(store->HasUnsavedWrites());
    {
        RawDb other(DbPath());
        other.Exec("DROP TRIGGER refuse;");
    }
    // Nothing waits for the background retry this time, so closing the store must itself write
    // whatever is still kept.
    store.reset();
    // Opened after the close, so both values have to be in the file by now.
    RawDb other(DbPath());
    EXPECT_EQ(other.One("SELECT value FROM prefs WHERE key = 'a'"), "1");
    EXPECT_EQ(other.One("SELECT value FROM prefs WHERE key = 'b'"), "2");
}

// A store in a folder this user may not write (a read-only data folder): the message says so, and the
// store is left as it was. Run as another user when the tests run as root, whom permissions do not stop.
TEST_F(SqliteStoreTest, AStoreInAReadOnlyFolderSaysTheFolderIsReadOnly) {
    // A folder inside the temporary one, so that taking away write permission does not touch the
    // outer folder.
    const fs::path folder = dir / "data";
    fs::create_directory(folder);
    {
        auto store = SqliteStore::Open(folder / "prefs.db");
        ASSERT_NE(store, nullptr);
        store->SetInt("kept", 1);
    }
    const std::string before = storage_test::ReadFile(folder / "prefs.db");
    // The other user must be able to pass through the outer folder to reach data, so group and
    // others get read and execute.
    fs::permissions(dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    const bool root = geteuid() == 0;
    const uid_t nobody = 65534;
    if (root) {
        // The file is handed to the user the child will run as, which leaves the folder as the one
        // thing that cannot be written.
        ASSERT_EQ(::chown((folder / "prefs.db").c_str(), nobody, nobody), 0);
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    } else {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    // The child has its own copy of memory after the fork, so the error text has to come back
    // through a pipe.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Giving up root cannot be undone, so it happens in a child. The child leaves with _exit,
    // which runs no destructors and so does not touch the parent's fixture objects.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // The group goes first: once the user is no longer root, changing the group would be
        // refused. Exit code 3 makes the parent's status check fail.
        if (root && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) ::_exit(3);
        std::string error;
        auto store = SqliteStore::Open(folder / "prefs.db", &error);
        // If the store opens after all, this word takes the place of the error, and the parent's
        // search for the message fails.
        if (store) error = "opened";
        (void)!::write(fds[1], error.data(), error.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string error;
    char buf[512];
    // Reads until end of file, which comes once both write ends are closed: the parent's by the
    // close above, the child's by its exit. Reading before waitpid also keeps the child from
    // blocking on a full pipe.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        error.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Separates a child that crashed or could not change user from one that ran and reported the
    // wrong text.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_THAT(error, HasSubstr("the folder " + folder.string() + " is read-only"));
    EXPECT_EQ(storage_test::ReadFile(folder / "prefs.db"), before);
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db.corrupt").empty());
}

#pragma once
// The player's preference store on disk: one SQLite 3 database file (normally <data folder>/prefs.db).
//
// - Every set is its own transaction, committed before the set returns; every read sees the last write.
// - Journal: WAL. Durability::ProcessCrash (the default) uses synchronous=NORMAL: a commit has been
//   written to the -wal file (the OS page cache) when the set returns, so it survives the process being
//   killed at any moment (SIGKILL, a crash, the OS reclaiming the app); on power loss or an OS crash the
//   database stays consistent but the last commits may roll back. Durability::PowerLoss uses
//   synchronous=FULL (an fsync of the WAL per set) for callers that need that and can pay for it.
// - Locking::Exclusive (the default): the process keeps the file locked while the store is open.
// - Checkpoints (copying the WAL back into the file: two fsyncs, tens of ms on a slow disk) run on a
//   background thread once the store has been idle for a moment, not inside a set: a burst of sets only
//   appends to the WAL. If the WAL still reaches kMaxWalFrames pages, the set that reaches it checkpoints.
// - Keys are case-sensitive (TEXT, BINARY collation); values keep their type (INTEGER, REAL, TEXT), and a
//   read of a key stored with another type returns the caller's default. Floats are bound as REAL (never
//   formatted as text), so they round-trip exactly; a NaN comes back as a quiet NaN.
// - Open never throws away the player's data: a file SQLite cannot read as a database, that fails
//   PRAGMA integrity_check, or whose schema is not a preference store is moved aside (with its -wal, -shm
//   and -journal companions) as "<file>.corrupt-<UTC timestamp>[-n]", the move is logged as an error with
//   both paths, and a fresh store is started. A file that cannot be opened for another reason (missing
//   or unwritable folder, read-only file, locked by another process) is left alone and Open fails.
// - A write that fails (a full disk, a file that refuses it) is logged and kept: reads see it, and every
//   later write, a background retry each second and the close try to write the kept writes again, all in
//   one transaction, until it works. HasUnsavedWrites tells the game meanwhile.
//
// All methods are safe to call from several threads (one connection behind a mutex).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/storage/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore final : public PreferenceStore {
  public:
    // The store's file name in the player's data folder.
    static constexpr std::string_view kFileName = "prefs.db";
    // The background checkpoint runs when the WAL holds at least kIdleCheckpointFrames pages and no write
    // has happened for kIdleCheckpointDelay; a set checkpoints itself at kMaxWalFrames (~4 MB).
    static constexpr int kIdleCheckpointFrames = 64;
    static constexpr std::chrono::milliseconds kIdleCheckpointDelay{100};
    static constexpr int kMaxWalFrames = 1000;
    // How often kept writes are tried again by the background thread, and at least how long after a
    // failed try a set tries again.
    static constexpr std::chrono::milliseconds kRetryInterval{1000};
    static constexpr std::chrono::milliseconds kRetryAfterFailure{100};

    enum class Durability {
        ProcessCrash,  // WAL + synchronous=NORMAL: a returned set survives the process being killed.
        PowerLoss,     // WAL + synchronous=FULL: a returned set also survives power loss (slower).
    };
    enum class Locking {
        // The store holds the file's lock from Open to close: no lock system calls per set or get (the
        // cheapest sets; see bench/bench_storage.cpp), and a second process (a second copy of the game)
        // cannot open the store meanwhile: its Open fails with "database is locked".
        Exclusive,
        // Other processes may open the file too; every transaction takes and drops the file's locks.
        Shared,
    };
    struct Options {
        Durability durability = Durability::ProcessCrash;
        Locking locking = Locking::Exclusive;
        int busyTimeoutMs = 2000;  // how long Open or a set waits for another process holding the lock
        // How long the store must go without a write before the background checkpoint runs.
        std::chrono::milliseconds idleCheckpointDelay = kIdleCheckpointDelay;
    };

    // Opens the store at path, creating the file if needed (the folder must exist). On failure returns
    // nullptr, logs an error and, if error is given, sets it to the same explanation.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path, std::string* error = nullptr);
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path, const Options& options,
                                             std::string* error = nullptr);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void BeginTransaction() override;
    void CommitTransaction() override;
    bool HasUnsavedWrites() const override;

    // Tries to write the kept writes now; true when none are left.
    bool RetryUnsavedWrites();

    const std::filesystem::path& Path() const { return path_; }
    // Where Open moved a damaged file before starting this fresh store; empty if it did not.
    const std::filesystem::path& MovedAsideTo() const { return movedAsideTo_; }
    // How many sets, deletes or reads have failed (each failure is also logged, with a rate limit).
    int FailureCount() const;
    // Pages written to the WAL since the last checkpoint (0 right after one).
    int WalPages() const;

  private:
    friend struct SqliteStoreOpener;
    SqliteStore(std::filesystem::path path, sqlite3* db);

    // Returns an SQLite result code; on failure error holds the statement and SQLite's message.
    int PrepareStatements(std::string* error);
    // One set or delete: a key's new value, or its removal (erase), or the removal of every key (all).
    struct Write {
        bool erase = false;
        bool all = false;
        int type = 0;
        long long integer = 0;
        double real = 0;
        std::string text;
    };
    // Writes through (committed on return outside a transaction), or keeps the write when the store cannot.
    void Put(std::string_view key, Write write);
    // Runs one write's statement; an SQLite result code (SQLITE_OK when it was written).
    int Apply(std::string_view key, const Write& write);
    // Adds a write to the kept ones (a later write of a key replaces the earlier).
    void Keep(std::string_view key, const Write& write);
    // The kept write of key, if any (a kept "delete all" reads as an erase of every key not kept since).
    const Write* Kept(std::string_view key) const;
    // Writes every kept write in one transaction (not inside a caller's transaction); true when it did.
    bool FlushKept();
    // Rolls back the caller's open transaction and keeps its writes to be written later.
    void AbandonTransaction();
    void SetKeptFlag();
    // Steps get_ for key: true (and the row's value in column 1) when key holds a value of this type.
    bool Find(std::string_view key, int type) const;
    void Fail(std::string_view action, std::string_view key, int rc) const;
    // Called by SQLite after each commit (under mutex_) with the WAL's size in pages.
    static int OnCommit(void* self, sqlite3* db, const char* name, int walFrames);
    void StartCheckpointer(std::chrono::milliseconds idleDelay);
    void CheckpointWhenIdle();

    std::filesystem::path path_;
    std::filesystem::path movedAsideTo_;
    sqlite3* db_ = nullptr;
    mutable std::mutex mutex_;
    mutable int failures_ = 0;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;

    // Writes that could not be written yet, and whether a "delete all" comes before them.
    std::map<std::string, Write, std::less<>> kept_;
    bool keptDeleteAll_ = false;
    std::atomic<bool> hasKept_{false};
    std::chrono::steady_clock::time_point lastFailedFlush_{};
    // The caller's transaction: its depth, its writes so far (to keep them if it fails), and whether it
    // failed (its writes are kept from then on).
    int transactionDepth_ = 0;
    std::vector<std::pair<std::string, Write>> transactionWrites_;
    bool transactionFailed_ = false;

    // The idle checkpointer. It never waits for mutex_ (it only try-locks it when the store looks idle), so
    // a burst of sets never hands the lock back and forth with it.
    std::thread checkpointer_;
    std::mutex wakeMutex_;  // guards stopping_; taken after mutex_ when both are held
    std::condition_variable wake_;
    bool stopping_ = false;
    std::atomic<int> walFrames_{0};
    std::atomic<std::chrono::steady_clock::rep> lastCommit_{0};  // steady_clock ticks
    std::chrono::milliseconds idleDelay_ = kIdleCheckpointDelay;
};

}  // namespace engine

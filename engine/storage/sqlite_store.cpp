#include "engine/storage/sqlite_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The value types, as stored in the table's type column.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

constexpr int kSchemaVersion = 1;           // PRAGMA user_version
constexpr int kApplicationId = 0x436F7276;  // PRAGMA application_id: "Corv"

// key: case-sensitive (BINARY collation compares the bytes). value: no declared type, so no affinity:
// an INTEGER stays INTEGER, a REAL stays REAL (even 1.0), TEXT stays TEXT. type is checked when read (an
// unknown type reads as a mismatch), not by a CHECK constraint: with one, the upsert below took SQLite 3.40 a
// much slower path (a burst of 500 sets: ~34 ms instead of ~5 ms, measured with bench/bench_storage.cpp).
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs("
    "  key TEXT NOT NULL PRIMARY KEY COLLATE BINARY,"
    "  type INTEGER NOT NULL,"
    "  value"
    ") WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "PRAGMA application_id = 1131377270;"
    "COMMIT;";
static_assert(kApplicationId == 1131377270 && kSchemaVersion == 1, "keep kCreateSchema in step");

// Failures that mean the file's content is not a usable store (as opposed to a file we cannot reach).
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;

// Resets a statement and drops its bindings when a call is done with it (the bindings point at the
// caller's buffers: SQLITE_STATIC).
class Use {
  public:
    explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~Use() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

  private:
    sqlite3_stmt* stmt_;
};

int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // A null pointer would bind NULL; an empty key or value is an empty TEXT.
    return sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

// Runs a statement without parameters and collects one column of every row as text.
int Rows(sqlite3* db, const char* sql, int column, std::vector<std::string>& out) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        out.emplace_back(text
                             ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                             : std::string());
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int IntPragma(sqlite3* db, const char* sql, long long& value) {
    std::vector<std::string> rows;
    int rc = Rows(db, sql, 0, rows);
    if (rc == SQLITE_OK) value = rows.empty() ? 0 : std::atoll(rows[0].c_str());
    return rc;
}

std::string SqliteMessage(sqlite3* db, int rc) {
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (db) {
        if (int err = sqlite3_system_errno(db); err != 0) message += fmt::format(": {}", std::strerror(err));
    }
    return message;
}

// Why a path cannot be opened, in the player's terms, when the cause can be seen from outside SQLite.
std::string Explain(const fs::path& path) {
    std::error_code ec;
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (!fs::exists(folder, ec)) return fmt::format("the folder {} does not exist", folder.string());
    if (!fs::is_directory(folder, ec)) return fmt::format("{} is not a folder", folder.string());
    if (fs::is_directory(path, ec)) return fmt::format("{} is a folder", path.string());
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return fmt::format(
            "the folder {} is read-only for this game ({}); the player's data cannot be kept there",
            folder.string(), std::strerror(errno));
    }
    if (fs::exists(path, ec) && ::access(path.c_str(), R_OK | W_OK) != 0) {
        return fmt::format("the file is not readable and writable ({})", std::strerror(errno));
    }
    return {};
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    std::array<char, 32> buf{};
    std::strftime(buf.data(), buf.size(), "%Y%m%dT%H%M%SZ", &tm);
    return buf.data();
}

constexpr std::array<std::string_view, 3> kCompanions = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path p = path;
    p += std::string(suffix);
    return p;
}

bool AnyExists(const fs::path& path) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec))) return true;
    for (auto suffix : kCompanions) {
        if (fs::exists(fs::symlink_status(WithSuffix(path, suffix), ec))) return true;
    }
    return false;
}

// Moves path and its companions to a new "<path>.corrupt-<stamp>[-n]" name (nothing is overwritten).
// On failure puts back what it had moved and returns false.
bool MoveAside(const fs::path& path, fs::path& aside, std::string& error) {
    const std::string stamp = UtcStamp();
    fs::path target;
    for (int n = 0;; ++n) {
        if (n == 1000) {
            error = "no free name to move it to";
            return false;
        }
        target = WithSuffix(path, ".corrupt-" + stamp + (n == 0 ? std::string() : fmt::format("-{}", n)));
        if (!AnyExists(target)) break;
    }
    std::vector<std::pair<fs::path, fs::path>> moved;
    auto move = [&](const fs::path& from, const fs::path& to) {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(from, ec))) return true;
        fs::rename(from, to, ec);
        if (ec) {
            error = fmt::format("cannot rename {} to {}: {}", from.string(), to.string(), ec.message());
            return false;
        }
        moved.emplace_back(from, to);
        return true;
    };
    bool ok = move(path, target);
    for (auto suffix : kCompanions) {
        if (!ok) break;
        ok = move(WithSuffix(path, suffix), WithSuffix(target, suffix));
    }
    if (!ok) {
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
            std::error_code ec;
            fs::rename(it->second, it->first, ec);
        }
        return false;
    }
    aside = target;
    return true;
}

enum class Failure { None, Damaged, Inaccessible };

using SteadyClock = std::chrono::steady_clock;

SteadyClock::rep Ticks() {
    return SteadyClock::now().time_since_epoch().count();
}

SteadyClock::time_point FromTicks(SteadyClock::rep ticks) {
    return SteadyClock::time_point(SteadyClock::duration(ticks));
}

}  // namespace

// Open's steps, with access to the store's private constructor.
struct SqliteStoreOpener {
    struct Attempt {
        std::unique_ptr<SqliteStore> store;
        Failure failure = Failure::None;
        std::string reason;
    };

    static Attempt Fail(Failure failure, std::string reason) { return {nullptr, failure, std::move(reason)}; }

    static Attempt FromCode(sqlite3* db, int rc, std::string_view during) {
        const bool busy = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
        return Fail(
            IsDamage(rc) ? Failure::Damaged : Failure::Inaccessible,
            fmt::format("{}: {}{}", during, SqliteMessage(db, rc),
                        busy ? " (another process, perhaps another copy of the game, has it open)" : ""));
    }

    static Attempt Try(const fs::path& path, const SqliteStore::Options& options) {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(
            path.c_str(), &raw,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
            nullptr);
        DbPtr db(raw);
        if (rc != SQLITE_OK) {
            std::string why = Explain(path);
            return Fail(Failure::Inaccessible,
                        why.empty() ? SqliteMessage(db.get(), rc)
                                    : fmt::format("{} ({})", why, SqliteMessage(db.get(), rc)));
        }
        sqlite3_busy_timeout(db.get(), options.busyTimeoutMs);
        if (options.locking == SqliteStore::Locking::Exclusive) {
            // Before the first read, so that the WAL's index lives in this process's memory (no -shm).
            rc = sqlite3_exec(db.get(), "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return FromCode(db.get(), rc, "setting the locking mode");
        }
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        // Until the file has passed the checks, closing must not checkpoint a -wal into it or delete the
        // -wal: a damaged store is moved aside with its -wal as it was.
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (sqlite3_db_readonly(db.get(), "main") == 1) {
            std::string why = Explain(path);
            return Fail(Failure::Inaccessible, why.empty() ? "the file is read-only" : why);
        }

        // Nothing is written to the file until it has been checked: a file that is not ours stays as it
        // was, byte for byte. The first statement reads the file; a file that is not a database fails here.
        std::vector<std::string> rows;
        rc = Rows(db.get(), "PRAGMA integrity_check", 0, rows);
        if (rc != SQLITE_OK) return FromCode(db.get(), rc, "checking integrity");
        if (rows.size() != 1 || rows[0] != "ok") {
            return Fail(Failure::Damaged,
                        fmt::format("integrity check failed: {}", rows.empty() ? "no result" : rows[0]));
        }
        bool empty = false;
        if (Attempt schema = CheckSchema(db.get(), empty); schema.failure != Failure::None) return schema;

        std::unique_ptr<SqliteStore> store(new SqliteStore(path, db.release()));
        sqlite3* const handle = store->db_;
        auto prepare = [&]() -> Attempt {
            std::string error;
            rc = store->PrepareStatements(&error);
            if (rc == SQLITE_OK) return {};
            // The table has the right columns, so a statement that does not prepare means the schema is not
            // ours (the key is not the primary key, say).
            const bool damaged = IsDamage(rc) || (rc & 0xff) == SQLITE_ERROR;
            return Fail(damaged ? Failure::Damaged : Failure::Inaccessible,
                        fmt::format("schema is unusable: {}", error));
        };
        if (!empty) {
            if (Attempt a = prepare(); a.failure != Failure::None) return a;
        }

        rows.clear();
        rc = Rows(handle, "PRAGMA journal_mode = WAL", 0, rows);
        if (rc != SQLITE_OK) return FromCode(handle, rc, "setting WAL mode");
        if (rows.empty() || rows[0] != "wal") {
            // Still durable against a process crash in a rollback-journal mode; only slower.
            log::Warn("preference store {}: WAL mode is not available (journal mode {}), using it as is",
                      path.string(), rows.empty() ? "unknown" : rows[0]);
        }
        const char* sync = options.durability == SqliteStore::Durability::PowerLoss
                               ? "PRAGMA synchronous = FULL"
                               : "PRAGMA synchronous = NORMAL";
        rc = sqlite3_exec(handle, sync, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return FromCode(handle, rc, "setting synchronous");

        if (empty) {
            rc = sqlite3_exec(handle, kCreateSchema, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                Attempt a = FromCode(handle, rc, "creating the schema");
                sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
                return a;
            }
            if (Attempt a = prepare(); a.failure != Failure::None) return a;
        }
        // A good store: closing it checkpoints the -wal into the file and removes it.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        store->StartCheckpointer(options.idleCheckpointDelay);
        return {std::move(store), Failure::None, {}};
    }

    // Reads the schema without changing anything; empty is set for a file with no tables at all (new).
    static Attempt CheckSchema(sqlite3* db, bool& empty) {
        long long appId = 0, version = 0;
        int rc = IntPragma(db, "PRAGMA application_id", appId);
        if (rc == SQLITE_OK) rc = IntPragma(db, "PRAGMA user_version", version);
        if (rc != SQLITE_OK) return FromCode(db, rc, "reading the schema");
        if (appId != 0 && appId != kApplicationId) {
            return Fail(Failure::Damaged,
                        fmt::format("the database belongs to another application (id {:#x})",
                                    static_cast<unsigned long long>(appId)));
        }
        if (version > kSchemaVersion) {
            return Fail(Failure::Damaged, fmt::format("schema version {} is newer than this build's {}",
                                                      version, kSchemaVersion));
        }

        std::vector<std::string> tables;
        rc = Rows(db, "SELECT name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", 0,
                  tables);
        if (rc != SQLITE_OK) return FromCode(db, rc, "reading the schema");
        empty = tables.empty();
        if (empty) return {};
        if (std::find(tables.begin(), tables.end(), "prefs") == tables.end()) {
            return Fail(Failure::Damaged,
                        fmt::format("schema is unusable: no prefs table (found {})", tables.front()));
        }
        std::vector<std::string> columns;
        rc = Rows(db, "PRAGMA table_info(prefs)", 1, columns);
        if (rc != SQLITE_OK) return FromCode(db, rc, "reading the schema");
        for (const char* need : {"key", "type", "value"}) {
            if (std::find(columns.begin(), columns.end(), need) == columns.end()) {
                return Fail(Failure::Damaged, fmt::format("schema is unusable: no column {}", need));
            }
        }
        return {};
    }
};

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& path, std::string* error) {
    return Open(path, Options{}, error);
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& path, const Options& options,
                                               std::string* error) {
    auto fail = [&](std::string message) -> std::unique_ptr<SqliteStore> {
        log::Error("{}", message);
        if (error) *error = std::move(message);
        return nullptr;
    };

    SqliteStoreOpener::Attempt attempt = SqliteStoreOpener::Try(path, options);
    if (attempt.store) return std::move(attempt.store);
    if (attempt.failure != Failure::Damaged) {
        // SQLite's own words ("attempt to write a readonly database", "unable to open database file") do not
        // say which folder or file is at fault; what can be seen from outside comes first.
        const std::string why = Explain(path);
        const std::string reason = why.empty() || attempt.reason.find(why) != std::string::npos
                                       ? attempt.reason
                                       : fmt::format("{} ({})", why, attempt.reason);
        return fail(fmt::format("cannot open the preference store {}: {}", path.string(), reason));
    }

    // The connection is closed (attempt.store is null): move the damaged file and its companions aside.
    fs::path aside;
    std::string moveError;
    if (!MoveAside(path, aside, moveError)) {
        return fail(
            fmt::format("the preference store {} is damaged ({}) and could not be moved aside ({}); "
                        "it was left as it is",
                        path.string(), attempt.reason, moveError));
    }
    log::Error("the preference store {} is damaged ({}); moved it aside to {} and started a fresh store",
               path.string(), attempt.reason, aside.string());

    SqliteStoreOpener::Attempt fresh = SqliteStoreOpener::Try(path, options);
    if (!fresh.store) {
        return fail(fmt::format("cannot start a fresh preference store {} (the damaged one is at {}): {}",
                                path.string(), aside.string(), fresh.reason));
    }
    fresh.store->movedAsideTo_ = aside;
    return std::move(fresh.store);
}

SqliteStore::SqliteStore(std::filesystem::path path, sqlite3* db) : path_(std::move(path)), db_(db) {}

SqliteStore::~SqliteStore() {
    if (checkpointer_.joinable()) {
        {
            std::lock_guard lock(wakeMutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        checkpointer_.join();
    }
    if (hasKept_ && !RetryUnsavedWrites()) {
        log::Error("preference store {}: {} changes could not be saved before closing", path_.string(),
                   kept_.size() + (keptDeleteAll_ ? 1 : 0));
    }
    for (sqlite3_stmt* stmt : {get_, set_, has_, delete_, deleteAll_}) {
        sqlite3_finalize(stmt);
    }
    // The last connection to close checkpoints the WAL into the database file and removes it.
    sqlite3_close_v2(db_);
}

void SqliteStore::StartCheckpointer(std::chrono::milliseconds idleDelay) {
    idleDelay_ = idleDelay;
    // Replaces SQLite's own automatic checkpoint (which would run inside whichever set fills the WAL).
    sqlite3_wal_hook(db_, &SqliteStore::OnCommit, this);
    lastCommit_ = Ticks();
    checkpointer_ = std::thread([this] { CheckpointWhenIdle(); });
}

int SqliteStore::OnCommit(void* self, sqlite3* db, const char* name, int walFrames) {
    auto* store = static_cast<SqliteStore*>(self);
    const int before = store->walFrames_.exchange(walFrames);
    store->lastCommit_ = Ticks();
    if (walFrames >= kMaxWalFrames) {
        // No pause long enough: checkpoint now, as SQLite's automatic checkpoint would.
        if (sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK) {
            store->walFrames_ = 0;
        }
    } else if (before < kIdleCheckpointFrames && walFrames >= kIdleCheckpointFrames) {
        // Only when crossing the mark, so a burst of sets wakes the thread once. Taking wakeMutex_ orders
        // the new count before the thread's check-then-wait (no lost wake-up).
        { std::lock_guard lock(store->wakeMutex_); }
        store->wake_.notify_one();
    }
    return SQLITE_OK;
}

void SqliteStore::CheckpointWhenIdle() {
    std::unique_lock wake(wakeMutex_);
    while (!stopping_) {
        if (hasKept_) {
            wake_.wait_for(wake, kRetryInterval);
            if (stopping_) break;
            wake.unlock();
            {
                std::unique_lock store(mutex_, std::try_to_lock);
                if (store.owns_lock()) FlushKept();
            }
            wake.lock();
            continue;
        }
        if (walFrames_ < kIdleCheckpointFrames) {
            wake_.wait(wake);
            continue;
        }
        const auto due = FromTicks(lastCommit_) + idleDelay_;
        if (SteadyClock::now() < due) {
            wake_.wait_until(wake, due);  // later commits move the due time on
            continue;
        }
        wake.unlock();
        bool done = false;
        {
            std::unique_lock store(mutex_, std::try_to_lock);  // busy right now: not idle after all
            if (store.owns_lock() && SteadyClock::now() >= FromTicks(lastCommit_) + idleDelay_) {
                const int rc =
                    sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
                if (rc == SQLITE_OK) {
                    walFrames_ = 0;  // the next commit starts the WAL over
                } else {
                    Fail("checkpoint", "*", rc);
                    lastCommit_ = Ticks();  // try again after the next pause
                }
                done = true;
            }
        }
        wake.lock();
        if (!done && !stopping_) wake_.wait_for(wake, idleDelay_ / 4 + std::chrono::milliseconds(1));
    }
}

int SqliteStore::PrepareStatements(std::string* error) {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&get_, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&set_,
         "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&has_, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const auto& [stmt, sql] : statements) {
        int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) {
            if (error) *error = fmt::format("{}: {}", sql, sqlite3_errmsg(db_));
            return rc;
        }
    }
    return SQLITE_OK;
}

void SqliteStore::Fail(std::string_view action, std::string_view key, int rc) const {
    ++failures_;
    // A broken disk would otherwise log every set of a burst: the first few, then one in a thousand.
    if (failures_ <= 10 || failures_ % 1000 == 0) {
        log::Error("preference store {}: {} \"{}\" failed ({} failures so far): {}", path_.string(), action,
                   key, failures_, SqliteMessage(db_, rc));
    }
}

int SqliteStore::FailureCount() const {
    std::lock_guard lock(mutex_);
    return failures_;
}

int SqliteStore::WalPages() const {
    return walFrames_;
}

int SqliteStore::Apply(std::string_view key, const Write& write) {
    sqlite3_stmt* stmt = write.all ? deleteAll_ : write.erase ? delete_ : set_;
    Use use(stmt);
    int rc = write.all ? SQLITE_OK : BindText(stmt, 1, key);
    if (rc == SQLITE_OK && !write.erase && !write.all) {
        rc = sqlite3_bind_int(stmt, 2, write.type);
        if (rc == SQLITE_OK) {
            switch (write.type) {
                case kTypeInt:
                    rc = sqlite3_bind_int64(stmt, 3, write.integer);
                    break;
                // SQLite stores a NaN as NULL; GetFloat gives a NULL float back as a NaN.
                case kTypeFloat:
                    rc = std::isnan(write.real) ? sqlite3_bind_null(stmt, 3)
                                                : sqlite3_bind_double(stmt, 3, write.real);
                    break;
                default:
                    rc = BindText(stmt, 3, write.text);
                    break;
            }
        }
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : (rc == SQLITE_OK ? SQLITE_ERROR : rc);
}

void SqliteStore::SetKeptFlag() {
    hasKept_ = keptDeleteAll_ || !kept_.empty();
}

void SqliteStore::Keep(std::string_view key, const Write& write) {
    const bool first = !hasKept_;
    if (write.all) {
        kept_.clear();
        keptDeleteAll_ = true;
    } else if (auto it = kept_.find(key); it != kept_.end()) {
        it->second = write;
    } else {
        kept_.emplace(std::string(key), write);
    }
    SetKeptFlag();
    if (first) {
        // Wakes the background thread, which tries again every kRetryInterval while writes are kept.
        { std::lock_guard lock(wakeMutex_); }
        wake_.notify_one();
        log::Error(
            "preference store {}: the player's progress cannot be saved right now; the game keeps its "
            "changes and writes them again once the store can write",
            path_.string());
    }
}

const SqliteStore::Write* SqliteStore::Kept(std::string_view key) const {
    static const Write kErased{true, false, 0, 0, 0, {}};
    if (!hasKept_) return nullptr;
    if (auto it = kept_.find(key); it != kept_.end()) return &it->second;
    return keptDeleteAll_ ? &kErased : nullptr;
}

bool SqliteStore::FlushKept() {
    if (!hasKept_) return true;
    if (transactionDepth_ > 0) return false;
    const std::size_t count = kept_.size() + (keptDeleteAll_ ? 1 : 0);
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    std::string_view failedKey = "*";
    if (rc == SQLITE_OK && keptDeleteAll_) rc = Apply("*", Write{false, true, 0, 0, 0, {}});
    for (auto it = kept_.begin(); rc == SQLITE_OK && it != kept_.end(); ++it) {
        rc = Apply(it->first, it->second);
        if (rc != SQLITE_OK) failedKey = it->first;
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Fail("writing again", failedKey, rc);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        lastFailedFlush_ = SteadyClock::now();
        return false;
    }
    kept_.clear();
    keptDeleteAll_ = false;
    SetKeptFlag();
    log::Info("preference store {}: the {} kept writes have been saved", path_.string(), count);
    return true;
}

void SqliteStore::AbandonTransaction() {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    transactionFailed_ = true;
    for (const auto& [key, write] : transactionWrites_)
        Keep(key, write);
    transactionWrites_.clear();
}

void SqliteStore::Put(std::string_view key, Write write) {
    std::lock_guard lock(mutex_);
    if (transactionDepth_ > 0 && !transactionFailed_)
        transactionWrites_.emplace_back(std::string(key), write);
    if (transactionFailed_ || hasKept_) {
        // The store could not write a moment ago: this write joins the kept ones, which are written in
        // order, all together.
        Keep(key, write);
        if (SteadyClock::now() - lastFailedFlush_ >= kRetryAfterFailure) FlushKept();
        return;
    }
    const int rc = Apply(key, write);
    if (rc == SQLITE_OK) return;
    Fail(write.all ? "delete all" : write.erase ? "delete" : "set", key, rc);
    if (transactionDepth_ > 0) {
        AbandonTransaction();
    } else {
        Keep(key, write);
    }
}

bool SqliteStore::Find(std::string_view key, int type) const {
    int rc = BindText(get_, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW) return sqlite3_column_int(get_, 0) == type;
    if (rc != SQLITE_DONE) Fail("get", key, rc);
    return false;
}

int SqliteStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    if (const Write* kept = Kept(key)) {
        if (kept->erase || kept->type != kTypeInt) return defaultValue;
        return static_cast<int>(kept->integer);
    }
    Use use(get_);
    if (!Find(key, kTypeInt) || sqlite3_column_type(get_, 1) != SQLITE_INTEGER) return defaultValue;
    const sqlite3_int64 v = sqlite3_column_int64(get_, 1);
    return v < INT_MIN || v > INT_MAX ? defaultValue : static_cast<int>(v);
}

float SqliteStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    if (const Write* kept = Kept(key)) {
        if (kept->erase || kept->type != kTypeFloat) return defaultValue;
        return static_cast<float>(kept->real);
    }
    Use use(get_);
    if (!Find(key, kTypeFloat)) return defaultValue;
    switch (sqlite3_column_type(get_, 1)) {
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(get_, 1));
        case SQLITE_NULL:
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return defaultValue;
    }
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    if (const Write* kept = Kept(key)) {
        if (kept->erase || kept->type != kTypeString) return std::string(defaultValue);
        return kept->text;
    }
    Use use(get_);
    if (!Find(key, kTypeString) || sqlite3_column_type(get_, 1) != SQLITE_TEXT) {
        return std::string(defaultValue);
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 1));
    if (!text) {
        Fail("get", key, SQLITE_NOMEM);
        return std::string(defaultValue);
    }
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(get_, 1)));
}

void SqliteStore::SetInt(std::string_view key, int value) {
    Put(key, Write{false, false, kTypeInt, value, 0, {}});
}

void SqliteStore::SetFloat(std::string_view key, float value) {
    Put(key, Write{false, false, kTypeFloat, 0, static_cast<double>(value), {}});
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    Put(key, Write{false, false, kTypeString, 0, 0, std::string(value)});
}

bool SqliteStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    if (const Write* kept = Kept(key)) return !kept->erase;
    Use use(has_);
    int rc = BindText(has_, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(has_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) Fail("has", key, rc);
    return false;
}

void SqliteStore::DeleteKey(std::string_view key) {
    Put(key, Write{true, false, 0, 0, 0, {}});
}

void SqliteStore::DeleteAll() {
    Put("*", Write{false, true, 0, 0, 0, {}});
}

void SqliteStore::BeginTransaction() {
    std::lock_guard lock(mutex_);
    if (transactionDepth_++ > 0) return;
    transactionWrites_.clear();
    transactionFailed_ = false;
    if (hasKept_) {
        // The store cannot write: the whole transaction is kept, to be written with the rest.
        transactionFailed_ = true;
        return;
    }
    const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Fail("begin", "*", rc);
        transactionFailed_ = true;
    }
}

void SqliteStore::CommitTransaction() {
    std::lock_guard lock(mutex_);
    if (transactionDepth_ == 0) return;
    if (--transactionDepth_ > 0) return;
    if (!transactionFailed_) {
        const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            Fail("commit", "*", rc);
            AbandonTransaction();
        }
    }
    transactionFailed_ = false;
    transactionWrites_.clear();
    if (hasKept_) FlushKept();
}

bool SqliteStore::HasUnsavedWrites() const {
    return hasKept_;
}

bool SqliteStore::RetryUnsavedWrites() {
    std::lock_guard lock(mutex_);
    return FlushKept();
}

}  // namespace engine

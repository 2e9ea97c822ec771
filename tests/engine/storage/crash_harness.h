#pragma once
// The crash test: a child process (tests/helpers/store_crash_child.cpp) writes numbered values to a
// SqliteStore and reports each one once its set has returned; the test kills it with SIGKILL at random
// moments, reopens the store and checks that every value the child reported is there, correct. The same
// store file lives through all the kills of a run, so later children (and the checks) open files left
// behind by a killed process: a hot WAL to recover, a checkpoint cut short. The child pauses now and then
// (--pauses) so that its store's background checkpoint runs, and some kills land in one.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/sqlite_store.h"
#include "tests/engine/storage/temp_dir.h"

namespace storage_test {

using Clock = std::chrono::steady_clock;

// The helper programs are built next to the test programs.
inline std::filesystem::path CrashChildPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "store_crash_child";
}

// What one child wrote before it died.
struct ChildRun {
    bool started = false;
    bool opened = false;
    int openLast = -1;          // the "last" value the child read when it opened the store
    std::vector<int> reported;  // the numbers whose sets had returned
    std::string pending;        // an incomplete line
    int status = 0;             // from waitpid
};

inline void ParseLines(ChildRun& run) {
    std::size_t start = 0;
    for (std::size_t nl; (nl = run.pending.find('\n', start)) != std::string::npos; start = nl + 1) {
        const std::string line = run.pending.substr(start, nl - start);
        if (line == "start") {
            run.started = true;
        } else if (line.rfind("open ", 0) == 0) {
            run.opened = true;
            run.openLast = std::atoi(line.c_str() + 5);
        } else if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
            run.reported.push_back(std::atoi(line.c_str()));
        } else {
            ADD_FAILURE() << "unexpected line from the child: " << line;
        }
    }
    run.pending.erase(0, start);
}

// Reads what the child writes until done() holds or the deadline passes (true), or the pipe is closed
// (false).
template <class Done>
bool Pump(int fd, ChildRun& run, Clock::time_point deadline, Done done) {
    while (!done()) {
        const auto now = Clock::now();
        if (now >= deadline) return true;
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - now).count();
        timespec ts{static_cast<time_t>(left / 1000000000), static_cast<long>(left % 1000000000)};
        pollfd p{fd, POLLIN, 0};
        const int r = ppoll(&p, 1, &ts, nullptr);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return false;
        if (r == 0) continue;
        char chunk[4096];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        run.pending.append(chunk, static_cast<std::size_t>(n));
        ParseLines(run);
    }
    return true;
}

// Start: its first line; Open: the store opened; Write: its first value reported.
enum class KillAfter { Start, Open, Write };

// Starts the child on the store, waits for the moment `after` names, lets it run for delay, kills it
// with SIGKILL and collects everything it reported.
inline ChildRun RunAndKill(const std::filesystem::path& child, const std::filesystem::path& db, bool shared,
                           KillAfter after, std::chrono::microseconds delay) {
    ChildRun run;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2 failed";
        return run;
    }
    std::string exe = child.string(), path = db.string(), pauses = "--pauses", flag = "--shared";
    char* argv[] = {exe.data(), path.data(), pauses.data(), shared ? flag.data() : nullptr, nullptr};
    const pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork failed";
        return run;
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive the test
        dup2(fds[1], STDOUT_FILENO);
        execv(argv[0], argv);
        _exit(127);
    }
    ::close(fds[1]);
    const int fd = fds[0];

    auto reached = [&] {
        switch (after) {
            case KillAfter::Start:
                return run.started;
            case KillAfter::Open:
                return run.opened;
            case KillAfter::Write:
                return !run.reported.empty();
        }
        return false;
    };
    bool alive = Pump(fd, run, Clock::now() + std::chrono::seconds(30), reached);
    if (alive && !reached()) {
        ADD_FAILURE() << "the child did not start within 30 s";
    }
    if (alive) alive = Pump(fd, run, Clock::now() + delay, [] { return false; });
    ::kill(pid, SIGKILL);
    Pump(fd, run, Clock::now() + std::chrono::seconds(30), [] { return false; });  // drain to EOF
    ::close(fd);
    while (waitpid(pid, &run.status, 0) < 0 && errno == EINTR) {
    }
    if (!(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)) {
        ADD_FAILURE() << "the child ended by itself (status " << run.status
                      << "; exit code 2: the store did not open, 3: found damaged, 4: a set failed)";
    }
    return run;
}

inline std::uint32_t CrashSeed(std::uint32_t fallback) {
    if (const char* s = std::getenv("CORVANE_CRASH_SEED"); s && *s)
        return static_cast<std::uint32_t>(std::stoul(s));
    return fallback;
}

// kills: how many times the child is killed. Every value reported must survive.
// shared: the child opens the store with Locking::Shared (else Locking::Exclusive, the default).
inline void RunCrashTest(int kills, std::uint32_t seed, bool shared = false) {
    SCOPED_TRACE("seed " + std::to_string(seed) + " (set CORVANE_CRASH_SEED to replay)" +
                 (shared ? ", shared locking" : ""));
    const std::filesystem::path child = CrashChildPath();
    ASSERT_TRUE(std::filesystem::exists(child)) << child << " is not built";
    TempDir dir;
    const std::filesystem::path db = dir / "prefs.db";
    engine::log::Capture capture;
    std::mt19937 rng(seed);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    int knownLast = 0;           // the store's "last" is knownLast or knownLast + 1
    std::vector<int> unchecked;  // numbers reported since the last check
    long long totalReported = 0;
    int killsWithProgress = 0, checks = 0, writeKills = 0;

    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        // Mostly while it writes (after its first reported value, so that a slow start on a loaded
        // machine cannot turn a kill into one before any write); sometimes right as it starts (opening,
        // recovering the WAL) or just after it opened the store.
        const int moment = uniform(0, 9);
        const KillAfter after = moment == 0   ? KillAfter::Start
                                : moment == 1 ? KillAfter::Open
                                              : KillAfter::Write;
        if (after == KillAfter::Write) ++writeKills;
        const auto delay = std::chrono::microseconds(after == KillAfter::Write  ? uniform(0, 50000)
                                                     : after == KillAfter::Open ? uniform(0, 5000)
                                                                                : uniform(0, 3000));
        ChildRun run = RunAndKill(child, db, shared, after, delay);
        if (::testing::Test::HasFatalFailure()) return;

        if (run.opened) {
            ASSERT_GE(run.openLast, knownLast) << "a reported value was lost before the next start";
            ASSERT_LE(run.openLast, knownLast + 1);
            knownLast = run.openLast;
        }
        for (std::size_t i = 0; i < run.reported.size(); ++i) {
            const int expected = (i == 0 ? run.openLast : run.reported[i - 1]) + 1;
            ASSERT_EQ(run.reported[i], expected) << "the child reports consecutive numbers";
        }
        if (!run.reported.empty()) {
            knownLast = run.reported.back();
            ++killsWithProgress;
            totalReported += static_cast<long long>(run.reported.size());
            unchecked.insert(unchecked.end(), run.reported.begin(), run.reported.end());
        }

        // Check after most kills; now and then leave the killed child's WAL for the next child to recover.
        if (kill + 1 < kills && uniform(0, 4) == 0) continue;
        ++checks;
        std::string error;
        auto store = engine::SqliteStore::Open(db, &error);
        ASSERT_NE(store, nullptr) << error;
        ASSERT_TRUE(store->MovedAsideTo().empty()) << "a killed writer left a damaged store";
        const int last = store->GetInt("last", 0);
        ASSERT_GE(last, knownLast) << "reported values were lost";
        ASSERT_LE(last, knownLast + 1);
        for (int n : unchecked) {
            ASSERT_EQ(store->GetInt("k" + std::to_string(n), -1), n) << "reported value k" << n << " lost";
        }
        if (last > 0) {
            ASSERT_EQ(store->GetInt("k" + std::to_string(last), -1), last);
            for (int i = 0; i < 20; ++i) {
                const int n = uniform(1, last);
                ASSERT_EQ(store->GetInt("k" + std::to_string(n), -1), n);
            }
        }
        // Killed between its two sets, the child leaves k<last+1> behind; never anything further.
        if (store->HasKey("k" + std::to_string(last + 1))) {
            ASSERT_EQ(store->GetInt("k" + std::to_string(last + 1), -1), last + 1);
        }
        ASSERT_FALSE(store->HasKey("k" + std::to_string(last + 2)));
        knownLast = last;
        unchecked.clear();
    }

    // Every number up to the last is there, once, with its value.
    {
        auto store = engine::SqliteStore::Open(db);
        ASSERT_NE(store, nullptr);
        for (int n = 1; n <= knownLast; ++n) {
            ASSERT_EQ(store->GetInt("k" + std::to_string(n), -1), n) << "k" << n;
        }
        EXPECT_EQ(store->FailureCount(), 0);
    }
    EXPECT_TRUE(dir.NamesStartingWith("prefs.db.corrupt").empty());
    EXPECT_FALSE(capture.Contains("damaged"));
    std::printf(
        "[ crash    ] %d kills, %d checks, %d kills after reported progress, %lld values reported, "
        "last %d (seed %u%s)\n",
        kills, checks, killsWithProgress, totalReported, knownLast, seed, shared ? ", shared locking" : "");
    // The kills must land while the child writes, or the test proves nothing.
    EXPECT_GE(killsWithProgress, writeKills);
    EXPECT_GT(writeKills, 0);
}

}  // namespace storage_test

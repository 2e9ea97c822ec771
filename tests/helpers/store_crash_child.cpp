// store_crash_child <store path> [--shared] [--pauses] [count]: the process the crash test kills.
//
// Opens the SqliteStore at the path and, starting after the "last" value already stored, for n = last+1,
// last+2, ... sets "k<n>" = n, then "last" = n, and only after both sets have returned writes "<n>\n" to
// stdout in a single write() (no stdio buffering, so what the reader sees was reported, whole). Before
// opening it writes "start\n", once open "open <last>\n". Runs until killed, or for count numbers.
// --shared opens the store with Locking::Shared (the default is Locking::Exclusive). --pauses stops
// writing for 2-8 ms now and then, with the store's idle checkpoint set to 1 ms, so that kills also land
// in background checkpoints.
// Exit codes: 2 the store did not open, 3 the store was found damaged, 4 a set failed, 64 usage.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "engine/storage/sqlite_store.h"

namespace {

void Report(std::string_view line) {
    while (!line.empty()) {
        ssize_t n = ::write(STDOUT_FILENO, line.data(), line.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) std::_Exit(0);  // the reader is gone
        line.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::SqliteStore::Options options;
    const char* path = nullptr;
    long long count = -1;
    bool pauses = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--shared") {
            options.locking = engine::SqliteStore::Locking::Shared;
        } else if (arg == "--pauses") {
            pauses = true;
        } else if (!path) {
            path = argv[i];
        } else {
            count = std::atoll(argv[i]);
        }
    }
    // With --pauses the writes stop now and then for a few ms, and the store checkpoints after 1 ms idle.
    if (pauses) options.idleCheckpointDelay = std::chrono::milliseconds(1);
    if (!path) {
        std::fprintf(stderr, "usage: %s <store path> [--shared] [--pauses] [count]\n", argv[0]);
        return 64;
    }
    Report("start\n");
    std::string error;
    auto store = engine::SqliteStore::Open(path, options, &error);
    if (!store) {
        std::fprintf(stderr, "store_crash_child: %s\n", error.c_str());
        return 2;
    }
    if (!store->MovedAsideTo().empty()) {
        std::fprintf(stderr, "store_crash_child: the store was damaged, moved to %s\n",
                     store->MovedAsideTo().c_str());
        return 3;
    }
    const int last = store->GetInt("last", 0);
    std::minstd_rand rng(static_cast<unsigned>(last) * 2654435761u + 1u);
    Report("open " + std::to_string(last) + "\n");
    std::string key;
    for (int n = last + 1; count < 0 || n <= last + count; ++n) {
        key = "k" + std::to_string(n);
        store->SetInt(key, n);
        store->SetInt("last", n);
        if (store->FailureCount() != 0) {
            std::fprintf(stderr, "store_crash_child: a set of %d failed\n", n);
            return 4;
        }
        Report(std::to_string(n) + "\n");
        if (pauses && rng() % 64 == 0) {
            // Long enough for the store's idle checkpoint to start: the kill may land in the middle of it.
            std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 6000));
        }
    }
    return 0;
}

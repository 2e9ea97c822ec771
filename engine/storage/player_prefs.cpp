// PlayerPrefs: the game's static view of the installed preference store. Without a store every call
// returns the caller's default (or does nothing) and the first such call logs an error, once until the
// next Install.
#include <atomic>

#include "engine/core/log.h"
#include "engine/core/process_reset.h"
#include "engine/storage/preference_store.h"

namespace engine {
namespace {

// Not owned: nothing here deletes the store, so it must outlive its installation and the calls
// still using it.
std::atomic<PreferenceStore*> g_store{nullptr};
std::atomic<bool> g_reportedMissing{false};

// The call and key serve only the log text, such as GetInt("coins"); an empty key prints as empty
// brackets.
PreferenceStore* Store(std::string_view call, std::string_view key = {}) {
    // Pairs with the release in Install, so a thread that sees the pointer also sees the store as
    // it was built before installing.
    PreferenceStore* store = g_store.load(std::memory_order_acquire);
    // exchange returns the old flag, so when several threads find no store at once, just one logs.
    if (!store && !g_reportedMissing.exchange(true, std::memory_order_relaxed)) {
        log::Error(
            "PlayerPrefs.{}({}): no preference store is installed; gets return their default and other "
            "calls are ignored until one is",
            call, key.empty() ? std::string() : fmt::format("\"{}\"", key));
    }
    return store;
}

}  // namespace

// A new run has no store until one is installed.
[[maybe_unused]] static const bool kStoreResetRegistered =
    process_reset::OnReset([] { PlayerPrefs::Install(nullptr); });

void PlayerPrefs::Install(PreferenceStore* store) {
    g_store.store(store, std::memory_order_release);
    // Rearms the report, also after Install(nullptr).
    g_reportedMissing.store(false, std::memory_order_relaxed);
}

PreferenceStore* PlayerPrefs::Installed() {
    return g_store.load(std::memory_order_acquire);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    // The pointer is loaded once, so the test and the call use the same store even if Install runs
    // in between.
    auto* s = Store("GetInt", key);
    return s ? s->GetInt(key, defaultValue) : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (auto* s = Store("SetInt", key)) s->SetInt(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto* s = Store("GetFloat", key);
    return s ? s->GetFloat(key, defaultValue) : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (auto* s = Store("SetFloat", key)) s->SetFloat(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto* s = Store("GetString", key);
    return s ? s->GetString(key, defaultValue) : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (auto* s = Store("SetString", key)) s->SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    auto* s = Store("HasKey", key);
    return s ? s->HasKey(key) : false;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (auto* s = Store("DeleteKey", key)) s->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    if (auto* s = Store("DeleteAll")) s->DeleteAll();
}

bool PlayerPrefs::HasUnsavedWrites() {
    // Goes through Installed, not Store, so asking without a store logs nothing and leaves the one
    // report for a call that loses data or reads a default.
    auto* s = Installed();
    return s && s->HasUnsavedWrites();
}

// Remembers the store, so the destructor commits to the one that began even if another is
// installed meanwhile. That store must live until then.
PlayerPrefs::Transaction::Transaction() : store_(Store("Transaction")) {
    if (store_) store_->BeginTransaction();
}

PlayerPrefs::Transaction::~Transaction() {
    // Runs during exception unwinding as well: sets made before a throw are committed, not rolled
    // back.
    if (store_) store_->CommitTransaction();
}

}  // namespace engine

#pragma once
// A preference store that keeps typed values in memory only (tests, the headless world, and the fallback
// when the player's data folder cannot be used). Safe to use from several threads.
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/preference_store.h"

namespace engine {

class MemoryStore final : public PreferenceStore {
  public:
    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    std::size_t Size() const;
    // Takes every value of the other store (a test's "next start" on the same player's data).
    void CopyFrom(const MemoryStore& other);

  private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    void Set(std::string_view key, T value);

    mutable std::mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine

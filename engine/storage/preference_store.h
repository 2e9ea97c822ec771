#pragma once
// The player's preference store: integer, float and string values by key (keys are case-sensitive).
// Every set is written through before it returns and every read sees the last write. A value read with
// the wrong type (an int key read as a string) gives the caller's default.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
};

// The game's view of the store in use (installed by the app or the headless world).
class PlayerPrefs {
  public:
    static void Install(PreferenceStore* store);
    static PreferenceStore* Installed();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

}  // namespace engine

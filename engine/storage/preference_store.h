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

    // The sets and deletes between Begin and Commit are written as one: a crash before Commit keeps none
    // of them, a crash after keeps them all. Reads in between see them. Calls nest; the outermost Commit
    // writes. A store kept in memory has nothing to do.
    virtual void BeginTransaction() {}
    virtual void CommitTransaction() {}
    // True while some writes could not be written (a full disk, a file that refuses them): the store keeps
    // them, reads see them, and it writes them again until it can.
    virtual bool HasUnsavedWrites() const { return false; }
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
    static bool HasUnsavedWrites();

    // Writes everything set while it lives as one (see PreferenceStore::BeginTransaction).
    class Transaction {
      public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

      private:
        PreferenceStore* store_;
    };
};

}  // namespace engine

#pragma once
// What every localisation test starts from: an empty in-memory preference store, a device whose
// language the test sets (through the locale environment, as the desktop reads it), and a
// language-change event with no listeners left from an earlier test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/memory_store.h"
#include "engine/storage/preference_store.h"
#include "localisation/language_names.h"
#include "localisation/multi_language.h"

namespace localisation_test {

class LocaleEnvironment {
  public:
    LocaleEnvironment() {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kVariables[i]);
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

    // The device's locale, as LC_ALL would give it ("fr_FR.UTF-8"); empty: nothing set at all.
    void SetDevice(std::string_view locale) {
        for (const char* name : kVariables)
            unsetenv(name);
        if (!locale.empty()) setenv("LC_ALL", std::string(locale).c_str(), 1);
    }

    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

  private:
    std::vector<std::optional<std::string>> saved_;
};

class LocalisationTest : public ::testing::Test {
  protected:
    LocalisationTest() {
        engine::PlayerPrefs::Install(&store);
        locale.SetDevice("en_US.UTF-8");
    }
    ~LocalisationTest() override {
        MultiLanguage::languageChangeAction.DisconnectAll();
        engine::PlayerPrefs::Install(nullptr);
    }

    void Store(std::string_view languageName) {
        engine::PlayerPrefs::SetString(LanguageNames::kPreferenceKey, languageName);
    }
    std::string Stored() const { return engine::PlayerPrefs::GetString(LanguageNames::kPreferenceKey, ""); }

    engine::MemoryStore store;
    LocaleEnvironment locale;
};

}  // namespace localisation_test

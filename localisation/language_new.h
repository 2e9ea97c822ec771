#pragma once
// A second, older language code with its own numbering and its own change event, kept in the preference
// "lang". Nothing in the game's flow sets it or raises the event; the level-chest item still listens.
#include "engine/core/signal.h"

class LanguageNew {
  public:
    LanguageNew() = delete;

    static constexpr const char* kPreferenceKey = "lang";

    static inline int currentLanguage = 1;
    static inline engine::Signal<> languageChangeAction;

    // currentLanguage = the stored code, 1 when none is stored.
    static void Init();
    // Stores the device language's code: Spanish 2, Portuguese 3, Arabic 4, French 5, Japanese 6,
    // Dutch 7, Korean 8, Chinese (plain or Traditional) 10, Russian 11, Turkish 12, Vietnamese 13,
    // Ukrainian 15, every other language 1.
    static void InitOnlyOnce();
    static void SetCurrentLangugae(int cur);
    // Drops every listener of the event.
    static void CleanUp();
};

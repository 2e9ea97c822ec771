#pragma once
// The language picker, the panel "Language" of the first panel framework, opened from the settings. It
// shows the twenty languages as rows with a mark on the player's language; a tapped row takes the mark,
// Done stores the marked language and tells every listener, and the close button leaves without storing.
//
// Rows are in picker order: table order with Indian and Chinese swapped (row 8 Indian, row 9 Chinese).
// Opening the picker raises the language-change event once, whether or not anything changes, so every
// listener fills its texts again.
#include <array>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "foundation/panels/panel_base.h"

class PanelLanguage : public PanelBase {
  public:
    static constexpr int kRowCount = 20;
    static constexpr std::array<std::string_view, kRowCount> kPickerOrder{
        "English", "Spanish", "Portuguese", "Arabic",  "French",  "Japanese",   "German",
        "Korean",  "Indian",  "Chinese",    "Russian", "Italian", "Indonesian", "Turkish",
        "Dutch",   "Swedish", "Romanian",   "Polish",  "Greek",   "Hungarian"};
    // Each language's own name for itself, in picker order.
    static constexpr std::array<std::string_view, kRowCount> kOwnNames{
        "English", "Español",  "Português", "العربية",  "Français",         "日本語", "Deutsch",    "한국어",
        "हिन्दी",   "繁體中文", "Русский",   "Italiano", "Bahasa Indonesia", "Türkçe", "Nederlands", "Svenska",
        "Română",  "Polski",   "Ελληνικά",  "Magyar"};
    // The text table's language codes, in picker order (the flags are named "flag/<code>").
    static constexpr std::array<std::string_view, kRowCount> kCodes{"en", "es", "pt", "ar", "fr", "ja", "de",
                                                                    "ko", "hi", "zh", "ru", "it", "id", "tr",
                                                                    "nl", "sv", "ro", "pl", "el", "hu"};

    // Set by the panel's builder: the check marks of the rows, in picker order.
    std::array<engine::Handle<engine::GameObject>, kRowCount> mark;

    void OnEnter() override;

    // A row's button, with its row number: the row takes the mark and becomes the choice.
    void Change(int x);
    // The done button: closes the panel, stores the marked language and tells every listener.
    void Done();
    // The close button: closes the panel; nothing is stored.
    void Exit();

    // The row Done would store.
    int chosenRow() const { return languageIndex; }
    // The picker row of a language index of the text table (the two orders differ in Indian and Chinese).
    static int PickerRowOf(int tableIndex);

  private:
    // Marks the stored language (the device's when none is stored), makes it the choice, and raises the
    // language-change event.
    void ShowLanguage();
    void ShowOnlyMark(int row);

    int languageIndex = 0;
};

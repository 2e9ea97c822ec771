/*
 * Builds the level-start banner under the game object and hands its text and slot pointers to a
 * StartTip, which moves the root and writes the level number. What this mode shows sits under one
 * content object, so that StartTip can show or hide it in one call; the other mode's lines hang
 * beside it on the root.
 */
#include "match/banner/banner_prefabs.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "localisation/multi_language.h"
#include "match/banner/start_tip.h"
#include "match/score/play_ui.h"

using engine::GameObject;
using play_ui::Centred;
using play_ui::Label;
using play_ui::Picture;

namespace {

constexpr int kTextClearTable = 199;

}  // namespace

StartTip* BuildStartTip(GameObject& game) {
    // Starts at 900, the height from which StartTip drops it, and not at its resting height of 0.
    GameObject& root = Centred(game, "StartTip", {0, StartTip::kInY}, {560, 200});
    auto* canvas = root.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayerName(play_ui::kPlayLayer);
    auto* tip = root.AddComponent<StartTip>();

    GameObject& content = Centred(root, "Corvane", {0, 0}, {560, 200});
    Picture(Centred(content, "Ribbon", {0, 20}, {540, 120}), "ui/panel/ribbon", true);
    GameObject& level = Centred(content, "Level", {0, 30}, {480, 70});
    tip->levelText = &Label(level, 54, engine::Color::White(), palette::kPanelRimDark, 3);
    GameObject& goal = Centred(content, "Goal", {0, -62}, {560, 50});
    engine::Text& goalText = Label(goal, 28, palette::kGoldLight, palette::kInk, 3);
    goalText.SetText(MultiLanguage::GetLanguageStringById(kTextClearTable));
    tip->objCorvane = &content;

    // The other card mode's goal lines, hidden in this one.
    for (const char* name : {"Normal", "Combo", "Blue"}) {
        // The three lines can share one place because StartTip's conditions let at most one of
        // them show at a time.
        GameObject& slot = Centred(root, name, {0, -62}, {560, 50});
        engine::Text& text = Label(slot, 28, engine::Color::White(), palette::kInk, 3);
        // The combo text alone is kept: StartTip rewrites it with the target number.
        if (std::string_view(name) == "Combo") tip->comboText = &text;
        slot.SetActive(false);
        (std::string_view(name) == "Normal"  ? tip->normalSlot
         : std::string_view(name) == "Combo" ? tip->comboSlot
                                             : tip->blueSlot) = &slot;
    }
    return tip;
}

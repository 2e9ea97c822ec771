/*
 * Shows the current streak and its rewards. ShowCombo is the entry: it sets the digits, slides the
 * counter, switches the fire and, when canBonus is on, triggers the smiles and passes the value to
 * ShowCongratulate. Praise and celebration are hidden again by named timers, which a newer praise
 * restarts.
 */
#include "pyramid/display/combo_counter.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/avatar/avatar.h"
#include "foundation/widgets/widget_art.h"
#include "localisation/multi_language.h"
#include "pyramid/game_manager.h"

namespace pyramid {

// Maps 10, 15 … 45 to entries 0 to 7: 20 / 5 - 2 is 2, "impressive". Other values give an empty
// string, which also keeps the index in range.
std::string UI_Combo::WordFor(int value) {
    if (value < 10 || value > 45 || value % 5 != 0) return {};
    return animationName[static_cast<std::size_t>(value / 5 - 2)];
}

void UI_Combo::Start() {
    if (engine::GameObject* go = comboGo.Get()) go->SetActive(false);
}

// With canBonus off, the digits, slide and fire still follow the value, but there are no smiles or
// praise and the undo history stays. ResetData relies on this.
void UI_Combo::ShowCombo(int comboValue, bool canBonus) {
    ShowComboValue(comboValue);
    if (engine::GameObject* go = comboGo.Get()) {
        engine::RectTransform& rect = engine::RectTransform::Of(*go);
        // Ends the previous slide, so a quick change of streak does not leave two tweens moving
        // the counter.
        engine::Tween::Kill(rect);
        const engine::Vec3 to = comboValue > 2 ? showPos : hidePos;
        engine::DoAnchorPos(rect, {to.x, to.y}, 0.5f).SetEase(engine::Ease::InOutQuad);
        go->SetActive(comboValue > 2);
    }
    if (canBonus) {
        Avatar* avatar = Avatar::Instance();
        if (comboValue == 5) {
            // A streak of five in play cannot be taken back.
            if (GameManager* game = GameManager::instance()) game->ClearUnDo();
            if (avatar) avatar->DoSmile1(false);
        }
        if (avatar && comboValue == 10) avatar->DoSmile2(false);
        if (avatar && comboValue == 20) avatar->DoSmile3(false);
        if (avatar && comboValue == 30) avatar->DoSmile4(false);
        ShowCongratulate(comboValue);
    }
    for (const auto& fire : fireGo)
        if (engine::GameObject* f = fire.Get()) f->SetActive(comboValue > 4);
}

void UI_Combo::ShowComboValue(int value) {
    // Two digits: a streak of 100 or more shows 99 (the streak itself stays exact).
    const int shown = std::clamp(value, 0, 99);
    const std::vector<engine::SpritePtr> digits = WidgetArt::Digits();
    // A digit of -1 hides its picture. A digit without art leaves the former sprite in place.
    const auto set = [&](std::size_t image, int digit) {
        engine::Image* picture = numImage[image].Get();
        if (!picture) return;
        picture->gameObject().SetActive(digit >= 0);
        if (digit < 0 || static_cast<std::size_t>(digit) >= digits.size()) return;
        picture->SetSprite(digits[static_cast<std::size_t>(digit)]);
        picture->SetNativeSize();
    };
    // One digit uses picture 0 alone; 42 puts 4 in picture 0 and 2 in picture 1. The early return
    // also keeps 0 and 5 from reaching the sound below.
    if (shown < 10) {
        set(0, shown);
        set(1, -1);
        return;
    }
    set(0, shown / 10);
    set(1, shown % 10);
    // Tests the real streak, not the capped one. 10 plays "good1" and 45 plays "good8", whatever
    // canBonus says.
    if (value <= 45 && value % 5 == 0)
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayEffect("good" + std::to_string(value / 5 - 1));
}

void UI_Combo::ShowCongratulate(int value) {
    if (value > 45 || value < 10 || value % 5 != 0) return;
    shownWord_ = WordFor(value);
    if (engine::GameObject* words = sgWords.Get()) {
        if (engine::Text* text = wordText.Get()) {
            // Same offset as WordFor: a streak of 20 reads row 227.
            text->SetText(MultiLanguage::GetLanguageStringById(kFirstWordText + (value / 5 - 2)));
        }
        engine::Transform& t = words->transform();
        engine::DoKill(t);
        t.SetLocalScale({0.2f, 0.2f, 1});
        engine::DoScale(t, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
        // Without the cancel, the timer of an earlier word could hide this one too soon.
        CancelInvoke("HideAllCongratulation");
        Invoke("HideAllCongratulation", 1.367f, [this] { HideAllCongratulation(); });
    }
    // Within the range checked above this means 10, 20, 30 and 40. The celebration lasts 4
    // seconds, counted from the latest one.
    if (value % 10 == 0) {
        CancelInvoke("HideEffect");
        for (const auto& e : effect)
            if (engine::GameObject* o = e.Get()) o->SetActive(true);
        Invoke("HideEffect", 4, [this] { HideEffect(); });
    }
}

void UI_Combo::HideAllCongratulation() {
    shownWord_.clear();
    if (engine::GameObject* words = sgWords.Get()) {
        // Stops a word that is still growing, which would otherwise scale up again after being
        // hidden.
        engine::DoKill(words->transform());
        words->transform().SetLocalScale({0, 0, 1});
    }
}

void UI_Combo::HideEffect() {
    for (const auto& e : effect)
        if (engine::GameObject* o = e.Get()) o->SetActive(false);
}

}  // namespace pyramid

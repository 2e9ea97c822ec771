/*
 * Tracks runs of same-coloured pairs and turns them into badge movements. CheckCombo saves the
 * previous colour and length on a stack, works out the new length, then drives the badge through
 * SetStatus for lasting states and Trigger for one-off moves; Pop restores the saved values and
 * replays a turn. Both movement methods skip inactive badges, so the right badge has to be shown
 * before they are called. Tween callbacks read lastMatchColor and status_ when they fire, not when
 * they were started.
 */
#include "match/score/combo.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"

namespace {

constexpr float kChangeSeconds = 0.3f;
constexpr float kShakeSeconds = 0.35f;

void Show(engine::GameObject* badge, bool show) {
    if (badge) badge->SetActive(show);
}

}  // namespace

void Combo::OnEnable() {
    lastMatchColor = MatchColor::RedBlack;
    comboIndex = 0;
    stackMatch = {};
    HideBoth();
    SetStatus(kStatusInitial);
}

void Combo::CheckCombo(MatchColor color) {
    // Colour first, length second; Pop reads them back in reverse. Mixed pairs are pushed too, so
    // one Pop matches one CheckCombo. Red, red leaves (RedBlack, 0), (RedRed, 1) on the stack, and
    // a Pop then returns to a red chain of 1.
    stackMatch.push(static_cast<int>(lastMatchColor));
    stackMatch.push(comboIndex);
    const bool chain = color != MatchColor::RedBlack;
    if (chain && color == lastMatchColor) {
        ++comboIndex;
        SetCountText(color, comboIndex);
        ShowOnly(color);
        // The second pair enters the chain state, whose punch comes from SetStatus; from the third
        // on the state stays and the badge just shakes.
        if (comboIndex == 2) {
            SetStatus(2);
        } else {
            Trigger("shake");
        }
    } else if (chain && lastMatchColor != MatchColor::RedBlack) {
        // From one colour to the other: the badge turns over and shows the new colour halfway.
        comboIndex = 1;
        SetCountText(color, 1);
        SetStatus(1);
        // Set before the trigger, because the content change reads lastMatchColor, and that
        // happens at once when no badge is visible to fold.
        lastMatchColor = color;
        Trigger("hide_show");
        return;
    } else if (chain) {
        comboIndex = 1;
        SetCountText(color, 1);
        ShowOnly(color);
        SetStatus(0);
    } else if (lastMatchColor != MatchColor::RedBlack) {
        comboIndex = 0;
        SetStatus(kStatusHidden);
    } else {
        comboIndex = 0;
    }
    lastMatchColor = color;
}

void Combo::Pop() {
    if (stackMatch.size() < 2) return;
    comboIndex = stackMatch.top();
    stackMatch.pop();
    lastMatchColor = static_cast<MatchColor>(stackMatch.top());
    stackMatch.pop();
    // The chain had not begun before the step taken back, so there is no count to show.
    if (lastMatchColor == MatchColor::RedBlack) {
        SetStatus(kStatusHidden);
        return;
    }
    SetCountText(lastMatchColor, comboIndex);
    ShowOnly(lastMatchColor);
    SetStatus(1);
    Trigger("hide_show");
}

void Combo::OnEventHideShowChangeContent() {
    if (lastMatchColor == MatchColor::RedBlack) {
        HideBoth();
        return;
    }
    ShowOnly(lastMatchColor);
}

void Combo::SetStatus(int status) {
    status_ = status;
    if (animator) animator->SetInteger("status", status);
    if (status < 0) {
        // Hidden: the badge shrinks away.
        for (auto* badge : {objRed, objBlack}) {
            if (!badge || !badge->activeSelf()) continue;
            engine::DoKill(badge->transform());
            if (status == kStatusInitial) {
                badge->SetActive(false);
                continue;
            }
            engine::DoScale(badge->transform(), 0.0f, kChangeSeconds * 0.5f).OnComplete([this] {
                // A new chain may start while the old badge shrinks. If red is shrinking and a
                // black pair arrives, status_ is 0 by the time this fires, and the black badge
                // must stay.
                if (status_ < 0) HideBoth();
            });
        }
        return;
    }
    for (auto* badge : {objRed, objBlack}) {
        if (!badge || !badge->activeSelf()) continue;
        engine::DoKill(badge->transform());
        // Undoes whatever scale an interrupted shrink, fold or punch left behind; without it a
        // badge could come back flat or invisible.
        badge->transform().SetLocalScale({1, 1, 1});
        if (status == 2) engine::DoPunchScale(badge->transform(), {0.35f, 0.35f, 0}, kShakeSeconds, 6, 0.5f);
    }
}

void Combo::Trigger(const std::string& name) {
    if (animator) animator->SetTrigger(name);
    if (name == "shake") {
        for (auto* badge : {objRed, objBlack}) {
            if (!badge || !badge->activeSelf()) continue;
            engine::DoKill(badge->transform(), true);
            // Back to full size first, so that shakes in quick succession do not add up.
            badge->transform().SetLocalScale({1, 1, 1});
            engine::DoPunchScale(badge->transform(), {0.25f, 0.25f, 0}, kShakeSeconds, 8, 0.6f);
        }
    } else if (name == "hide_show") {
        // The visible badge folds away; at the fold the content changes and the new badge unfolds.
        engine::GameObject* shown = objRed && objRed->activeSelf() ? objRed : objBlack;
        // With nothing visible there is no fold to wait for, so the content changes immediately.
        if (!shown || !shown->activeSelf()) {
            OnEventHideShowChangeContent();
            return;
        }
        engine::DoKill(shown->transform());
        engine::DoScale(shown->transform(), engine::Vec3{0, 1, 1}, kChangeSeconds * 0.5f).OnComplete([this] {
            OnEventHideShowChangeContent();
            for (auto* badge : {objRed, objBlack}) {
                if (!badge || !badge->activeSelf()) continue;
                // The new badge starts with no width and opens from there. Fold and unfold take
                // half of kChangeSeconds each, 0.15 s + 0.15 s.
                badge->transform().SetLocalScale({0, 1, 1});
                engine::DoScale(badge->transform(), 1.0f, kChangeSeconds * 0.5f);
            }
        });
    }
}

void Combo::ShowOnly(MatchColor color) {
    Show(objRed, color == MatchColor::RedRed);
    Show(objBlack, color == MatchColor::BlackBlack);
}

void Combo::HideBoth() {
    Show(objRed, false);
    Show(objBlack, false);
}

// Callers have already ruled out RedBlack, so whatever is not red is black here.
void Combo::SetCountText(MatchColor color, int count) {
    engine::Text* text = color == MatchColor::RedRed ? textRedCount : textBlackCount;
    if (text) text->SetText("x" + std::to_string(count));
}

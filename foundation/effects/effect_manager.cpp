/*
 * Creates short-lived effect objects from named templates and moves, scales or fades them with
 * tweens. Copy is the common entry: it gives null for an unknown template, and its callers then
 * skip the effect. Score pop-ups are scheduled for destruction as soon as they start, whereas seed
 * effects go round through seedEffectStack_, which GetSeedEffect pops and RecycleSeedEffect
 * refills. Tween callbacks and coroutines hold Handles, because an object may be destroyed before
 * they run.
 */
#include "foundation/effects/effect_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/displays/image_num.h"
#include "foundation/effects/blue_score_display.h"
#include "foundation/panels/panel_manager.h"
#include "foundation/scene/pyramid_controller.h"

using engine::GameObject;
using engine::Vec3;

void EffectManager::Awake() {
    // The latest instance to awake takes the place of an earlier one.
    instance_ = engine::Handle<EffectManager>(this);
}

// The word in what only names the effect in the log. A null parent is passed on for effects that
// stand on their own in the scene.
GameObject* EffectManager::Copy(const std::string& templateName, const char* what, GameObject* parent) {
    if (templateName.empty() || !engine::Prefabs::Has(templateName)) {
        engine::log::Error("EffectManager: the {} template \"{}\" is not registered; nothing is shown", what,
                           templateName);
        return nullptr;
    }
    return engine::Prefabs::Instantiate(templateName, scene(), parent);
}

// Places and fades the number but leaves moving and destroying it to the caller, which owns the
// returned copy. The copy is returned even if it has no ImageNum, so that the caller still
// schedules its destruction.
GameObject* EffectManager::NormalScore(int scoreValue, Vec3 pos, float time) {
    GameObject* copy = Copy(imageNumberTemplate, "score", nullptr);
    if (!copy) return nullptr;
    const float scale = 0.03f * scoreScale;
    copy->transform().SetLocalScale({scale, scale, scale});
    copy->transform().SetPosition(pos);
    auto* number = copy->GetComponentInChildren<ImageNum>(true);
    if (!number) {
        engine::log::Error("EffectManager: the score template has no ImageNum");
        return copy;
    }
    number->SetNumber(scoreValue);
    // The digits fade to transparent white over the same time that the callers use for the upward
    // move.
    for (engine::Image* digit : number->imageNums)
        if (digit) engine::DoColor(*digit, engine::Color(1, 1, 1, 0), time).SetEase(engine::Ease::InCubic);
    return copy;
}

void EffectManager::ShowPickCardScoreEffect(int scoreValue, Vec3 pos, float moveDis, float time) {
    const PyramidController* pyramid = PyramidController::instance();
    // The blue number needs a pyramid controller with a positive currentBlueCard; in any other
    // case the normal number is shown.
    if (!pyramid || pyramid->currentBlueCard <= 0) {
        if (GameObject* copy = NormalScore(scoreValue, pos, time)) {
            engine::DoMoveY(copy->transform(), pos.y + moveDis, time).SetEase(engine::Ease::OutQuad);
            engine::Destroy(copy, time);
        }
        return;
    }
    GameObject* copy = Copy(scoreBlueTemplate, "blue score", nullptr);
    if (!copy) return;
    copy->transform().SetPosition(pos);
    engine::DoMoveY(copy->transform(), pos.y + moveDis, time).SetEase(engine::Ease::OutQuad);
    // Scheduled before the display is looked up, so a template without one is still removed after
    // the early return.
    engine::Destroy(copy, time);
    auto* blue = copy->GetComponentInChildren<BlueScoreDisplay>(true);
    if (!blue) {
        engine::log::Error("EffectManager: the blue score template has no score display");
        return;
    }
    blue->ShowScore(scoreValue, true);
    for (engine::SpriteRenderer* digit : blue->DigitSprites()) {
        const engine::Handle<engine::SpriteRenderer> held(digit);
        // The fade waits for the first half and runs through the second: with time 1 the digits
        // stay opaque for 0.5 seconds and reach zero as the copy is destroyed.
        engine::Tween::To<float>([held] { return held ? held->color.a : 0.0f; },
                                 [held](float a) {
                                     if (held) held->color.a = a;
                                 },
                                 0.0f, time * 0.5f)
            .SetTarget(*digit)
            .SetDelay(time * 0.5f);
    }
}

void EffectManager::ShowPickCardScoreEffect(int scoreValue, Vec3 pos, float moveDis, float time,
                                            float fadeTime) {
    GameObject* copy = NormalScore(scoreValue, pos, time);
    if (!copy) return;
    engine::DoMoveY(copy->transform(), pos.y + moveDis, time).SetEase(engine::Ease::OutQuad);
    engine::Destroy(copy, time + fadeTime);
}

void EffectManager::ShowHandCardScoreEffect(int scoreValue, Vec3 pos, float moveDis, float time) {
    GameObject* copy = NormalScore(scoreValue, pos, time);
    if (!copy) return;
    copy->SetAsLastSibling();
    engine::DoMoveY(copy->transform(), pos.y + moveDis, time).SetEase(engine::Ease::OutCubic);
    engine::Destroy(copy, time);
}

void EffectManager::ShowTool2AniEffect(Vec3 pos, float time) {
    const Vec3 end = pos + Vec3{3, -2, 0};
    GameObject* copy = Copy(tool2AniTemplate, "hammer", nullptr);
    if (!copy) return;
    // For pos (1, 4, 0) the end point is (4, 2, 0) and the start (6, 2, 0), so the hammer comes in
    // from the right.
    copy->transform().SetPosition(end + Vec3{2, 0, 0});
    copy->transform().SetEulerAngles({0, 0, 0});
    engine::DoJump(copy->transform(), end, end.y + 2, 1, time);
    engine::DoLocalRotateBy(copy->transform(), {0, 0, 40}, time).SetEase(engine::Ease::InBack);
    // The copy rests at its end point for 0.3 seconds after the swing.
    engine::Destroy(copy, time + 0.3f);
}

void EffectManager::ShowToolUnLockEffect(int toolIndex, Vec3 endPos, float aniTime, float delayTime,
                                         bool isHigh) {
    // The index selects from both toolSprite and toolScale below, so it is checked before anything
    // is created.
    if (toolIndex < 0 || toolIndex >= kToolCount) {
        engine::log::Error("EffectManager: no tool {} to fly", toolIndex);
        return;
    }
    PanelManager* panels = PanelManager::instance();
    if (!panels) {
        engine::log::Error("EffectManager: the flying tool icon needs the panel manager");
        return;
    }
    // The icon becomes a child of the panel manager's object, and its starting position below is
    // local to that object.
    GameObject* copy = Copy(toolUnLockTemplate, "tool icon", &panels->gameObject());
    if (!copy) return;
    if (auto* image = copy->GetComponentInChildren<engine::Image>(true)) {
        image->SetSprite(toolSprite[static_cast<std::size_t>(toolIndex)]);
        image->SetNativeSize();
    }
    copy->SetAsLastSibling();
    copy->transform().SetLocalPosition({0, isHigh ? 210.0f : 127.0f, 0});
    copy->transform().SetLocalScale({1, 1, 1});
    // Scaling has the same delay and duration as the flight, so the icon reaches its final size as
    // it arrives.
    engine::DoScale(copy->transform(), toolScale[static_cast<std::size_t>(toolIndex)], aniTime)
        .SetDelay(delayTime);
    const engine::Handle<GameObject> held(copy);
    engine::DoMove(copy->transform(), endPos, aniTime)
        .SetEase(engine::Ease::OutQuad)
        .SetDelay(delayTime)
        .OnComplete([held] {
            if (held) engine::Destroy(held.Get());
        });
}

void EffectManager::ShowJokerLight(float time) {
    StartCoroutine(ShowJokerLightDelay(time));
}

engine::Routine EffectManager::ShowJokerLightDelay(float time) {
    co_await engine::Wait(time);
    // Looked up after the wait, since the controller may have gone or been replaced meanwhile;
    // usedPos is also read at that moment.
    const PyramidController* pyramid = PyramidController::instance();
    if (!pyramid) {
        engine::log::Error("EffectManager: the joker light needs the pyramid controller's waste pile");
        co_return;
    }
    if (GameObject* light = Copy(jokerLightTemplate, "joker light", nullptr))
        light->transform().SetPosition(pyramid->usedPos + Vec3{-0.07f, 0, 0});
}

void EffectManager::ShowLevelTool1() {
    GameObject* copy = Copy(levelTool1Template, "pre-level sweep", nullptr);
    if (!copy) return;
    copy->transform().SetPosition({12, -0.64f, 0});
    const engine::Handle<GameObject> held(copy);
    // Crosses from x 12 to -15, 27 units in one second at constant speed. The copy is then kept
    // for 2 more seconds before it is destroyed.
    engine::DoMoveX(copy->transform(), -15, 1).SetEase(engine::Ease::Linear).OnComplete([held] {
        if (held) engine::Destroy(held.Get(), 2);
    });
}

engine::Routine EffectManager::RecyclePickEffect(GameObject* effect) {
    // Taken before the wait, because the plain pointer could not tell afterwards whether the
    // object still exists.
    const engine::Handle<GameObject> held(effect);
    co_await engine::Wait(2);
    if (!held) co_return;
    held->transform().SetPosition({0, 1000, 0});
    held->SetActive(false);
}

// Hands out a pooled copy, or a new one when the pool is empty, and null if the template is
// missing. Copies are switched off before they enter the pool, so the caller has to activate and
// place what it gets.
GameObject* EffectManager::GetSeedEffect() {
    // Copies destroyed by their users since they were pooled are dropped.
    while (!seedEffectStack_.empty() && !seedEffectStack_.top())
        seedEffectStack_.pop();
    if (seedEffectStack_.empty()) {
        GameObject* copy = Copy(seedEffect, "seed", nullptr);
        if (!copy) return nullptr;
        copy->SetActive(false);
        // A new copy goes through the stack too, so new and reused copies leave by the same path
        // below.
        seedEffectStack_.push(engine::Handle<GameObject>(copy));
    }
    const engine::Handle<GameObject> go = seedEffectStack_.top();
    seedEffectStack_.pop();
    // The half second runs from the hand-over, not from activation. The copy is off the stack
    // meanwhile, so three calls within that time on an empty pool create three copies.
    StartCoroutine(RecycleSeedEffect(go));
    return go.Get();
}

engine::Routine EffectManager::RecycleSeedEffect(engine::Handle<GameObject> go) {
    co_await engine::Wait(0.5f);
    // A copy destroyed by its user during the wait is not put back.
    if (!go) co_return;
    go->SetActive(false);
    // Pushed only after it is switched off, which keeps the pool to inactive copies.
    seedEffectStack_.push(go);
}

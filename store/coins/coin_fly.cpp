/*
 * Pays out coins as a shower of flying tokens. StartCoinFly launches FlyCoins, which splits the
 * total into shares, makes one token per share and starts one Reveal for the whole set and one
 * AddGold per token. The gold count rises share by share as the AddGold routines finish, not at
 * the start. Reveal, AddGold and the closing wait in FlyCoins are timed in multiples of the same
 * interval, so a change to one affects how the others fit.
 */
#include "store/coins/coin_fly.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/counters/gold.h"
#include "foundation/data/data_manager.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/panels/panel_manager.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vec3;

constexpr int kShownAtOnce = 5;
constexpr float kTokenScale = 20;
constexpr float kRecoil = 15;  // canvas units back from the counter before the flight
constexpr float kSparkleSeconds = 0.5f;

void PlaySound(SoundName sound) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(sound);
}

// Where the tokens land: the coin counter shown now.
Vec3 TargetPosition() {
    // Looked up on each call, because the counter on show can change between take-off and landing.
    Gold* gold = Gold::Instance();
    if (gold == nullptr) return {};
    if (GameObject* pos = gold->goldPos.Get()) return pos->transform().position();
    return gold->transform().position();
}

// Repeats without end; the random length of a turn keeps the tokens out of step.
void Spin(GameObject& token) {
    engine::DoLocalRotateBy(token.transform(), {0, -360, 0}, engine::Random::Global().Range(0.4f, 0.8f))
        .SetLoops(-1, engine::LoopType::Incremental);
}

GameObject* MakeLabel(GameObject& parent, const CoinFlyArt& art, int total) {
    GameObject* label = engine::Prefabs::Instantiate(art.labelPrefab, parent.scene(), &parent);
    if (label == nullptr) return nullptr;
    label->transform().SetLocalPosition({0, 100, 0});
    label->transform().SetLocalScale({1, 1, 1});
    auto* text = label->GetComponentInChildren<engine::Text>(true);
    if (text != nullptr) text->SetText("+" + std::to_string(total));
    // The label may be gone before the rise completes, so the callback holds a handle and not the
    // pointer.
    const Handle<engine::Text> fading(text);
    engine::DoLocalMoveY(label->transform(), 200, 1).OnComplete([fading] {
        if (auto* t = fading.Get()) engine::DoFade(*t, 0, 0.25f);
    });
    // One second of rise plus 0.25 of fade.
    engine::Destroy(label, 1.25f);
    return label;
}

GameObject* MakeToken(GameObject& parent, const CoinFlyArt& art) {
    GameObject* token = engine::Prefabs::Instantiate(art.tokenPrefab, parent.scene(), &parent);
    if (token == nullptr) return nullptr;
    engine::Random& random = engine::Random::Global();
    const float x = static_cast<float>(random.Range(-70, 70));
    const float y = static_cast<float>(random.Range(-10, 10)) + 35;
    token->transform().SetLocalPosition({x, y, -50});
    token->transform().SetLocalScale({kTokenScale, kTokenScale, kTokenScale});
    engine::DoLocalMoveY(token->transform(), y + static_cast<float>(random.Range(10, 20)), 0.5f)
        .SetLoops(-1, engine::LoopType::Yoyo);
    Spin(*token);
    return token;
}

// The tokens come by value because the routine goes on after its caller's step. Token 5 appears
// after one interval and token 6 after two, ahead of their take-offs at five and six.
engine::Routine Reveal(std::vector<Handle<GameObject>> tokens, float interval) {
    for (std::size_t k = 0; k < tokens.size(); ++k)
        if (auto* token = tokens[k].Get()) token->SetActive(k < kShownAtOnce);
    for (std::size_t k = kShownAtOnce; k < tokens.size(); ++k) {
        co_await engine::Wait(interval);
        if (auto* token = tokens[k].Get()) token->SetActive(true);
    }
}

// One token's flight; its share is its own, whatever other flies do meanwhile. The share is paid even
// when the token itself is gone (a scene change destroyed it).
engine::Routine AddGold(Handle<GameObject> token, int share, int index, float interval) {
    co_await engine::Wait(interval * static_cast<float>(index));
    if (GameObject* coin = token.Get()) {
        // Stops the endless bobbing, which would fight the flight for the position; the spin ends
        // with it and is started again below.
        engine::DoKill(coin->transform());
        const Vec3 from = coin->transform().position();
        const Vec3 target = TargetPosition();
        Vec3 d = target - from;
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // A token already at the counter has no direction, and this keeps the division from being
        // by 0.
        if (length > 0) d = d * (1.0f / length);
        engine::DoMove(coin->transform(), from - d * kRecoil, interval);
        // One interval of recoil plus five of flight make the six waited for below.
        engine::DoMove(coin->transform(), target + Vec3{0, 0, -5}, 5 * interval)
            .SetDelay(interval)
            .SetEase(engine::Ease::InQuad);
        Spin(*coin);
    }
    co_await engine::Wait(6 * interval);
    if (GameObject* coin = token.Get()) engine::Destroy(coin);
    DataManager::ChangeGoldCount(share);
    PlaySound(SoundName::gold_coin_collect);
    EffectManager* effects = EffectManager::instance();
    PanelManager* panels = PanelManager::instance();
    if (effects != nullptr && panels != nullptr && engine::Prefabs::Has(effects->goldAddEffect)) {
        GameObject* sparkle =
            engine::Prefabs::Instantiate(effects->goldAddEffect, panels->scene(), &panels->gameObject());
        if (sparkle != nullptr) {
            sparkle->transform().SetPosition(TargetPosition());
            engine::Destroy(sparkle, kSparkleSeconds);
        }
    }
    if (Gold* gold = Gold::Instance()) gold->ShowAni();
}

}  // namespace

// Cuts the total into tenths, rounded down, plus a rest: 25 gives twelve shares of 2 and one of 1,
// and 19 gives nineteen of 1, the largest number of shares possible. Below 10 a tenth rounds to 0,
// so the total stays in one piece. The shares add up to the total.
std::vector<int> SplitCoins(int total) {
    if (total <= 0) return {};
    const int share = total / 10;
    if (share == 0) return {total};
    std::vector<int> shares(static_cast<std::size_t>(total / share), share);
    if (const int rest = total % share; rest > 0) shares.push_back(rest);
    return shares;
}

// Takes handles and a copy of the art, not pointers or references, since the routine runs on after
// its caller has returned.
engine::Routine FlyCoins(Handle<engine::Component> runner, Handle<GameObject> parent, int total,
                         CoinFlyArt art) {
    const std::vector<int> shares = SplitCoins(total);
    GameObject* under = parent.Get();
    if (shares.empty() || under == nullptr || !runner) co_return;

    MakeLabel(*under, art, total);
    PlaySound(SoundName::ShowBoxGold);

    std::vector<Handle<GameObject>> tokens;
    tokens.reserve(shares.size());
    // A token that could not be made keeps its place as an empty handle, so tokens[k] still
    // matches shares[k] and that share is still paid.
    for (std::size_t k = 0; k < shares.size(); ++k)
        tokens.emplace_back(MakeToken(*under, art));

    const float interval = art.interval;
    runner->StartCoroutine(Reveal(tokens, interval));
    // The test comes before the decrement, so the unsigned index runs from the last token down to
    // 0.
    for (std::size_t k = shares.size(); k-- > 0;) {
        if (!runner) break;
        runner->StartCoroutine(AddGold(tokens[k], shares[k], static_cast<int>(k), interval));
    }
    // With n tokens the last one lands at n + 5 intervals, so the extra second covers it while the
    // interval is at most 0.2.
    co_await engine::Wait(static_cast<float>(shares.size()) * interval + 1);
}

bool StartCoinFly(int total, const CoinFlyArt& art) {
    AudioManager* runner = AudioManager::instance();
    PanelManager* panels = PanelManager::instance();
    if (runner == nullptr || panels == nullptr) {
        engine::log::Error("coin fly: no {}; {} coins not paid", runner ? "panel root" : "sound player",
                           total);
        return false;
    }
    runner->StartCoroutine(
        FlyCoins(Handle<engine::Component>(runner), Handle<GameObject>(&panels->gameObject()), total, art));
    // Started, not yet paid: the coins arrive as the tokens land.
    return true;
}

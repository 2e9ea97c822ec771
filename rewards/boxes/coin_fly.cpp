/*
 * Splits a sum of coins into shares and flies one token for each to a counter, paying each share
 * as its token arrives. StartCoinFly runs FlyCoins on the sound player with the default style;
 * other callers can start FlyCoins with their own runner, parent and style. FlyCoins shows the
 * total, makes the tokens, then starts one Reveal and an AddGold for each share on the runner.
 * These routines share no running total, so flies can overlap, but all depend on the runner
 * staying alive.
 */
#include "rewards/boxes/coin_fly.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/core/event.h"
#include "foundation/counters/gold.h"
#include "foundation/data/data_manager.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/panels/panel_manager.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vec3;

constexpr int kShownAtOnce = 5;
// Made for a very small token: the 3 x 3 coin of the boxes becomes 60 x 60.
constexpr float kTokenScale = 20;
constexpr float kRecoil = 15;  // canvas units back from the counter before the flight
constexpr float kSparkleSeconds = 0.5f;

void PlaySound(SoundName sound) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(sound);
}

// Where the tokens land by default: the coin counter shown now.
Vec3 CounterPosition() {
    Gold* gold = Gold::Instance();
    if (gold == nullptr) return {};
    if (GameObject* pos = gold->goldPos.Get()) return pos->transform().position();
    return gold->transform().position();
}

void PulseCounter() {
    if (Gold* gold = Gold::Instance()) gold->ShowAni();
}

// Switches taps for the whole event system, not for one panel, so each call with false needs a
// later one with true.
void SetInput(bool on) {
    Event* event = Event::Instance();
    if (event != nullptr && event->eventSystem != nullptr) event->eventSystem->SetEnabled(on);
}

// Each loop adds another full turn. The random time of 0.4 to 0.8 seconds keeps the tokens from
// turning in step.
void Spin(GameObject& token) {
    engine::DoLocalRotateBy(token.transform(), {0, -360, 0}, engine::Random::Global().Range(0.4f, 0.8f))
        .SetLoops(-1, engine::LoopType::Incremental);
}

// The centre the fly gathers around, in the parent's own space: the anchor when there is one.
Vec3 Centre(GameObject& parent, const CoinFlyStyle& style) {
    if (GameObject* anchor = style.anchor.Get())
        return parent.transform().InverseTransformPoint(anchor->transform().position());
    return {};
}

GameObject* MakeLabel(GameObject& parent, const CoinFlyArt& art, const CoinFlyStyle& style, int total) {
    GameObject* label = engine::Prefabs::Instantiate(art.labelPrefab, parent.scene(), &parent);
    if (label == nullptr) return nullptr;
    auto* text = label->GetComponentInChildren<engine::Text>(true);
    if (text != nullptr) text->SetText("+" + std::to_string(total));
    const Vec3 centre = Centre(parent, style);
    if (!style.anchor) {
        label->transform().SetLocalPosition({0, 100, 0});
        label->transform().SetLocalScale({1, 1, 1});
        // The Handle lets the callback find out that the text has gone before the move ended. The
        // fade starts after 1 second and takes 0.25, which is why the label is destroyed at 1.25.
        const Handle<engine::Text> fading(text);
        engine::DoLocalMoveY(label->transform(), 200, 1).OnComplete([fading] {
            if (auto* t = fading.Get()) engine::DoFade(*t, 0, 0.25f);
        });
        engine::Destroy(label, 1.25f);
        return label;
    }
    // Over the map's button: it grows and fades in, rises, and fades out again.
    label->transform().SetLocalPosition(centre + Vec3{0, 70, -5});
    label->transform().SetLocalScale({0, 0, 0});
    engine::DoScale(label->transform(), 1, 0.25f);
    engine::DoLocalMoveY(label->transform(), centre.y + 140, 1);
    if (text != nullptr) {
        text->SetColor(engine::Color::White().WithAlpha(0));
        engine::DoFade(*text, 1, 0.25f);
        // The delay leaves the text fully visible from 0.25 to 0.75 seconds, and the fade ends at
        // 1, just as the label is destroyed.
        engine::DoFade(*text, 0, 0.25f).SetDelay(0.75f);
    }
    engine::Destroy(label, 1);
    return label;
}

GameObject* MakeToken(GameObject& parent, const CoinFlyArt& art, const CoinFlyStyle& style) {
    GameObject* token = engine::Prefabs::Instantiate(art.tokenPrefab, parent.scene(), &parent);
    if (token == nullptr) return nullptr;
    engine::Random& random = engine::Random::Global();
    float x = 0, y = 0, bob = 0;
    const Vec3 centre = Centre(parent, style);
    if (style.anchor) {
        x = centre.x + random.Range(-70.0f, 70.0f);
        y = centre.y + random.Range(-35.0f, 35.0f);
        bob = random.Range(4.0f, 11.0f);
    } else {
        x = static_cast<float>(random.Range(-70, 70));
        y = static_cast<float>(random.Range(-10, 10)) + 35;
        bob = static_cast<float>(random.Range(10, 20));
    }
    // Scatters the token around the centre, with a bob that goes on until AddGold kills it.
    token->transform().SetLocalPosition({x, y, -50});
    token->transform().SetLocalScale({kTokenScale, kTokenScale, kTokenScale});
    engine::DoLocalMoveY(token->transform(), y + bob, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    Spin(*token);
    return token;
}

engine::Routine Reveal(std::vector<Handle<GameObject>> tokens, float interval) {
    for (std::size_t k = 0; k < tokens.size(); ++k)
        if (auto* token = tokens[k].Get()) token->SetActive(k < kShownAtOnce);
    // Token 5 appears after one interval but flies only after five, so each late token is visible
    // for four intervals before it leaves.
    for (std::size_t k = kShownAtOnce; k < tokens.size(); ++k) {
        co_await engine::Wait(interval);
        if (auto* token = tokens[k].Get()) token->SetActive(true);
    }
}

void Sparkle(const Vec3& at) {
    EffectManager* effects = EffectManager::instance();
    PanelManager* panels = PanelManager::instance();
    // The sparkle is decoration: without a manager or the effect's prefab it is skipped, and the
    // payment is not affected.
    if (effects == nullptr || panels == nullptr || !engine::Prefabs::Has(effects->goldAddEffect)) return;
    GameObject* sparkle =
        engine::Prefabs::Instantiate(effects->goldAddEffect, panels->scene(), &panels->gameObject());
    if (sparkle == nullptr) return;
    sparkle->transform().SetPosition(at);
    engine::Destroy(sparkle, kSparkleSeconds);
}

// One token's flight; its share is its own, whatever other flies do meanwhile. The share is paid even
// when the token itself is gone (its panel or a scene change destroyed it).
engine::Routine AddGold(Handle<GameObject> token, int share, int index, float interval, CoinFlyStyle style) {
    // The reference stays good across the waits because style is a by-value parameter, kept in the
    // coroutine's own frame.
    const auto target = [&style] { return style.target ? style.target() : CounterPosition(); };
    co_await engine::Wait(interval * static_cast<float>(index));
    if (GameObject* coin = token.Get()) {
        // Ends the endless bob and spin from MakeToken, which would otherwise pull against the
        // flight. The spin is started again below.
        engine::DoKill(coin->transform());
        const Vec3 from = coin->transform().position();
        const Vec3 to = target();
        Vec3 d = to - from;
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // A token already on its target has length 0; skipping the division leaves d at zero, so
        // it doesn't recoil.
        if (length > 0) d = d * (1.0f / length);
        engine::DoMove(coin->transform(), from - d * kRecoil, interval);
        engine::DoMove(coin->transform(), to + Vec3{0, 0, -5},
                       static_cast<float>(style.flightSteps) * interval)
            .SetDelay(interval)
            .SetEase(engine::Ease::InQuad);
        Spin(*coin);
    }
    co_await engine::Wait(static_cast<float>(style.payoutSteps) * interval);
    if (GameObject* coin = token.Get()) engine::Destroy(coin);
    // Paid outside the check for the coin, and before the pulse, so the counter reacts to a sum
    // that includes this share.
    DataManager::ChangeGoldCount(share);
    PlaySound(SoundName::gold_coin_collect);
    const auto pulse = [&style] { style.pulse ? style.pulse() : PulseCounter(); };
    if (style.pulseFirst) pulse();
    Sparkle(target());
    if (!style.pulseFirst) pulse();
}

}  // namespace

// Gives shares that add up to the total. For 25 the share is 2, so there are 12 of them and a rest
// of 1, 13 in all. Below 10 the tenth would be 0, so the whole sum is one share. There are at most
// 19, for a total of 19.
std::vector<int> SplitCoins(int total) {
    if (total <= 0) return {};
    const int share = total / 10;
    if (share == 0) return {total};
    std::vector<int> shares(static_cast<std::size_t>(total / share), share);
    if (const int rest = total % share; rest > 0) shares.push_back(rest);
    return shares;
}

engine::Routine FlyCoins(Handle<engine::Component> runner, Handle<GameObject> parent, int total,
                         CoinFlyArt art, CoinFlyStyle style) {
    const std::vector<int> shares = SplitCoins(total);
    GameObject* under = parent.Get();
    // Leaves before input is switched off, so an early exit can't keep it off.
    if (shares.empty() || under == nullptr || !runner) co_return;

    if (style.inputOff) SetInput(false);
    MakeLabel(*under, art, style, total);
    PlaySound(SoundName::ShowBoxGold);

    std::vector<Handle<GameObject>> tokens;
    // A token that couldn't be made still gets an empty Handle, which keeps tokens and shares in
    // step, and its share is paid all the same.
    tokens.reserve(shares.size());
    for (std::size_t k = 0; k < shares.size(); ++k)
        tokens.emplace_back(MakeToken(*under, art, style));

    const float interval = art.interval;
    runner->StartCoroutine(Reveal(tokens, interval));
    // The delay comes from k, not from the order of starting, so token 0 still leaves first.
    for (std::size_t k = shares.size(); k-- > 0;) {
        if (!runner) break;
        runner->StartCoroutine(AddGold(tokens[k], shares[k], static_cast<int>(k), interval, style));
    }
    // With 13 shares and an interval of 0.1 this waits 2.3 seconds; code awaiting the fly goes on
    // then.
    co_await engine::Wait(static_cast<float>(shares.size()) * interval + 1);
    if (style.inputOff) SetInput(true);
}

// True means that the fly was started, not that the coins are paid: they arrive share by share
// later. On false nothing was started, so the caller still has the sum to deal with.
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
    return true;
}

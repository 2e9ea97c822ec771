// The level-won sequence: what is left of the table, the boss jokers and the draw pile rises away one by
// one for its bonus points while fireworks go up, then the won panel opens with the stars the final score
// earns (recorded once, with the next level opened).
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/prefabs.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/routine.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/art/art_library.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/level_data_manager.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/panels/ui_manager.h"
#include "localisation/multi_language.h"
#include "pyramid/card.h"
#include "pyramid/game_manager.h"

namespace {

// Text ids that ShowPassTip looks up through MultiLanguage: the first string gets a space and the
// level number after it, the second is shown as it stands.
constexpr int kTextLevel = 89;
constexpr int kTextCompleted = 125;

// Without an audio manager the sound is simply skipped, so the sequences below run the same with
// or without one.
void PlaySound(SoundName name) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(name);
}

void SetText(const engine::Handle<engine::Text>& handle, const std::string& text) {
    if (engine::Text* t = handle.Get()) t->SetText(text);
}

// One firework over the table: five coloured bursts that open one after another, gone after 5 s.
void Firework(engine::GameObject& screen, int index) {
    engine::GameObject* root = engine::CreateUiObject(screen, "PassFirework");
    engine::RectTransform& rect = engine::RectTransform::Of(*root);
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta({720, 900});
    rect.SetAnchoredPosition({0, 120});
    static const engine::Vec2 kBursts[] = {{-200, 280}, {190, 200}, {0, 380}, {-120, -60}, {210, -140}};
    static const engine::Color kColours[] = {engine::Color::Hex(0xFFD75E), engine::Color::Hex(0xFF6F91),
                                             engine::Color::Hex(0x7FE3FF), engine::Color::Hex(0xB6FF7A),
                                             engine::Color::Hex(0xFFA54F)};
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* burst = engine::CreateUiObject(*root, "Burst" + std::to_string(i));
        engine::RectTransform& b = engine::RectTransform::Of(*burst);
        b.SetAnchorMin({0.5f, 0.5f});
        b.SetAnchorMax({0.5f, 0.5f});
        b.SetSizeDelta({200, 200});
        // The index shifts both the place and the colour, so one firework differs from the next
        // without random numbers. Firework 1 opens its first burst at {190, 200} in the third
        // colour, firework 2 at {0, 380} in the fifth. Even indexes also mirror x.
        const engine::Vec2 at = kBursts[(i + index) % 5];
        b.SetAnchoredPosition({at.x * (index % 2 == 0 ? -1.0f : 1.0f), at.y});
        auto* image = burst->AddComponent<engine::Image>();
        image->SetSprite(ArtLibrary::Get("play/star_burst"));
        image->SetColor(kColours[(i + 2 * index) % 5]);
        // The bursts lie over the play screen, so they are kept out of raycasts and cannot take a
        // tap meant for something beneath them.
        image->raycastTarget = false;
        burst->transform().SetLocalScale({0.1f, 0.1f, 1});
        engine::DoScale(burst->transform(), engine::Vec3{1.2f, 1.2f, 1}, 0.9f)
            .SetDelay(0.2f * static_cast<float>(i))
            .SetEase(engine::Ease::OutQuad);
        // The fade waits for the growth to end. The last burst starts at 0.8 s, is full size at
        // 1.7 s and gone at 2.3 s, well before the root is destroyed with its bursts.
        engine::DoColor(*image, kColours[(i + 2 * index) % 5].WithAlpha(0), 0.6f)
            .SetDelay(0.2f * static_cast<float>(i) + 0.9f);
    }
    engine::Destroy(root, 5.0f);
}

}  // namespace

// Pass starts this beside ShowPassTip, after setting isGameOver so that taps no longer change the
// board. The first wait lets the banner arrive, which takes about 0.55 s, before points begin to
// count.
engine::Routine GameManager::PassSequence() {
    co_await engine::Wait(1.2f);
    // Has to be true before the firework coroutine starts, because its loop ends as soon as it
    // finds the flag false.
    passing_ = true;
    // The running total starts from the board's score. AddEndBonus then raises only this copy, and
    // the board's own score stays as it was.
    currentScore = board_.currentScore;
    StartCoroutine(ShowPassFirework());
    co_await OnPass();
    co_await engine::Wait(1.0f);
    passing_ = false;
    canTouchUI = true;
    // The counted score is the board's with its pass bonuses, whatever the animation showed.
    currentScore = board_.currentScore + board_.PassBonus();
    RefreshHud();
    // The full scale is ten thirds of the target, so one star needs about the target itself, two
    // about 1.8 times and three about 2.6 times. With a target of 30000 the scale is 100000, and a
    // score of 60000 gives 0.6, which is two stars.
    const float f =
        static_cast<float>(currentScore) / (static_cast<float>(board_.targetScore()) * 10.0f / 3.0f);
    currentStarCount = f >= 0.78f ? 3 : f >= 0.54f ? 2 : f >= 0.3f ? 1 : 0;
    LevelDataManager& levels = LevelDataManager::Instance();
    levels.SetCurrentScore(currentScore);
    // Stars are recorded, and the next level opened, once: when the level is won.
    if (!starsRecorded_) {
        starsRecorded_ = true;
        // Read before the open count is raised below, or it could not tell a first win from a
        // replay. With 7 levels open, winning level 7 sets it and opens level 8; winning level 3
        // leaves it false and the count unchanged.
        passedNewestLevel = levels.OpenLevelsCount() <= level_;
        levels.SetLevelStarCount(level_, currentStarCount);
        if (levels.OpenLevelsCount() < level_ + 1) levels.SetOpenLevelsCount(level_ + 1);
    }
    // The pyramid mode's own won panel when the scene has it, else the shared one.
    if (!OpenPyramidPanel(PanelType::PanelPass)) UIManager::Instance().OpenPanel(UIPanelType::UIComplete);
}

// Works on the shown total only. PassSequence overwrites it at the end with the board's score plus
// PassBonus, so points added here are for the eye and do not decide the stars.
void GameManager::AddEndBonus(int points) {
    currentScore += points;
    if (engine::Text* score = textScore.Get()) score->SetText(std::to_string(currentScore));
}

// Serves every pile of the won level. An id outside the views or an empty view slot is passed
// over, and the caller goes on counting its points.
void GameManager::RiseAndFade(int cardId, float rise, float seconds) {
    if (cardId < 0 || cardId >= static_cast<int>(views_.size())) return;
    pyramid::Card* view = views_[static_cast<std::size_t>(cardId)];
    if (!view) return;
    engine::Transform& t = view->transform();
    // A move still running on the card would pull against the rise, so it is ended first and the
    // rise starts from wherever the card is now.
    engine::DoKill(t);
    engine::DoLocalMoveY(t, t.localPosition().y + rise, seconds);
    for (engine::SpriteRenderer* part : {view->back, view->face, view->mark, view->overlay, view->overlay2}) {
        if (!part) continue;
        const engine::Handle<engine::SpriteRenderer> held(part);
        // Each sprite stays opaque for the first half of the rise and fades over the second: with
        // 0.5 s in all, the fade runs from 0.25 s to 0.5 s. The handle lets the tween outlive its
        // sprite, reading 0 and writing nothing once that is gone.
        engine::Tween::To<float>([held] { return held ? held->color.a : 0.0f; },
                                 [held](float a) {
                                     if (held) held->color.a = a;
                                 },
                                 0.0f, seconds * 0.5f)
            .SetTarget(*part)
            .SetDelay(seconds * 0.5f);
    }
    // Back to the pool once it has gone.
    Invoke("Recycle" + std::to_string(cardId), seconds, [view] { view->gameObject().SetActive(false); });
}

engine::Routine GameManager::OnPass() {
    EffectManager* effects = EffectManager::instance();
    // A copy, since the loop is suspended between cards. It is walked from the back, so the last
    // card in the list leaves first.
    const std::vector<int> table = board_.tableCardList();
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        const int id = *it;
        const int bonus = board_.card(id).cardType == pyramid::CardType::Joker ? 2000 : 500;
        PlaySound(SoundName::PickTableCard);
        // Taken before the rise begins, so the score effect appears above the spot where the card
        // lay.
        const engine::Vec3 at = views_[static_cast<std::size_t>(id)]->transform().position();
        RiseAndFade(id, 2, 0.5f);
        AddEndBonus(bonus);
        if (effects) {
            // The scale belongs to the shared effect manager, so it is lowered just for this call
            // and put back to 1 before the coroutine waits.
            effects->scoreScale = 0.4f;
            effects->ShowPickCardScoreEffect(bonus, at + engine::Vec3{0, kWorldScale, 0}, 3 * kWorldScale,
                                             0.3f, 0);
            effects->scoreScale = 1;
        }
        co_await engine::Wait(0.15f);
    }
    // The boss jokers leave while the draw pile is counted: this one is started without waiting,
    // and only the draw pile holds up PassSequence.
    StartCoroutine(CollectBossOnEnd());
    co_await CollectHandOnEnd();
}

engine::Routine GameManager::CollectBossOnEnd() {
    const std::vector<int> boss = board_.bossCardList();
    int shown = static_cast<int>(boss.size());
    for (auto it = boss.rbegin(); it != boss.rend(); ++it) {
        // Each joker takes 1 s to rise but the next follows after 0.2 s, so several are in the air
        // together while the counter drops by one for each.
        RiseAndFade(*it, 2, 1.0f);
        --shown;
        if (engine::Text* count = textBoss.Get()) count->SetText(std::to_string(shown));
        AddEndBonus(2000);
        PlaySound(SoundName::UseTool);
        co_await engine::Wait(0.2f);
    }
}

engine::Routine GameManager::CollectHandOnEnd() {
    const std::vector<int> hand = board_.handCardList();
    const int n = static_cast<int>(hand.size());
    // All but the top card go at once; the top one rises while the pile is counted.
    for (int i = 0; i + 1 < n; ++i)
        views_[static_cast<std::size_t>(hand[static_cast<std::size_t>(i)])]->gameObject().SetActive(false);
    if (n > 0) {
        // The sweep and the top card share one duration of at least a second: 5 cards give 1 s, 20
        // cards give 2.4 s.
        const float t = std::max(0.12f * static_cast<float>(n), 1.0f);
        SweepDrawPile(t);
        RiseAndFade(hand.back(), 2, t);
        EffectManager* effects = EffectManager::instance();
        for (int i = 0; i < n; ++i) {
            PlaySound(SoundName::PickTableCard);
            AddEndBonus(500);
            if (effects) {
                effects->scoreScale = 0.4f;
                effects->ShowHandCardScoreEffect(500, (handPos + engine::Vec3{0, 3, 0}) * kWorldScale,
                                                 5 * kWorldScale, 1);
                effects->scoreScale = 1;
            }
            if (engine::Text* count = textHand.Get()) count->SetText(std::to_string(n - 1 - i));
            co_await engine::Wait(1.0f / 12.0f);
        }
        // Counting takes a twelfth of a second per card, so a small pile is done before the top
        // card has risen. With 5 cards counting ends after about 0.42 s, and the extra 0.6 s
        // carries it just past the 1 s rise.
        if (0.12f * static_cast<float>(n) < 1) co_await engine::Wait(1.2f - 0.12f * static_cast<float>(n));
    }
    // The waste pile and the save slot are cleared too.
    for (int id : board_.usedCardList())
        views_[static_cast<std::size_t>(id)]->gameObject().SetActive(false);
    if (board_.savedCard() >= 0)
        views_[static_cast<std::size_t>(board_.savedCard())]->gameObject().SetActive(false);
    // From here Refresh keeps every card view inactive, and RecycleAllCard returns at once.
    recycled_ = true;
}

void GameManager::SweepDrawPile(float seconds) {
    EffectManager* effects = EffectManager::instance();
    engine::GameObject* root = world.Get();
    // The sweep is decoration: without an effect manager, a world or a prefab name the pile is
    // counted without it.
    if (!effects || !root || effects->passGameHandEffect.empty()) return;
    engine::GameObject* sweep =
        engine::Prefabs::Instantiate(effects->passGameHandEffect, root->scene(), root);
    if (!sweep) return;
    // Zigzagging up over the pile while its cards are counted, gone where it ends.
    constexpr engine::Vec3 kStart{1.2f, -11, -2};
    sweep->transform().SetLocalPosition(kStart);
    // The world may be torn down before the path ends, so the completion asks the handle whether
    // the sweep still exists.
    const engine::Handle<engine::GameObject> held(sweep);
    engine::DoLocalPath(
        sweep->transform(),
        {kStart, {-1.8f, -10, -2}, {1.2f, -9, -2}, {-1.8f, -8, -2}, {1.2f, -7.5f, -2}, {-1.8f, -7, -2}},
        seconds, engine::PathType::CatmullRom)
        .SetEase(engine::Ease::Linear)
        .OnComplete([held] {
            if (engine::GameObject* s = held.Get()) engine::Destroy(s);
        });
}

// Runs about 3.4 s beside PassSequence. The banner waits away from its place for 0.2 s, then
// appears at its final position and grows there while the mask darkens behind it.
engine::Routine GameManager::ShowPassTip() {
    engine::GameObject* banner = passTip.Get();
    engine::Image* mask = passTipMask.Get();
    if (!banner || !mask) co_return;
    SetText(passTipLevel, MultiLanguage::GetLanguageStringById(kTextLevel) + " " + std::to_string(level_));
    SetText(passTipWords, MultiLanguage::GetLanguageStringById(kTextCompleted));
    engine::RectTransform& rect = engine::RectTransform::Of(*banner);
    banner->SetActive(true);
    mask->gameObject().SetActive(true);
    mask->SetColor(engine::Color(0, 0, 0, 0));
    rect.SetAnchoredPosition({0, kPassTipAway});
    co_await engine::Wait(0.2f);
    engine::DoFade(*mask, 0.5f, 0.2f);
    rect.SetAnchoredPosition({0, kPassTipAt});
    // The ribbon bounds in and its burst of light turns slowly behind it.
    banner->transform().SetLocalScale({0.4f, 0.4f, 1});
    engine::DoScale(banner->transform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
    if (engine::GameObject* burst = banner->FindChild("Burst"))
        engine::DoLocalRotateBy(burst->transform(), {0, 0, -60}, 3.0f).SetEase(engine::Ease::Linear);
    co_await engine::Wait(3.0f);
    // The screen may have closed during the three seconds, so both handles are asked again before
    // the pointers taken at the start are used.
    if (!passTip.Get() || !passTipMask.Get()) co_return;
    banner->SetActive(false);
    engine::DoFade(*mask, 0.0f, 0.2f);
    co_await engine::Wait(0.2f);
    if (engine::Image* m = passTipMask.Get()) m->gameObject().SetActive(false);
}

engine::Routine GameManager::ShowPassFirework() {
    engine::GameObject* screen = playScreen.Get();
    // The flag is tested every 2 s, so a firework already launched plays to its end after
    // PassSequence clears it. Since each lives 5 s, up to three overlap.
    for (int index = 1; passing_ && screen; ++index) {
        Firework(*screen, index);
        // Odd fireworks have a launch sound and the first explosion, even ones only the second.
        // The explosion follows half a second after the launch in both cases.
        if (index % 2 == 1) {
            PlaySound(SoundName::FireworkUp1);
            Invoke("FireworkExplode", 0.5f, [] { PlaySound(SoundName::FireworkExplode1); });
        } else {
            Invoke("FireworkExplode", 0.5f, [] { PlaySound(SoundName::FireworkExplode2); });
        }
        co_await engine::Wait(2.0f);
    }
}

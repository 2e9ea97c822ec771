/*
 * Keeps the star bar in line with the current score. Each score change calls RefreshContent, which
 * places the markers, raises the star count, lights new stars and moves the fill. While a star is
 * being shown, isAnimation holds back the markers and stars but not the text or fill.
 * OnStarShowFinished lifts that hold and refreshes again, so changes that arrived meanwhile are
 * caught up.
 */
#include "match/score/star_progress.h"

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefabs.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/data/level_data_manager.h"
#include "match/level_data_cv.h"

namespace {

// Counted from the moment the star starts to light, so the burst comes after the 0.33 s drop has
// ended.
constexpr float kBurstWaitSeconds = 0.9f;
constexpr float kBurstLifeSeconds = 1.0f;
// The same height BuildScoreBlock gives the markers, so moving one changes only its x.
constexpr float kMarkerY = 1.8f;

}  // namespace

void StarProgress::Awake() {
    MonoSingleton::Awake();
}

void StarProgress::Start() {
    scoreChanged_ = LevelDataManager::scoreChangeAction.Connect([this] { RefreshContent(); });
    // The signal reports only later changes, so the score already reached is read here.
    RefreshContent();
}

void StarProgress::OnDestroy() {
    // The connected lambda holds `this` and must not be called once the component is gone.
    scoreChanged_.Disconnect();
}

std::array<int, 3> StarProgress::Thresholds() const {
    const int level = LevelDataManager::Instance().CurrentLevel();
    std::array<int, 3> t{};
    for (int i = 0; i < 3; ++i)
        t[static_cast<std::size_t>(i)] = LevelDataCV::Instance().GetLevelTargetScore(level, i);
    return t;
}

float StarProgress::FillFor(int score, int lastThreshold) {
    if (lastThreshold <= 0) return 0;
    // The casts keep the fraction: 150 of 600 gives 0.25, where integer division would give 0.
    return std::clamp(static_cast<float>(score) / static_cast<float>(lastThreshold), 0.0f, 1.0f);
}

// The last threshold passed decides, so they are expected in rising order. With 100, 200 and 300,
// a score of 200 gives one star, and a score of 50 returns `current`.
int StarProgress::StarsFor(int score, const std::array<int, 3>& thresholds, int current) {
    int stars = current;
    for (int i = 0; i < 3; ++i)
        if (thresholds[static_cast<std::size_t>(i)] < score) stars = i + 1;
    return stars;
}

float StarProgress::FillAmount() const {
    return progress ? progress->fillAmount() : 0;
}

void StarProgress::Reset() {
    for (std::size_t i = 0; i < 3; ++i) {
        if (objStarLight[i]) objStarLight[i]->SetActive(false);
        if (starAni[i]) starAni[i]->gameObject().SetActive(false);
        if (transformStars[i]) {
            // A scale tween still running would overwrite the zero scale set next.
            engine::DoKill(*transformStars[i]);
            transformStars[i]->SetLocalScale({0, 0, 0});
        }
    }
    fillTween_.Kill();
    if (progress) progress->SetFillAmount(0);
    starCount = 0;
    isAnimation = false;
    // Otherwise a pending call from the previous show could end the first star show of the new
    // level early.
    CancelInvoke("OnStarShowFinished");
}

void StarProgress::RefreshContent() {
    const std::array<int, 3> t = Thresholds();
    const int s = LevelDataManager::Instance().CurrentScore();
    if (textScore) textScore->SetText(std::to_string(s));
    if (t[2] <= 0) {
        // A level without a third threshold cannot place the markers or the fill against it.
        engine::log::Error("StarProgress: level {} has no positive third star score ({})",
                           LevelDataManager::Instance().CurrentLevel(), t[2]);
        if (progress) progress->SetFillAmount(0);
        return;
    }
    if (!isAnimation) {
        const int old = starCount;
        const float width =
            rootTransform ? engine::RectTransform::Of(rootTransform->gameObject()).size().x : 0;
        // With thresholds 100, 250 and 500 on a bar 164 wide, the markers go to x = -49.2 and 0.
        // The third belongs at the right end and is not moved.
        for (std::size_t i = 0; i < 2; ++i) {
            if (!starsPos[i]) continue;
            const float x = static_cast<float>(t[i]) / static_cast<float>(t[2]) * width - width / 2;
            starsPos[i]->SetLocalPosition({x, kMarkerY, 0});
        }
        starCount = StarsFor(s, t, starCount);
        if (starCount > 0 && starCount != old) {
            for (int i = 0; i < starCount; ++i) {
                const auto k = static_cast<std::size_t>(i);
                // Skips stars already lit, so a rise from 1 to 3 shows only the new two, and a
                // falling count shows nothing.
                if (objStarLight[k] && objStarLight[k]->activeSelf()) continue;
                if (starAni[k]) {
                    starAni[k]->gameObject().SetActive(true);
                    starAni[k]->SetTrigger("topStar");
                }
                if (transformStars[k]) {
                    // The star drops in large and settles.
                    transformStars[k]->SetLocalScale({1.8f, 1.8f, 1});
                    engine::DoScale(*transformStars[k], 1.0f, kStarShowSeconds)
                        .SetEase(engine::Ease::OutBack);
                }
                if (objStarLight[k]) objStarLight[k]->SetActive(true);
                if (gameObject().activeInHierarchy()) ShowBurst(i);
                if (auto* audio = AudioManager::Instance()) audio->PlayEffect("star_xp");
                Invoke("OnStarShowFinished", kStarShowSeconds, [this] { OnStarShowFinished(); });
                // Set only when a star really lights. The flag was tested before the loop, so
                // several stars can still light in one pass.
                isAnimation = true;
            }
        }
    }
    if (progress) {
        // Stops the earlier tween, so that two do not drive the fill at once.
        fillTween_.Kill();
        if (s != 0) {
            fillTween_ = engine::DoFillAmount(*progress, FillFor(s, t[2]), kFillSeconds);
        } else {
            // A score of 0 empties the bar at once instead of draining it over kFillSeconds.
            progress->SetFillAmount(0);
        }
    }
}

void StarProgress::OnStarShowFinished() {
    // Must be cleared before the refresh, which would otherwise skip the stars.
    isAnimation = false;
    RefreshContent();
}

void StarProgress::ShowBurst(int index) {
    const auto k = static_cast<std::size_t>(index);
    if (!starsPos[k]) return;
    // The index in the name gives each star its own delayed call. The marker and prefab are
    // checked again inside, because the call runs 0.9 s later.
    Invoke("Burst" + std::to_string(index), kBurstWaitSeconds, [this, k] {
        if (!starsPos[k] || !engine::Prefabs::Has(starParticlePrefab)) return;
        engine::GameObject* burst =
            engine::Prefabs::Instantiate(starParticlePrefab, scene(), &starsPos[k]->gameObject());
        if (!burst) return;
        burst->transform().SetLocalPosition({0, 0, 0});
        burst->transform().SetLocalScale({1, 1, 1});
        burst->SetActive(true);
        engine::Destroy(burst, kBurstLifeSeconds);
    });
}

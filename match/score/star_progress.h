#pragma once
// The three-star bar under the score: a star lights each time the level's score passes one of its three
// thresholds (strictly). Lit stars stay lit, and an undo can lower the count to 1 but never back to 0.
// The count reached when the level is won is what the win records.
#include <algorithm>
#include <array>
#include <string>

#include "engine/core/signal.h"
#include "engine/tween/tween_handle.h"
#include "foundation/core/mono_singleton.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class StarProgress : public MonoSingleton<StarProgress> {
  public:
    // How long a star takes to light; refreshes leave the stars alone meanwhile.
    static constexpr float kStarShowSeconds = 0.33f;
    static constexpr float kFillSeconds = 0.3f;

    // References, set by the scene builder.
    std::array<engine::Transform*, 3> starsPos{};
    std::array<engine::GameObject*, 3> objStarLight{};
    std::array<engine::Animator*, 3> starAni{};
    std::array<engine::Transform*, 3> transformStars{};
    engine::Transform* rootTransform = nullptr;
    engine::Image* progress = nullptr;
    engine::Text* textScore = nullptr;
    // The burst shown at a star as it lights, made from this prefab.
    std::string starParticlePrefab = "StarBurst";

    // Stars reached in the current level, 0 to 3.
    int starCount = 0;
    // A star is being shown.
    bool isAnimation = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Every light off, every star hidden, fill 0 and no stars: the state of a level's start.
    void Reset();
    // Reads the score and the level's thresholds and updates the text, the count, the lights and the fill.
    void RefreshContent();
    // The fill a score gives against the third threshold; 0 when that threshold is not positive.
    static float FillFor(int score, int lastThreshold);
    // The stars a score reaches, counting only thresholds strictly exceeded; `current` when it exceeds none.
    static int StarsFor(int score, const std::array<int, 3>& thresholds, int current);

    // The bar's fill right now (for the display and tests).
    float FillAmount() const;

  private:
    void OnStarShowFinished();
    void ShowBurst(int index);
    // The thresholds of the level being played.
    std::array<int, 3> Thresholds() const;

    engine::Connection scoreChanged_;
    engine::TweenHandle fillTween_;
};

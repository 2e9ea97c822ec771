#pragma once
// A flying number: it pops up where the pair was removed, then flies on a curve into the score text,
// its shadow copies trailing behind, and credits its points when it arrives.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class CorvaneScore;

class ScoreAddItem : public engine::Component {
  public:
    static constexpr float kAppearSeconds = 0.3f;
    static constexpr float kFlySeconds = 1.0f;
    static constexpr float kShadowDelay = 0.035f;
    static constexpr float kLifeSeconds = 1.245f;

    // References, set by the prefab.
    engine::Text* textScore = nullptr;
    std::vector<engine::Text*> textShadows;
    engine::Text* textColor = nullptr;
    // Set by the score widget.
    engine::Transform* transformEndPos = nullptr;
    engine::Handle<CorvaneScore> corvaneScore;
    // The pair this number pays for.
    std::uint64_t pairId = 0;

    void Start() override;

    int Score() const { return score_; }
    void SetScore(int value);

    // The end of the appear animation: the number and its shadows start their flight.
    void OnScoreReadyToMove();
    // Credits the points to the score widget.
    void AddScore();

    bool readyToMove() const { return readyToMove_; }
    // Takes the number off the screen without paying (its pair was undone).
    void Cancel();

  private:
    int score_ = 0;
    bool readyToMove_ = false;
    bool credited_ = false;
    // The number and shadows once they fly under the score text's parent.
    std::vector<engine::Handle<engine::GameObject>> flyers_;
};

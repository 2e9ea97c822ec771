#pragma once
// The pyramid mode's screen groups: its title screen, level map, play screen and farm. In the shipped
// flow it only records, when it starts, which of its groups is visible; the first panel framework, the
// farm's coin counter and the sweet-gift offer read that record. Its group switch LoadScene1 has no
// caller and is kept for the pyramid mode.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"
#include "foundation/scene/scene_kinds.h"

namespace engine {
class GameObject;
}

class SceneManager : public engine::Component {
  public:
    // The last one created; nullptr before that or once it is destroyed.
    static SceneManager* instance() { return instance_.Get(); }

    // The groups of SceneType Main, Level, Play and Feed. The second object of levelGo carries the
    // pyramid level map.
    std::vector<engine::Handle<engine::GameObject>> mainGo;
    std::vector<engine::Handle<engine::GameObject>> levelGo;
    std::vector<engine::Handle<engine::GameObject>> playGo;
    std::vector<engine::Handle<engine::GameObject>> fishGo;
    // Shown over the screens while a group switch runs.
    engine::Handle<engine::GameObject> loadingMask;

    // The group taken as current.
    SceneType nowScene = SceneType::Main;

    // Raised when a group switch has started a pyramid level on the play screen; the match mode's
    // more-cards panel starts its count of video offers again on it.
    static inline engine::Signal<> playScreenStarted;

    void Awake() override;
    void Start() override;

    // Records nowScene from the visible groups: Play when the first object of the play group is active,
    // else Level when that of the level-map group is, else it stays as it is.
    void SetSecneType();
    // Sets nowScene to `toScene` at once and switches the groups in a routine.
    void LoadScene1(SceneType fromScene, SceneType toScene, bool showMask);

    static constexpr float kMaskSeconds = 2;

  private:
    engine::Routine OnLoadScene(SceneType fromScene, SceneType toScene, bool showMask);
    std::vector<engine::Handle<engine::GameObject>>* Group(SceneType type);
    static bool FirstActive(const std::vector<engine::Handle<engine::GameObject>>& group);
    void EnterLevelMap();
    void EnterPlay();

    static inline engine::Handle<SceneManager> instance_;
};

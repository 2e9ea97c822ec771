#pragma once
// What the foundation reaches of the pyramid mode's controller (GameManager, which lives with the pyramid
// mode and derives from this): the scene switch starts and resets a pyramid level through it, the first
// panel framework gates its card taps, and the effects holder reads where its waste pile is.
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"

class PyramidController : public engine::Component {
  public:
    // The scene's controller: the last one created, nullptr before that or once it is destroyed.
    static PyramidController* instance() { return instance_.Get(); }

    // Starts a pyramid level of the current level.
    virtual void Initialize() = 0;
    // Clears the pyramid level under way.
    virtual void ResetData() = 0;

    // The developer's level override (GameManager::openLevel): above 0 it replaces the level the level
    // scene's play gate starts. Nothing in the game sets it.
    static inline int openLevel = 0;

    // While false the controller ignores taps on its cards.
    bool canTouch = false;
    // Blue cards taken in this pyramid level; while above 0 the level scores double.
    int currentBlueCard = 0;
    // Where the waste pile is (world units): taken cards land there.
    engine::Vec3 usedPos{};

  protected:
    static void Register(PyramidController* controller) {
        instance_ = engine::Handle<PyramidController>(controller);
    }

  private:
    static inline engine::Handle<PyramidController> instance_;
};

// The pyramid mode's level map, carried by the second object of SceneManager's level-map group.
class PyramidLevelMap : public engine::Component {
  public:
    // Prepares the map on entry: scrolls to the highest open level and shows its entry panels.
    virtual void Init() = 0;
};

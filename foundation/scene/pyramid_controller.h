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

    // What the shared panels and boosters reach of a pyramid level while the mode selector holds the
    // pyramid mode. A controller that cannot do one refuses (the defaults do nothing; UnDo returns false).
    // The start banner has finished: the first draw, then input on.
    virtual void NotifyStartTipFinish() {}
    // `count` more cards for the draw pile (the more-cards panel, its video, the extra-cards wheel).
    virtual void UseTool3(int count, int from, int matchCount) { (void)count, (void)from, (void)matchCount; }
    // The lost sequence; nothing once the level is over.
    virtual void Fail() {}
    // Every card back to the pool, once.
    virtual void RecycleAllCard() {}
    // Takes the newest move back; false when there is none.
    virtual bool UnDo() { return false; }
    // Gold cards still on the table (the more-cards panel's give-up tip counts them).
    virtual int GoldCardsLeft() const { return 0; }
    // The tool unlock panel's pointer to the unlocked tool's slot on the pyramid tool bar.
    virtual void ShowToolArrow(int index) { (void)index; }

    // The undo price in coins shared by both modes' undo buttons: 60 at each level start, 30 more after
    // each paid undo.
    static inline int unDoPrice = 60;
    // The level's score and stars so far; the shared won panel records them.
    int currentScore = 0;
    int currentStarCount = 0;
    bool isGameOver = false;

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

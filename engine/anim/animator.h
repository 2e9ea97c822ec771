#pragma once
// Plays an AnimatorController on its object: one state at a time, its clip written to the object and its
// descendants, transitions taken on parameters, triggers and exit times.
//
// Time: the animator advances on game time, scaled by `speed` (6 hurries a panel's animation six-fold)
// and by the state's own speed, once a frame after every Update (FramePhase::PostUpdate), so a trigger
// set in an Update is seen that same frame. A long frame is played through: the events it passes fire,
// exit-time transitions happen at their moment and the rest of the frame goes on in the next state.
//
// Lifetime: an animator that is disabled (its component, while its object stays active) is frozen where
// it is and goes on from there when enabled again. When its object is deactivated the animator stops,
// its parameters return to their defaults and unconsumed triggers are dropped; when the object is
// activated again it starts over in the default state, whose first pose is written at once (panels rely
// on "open" playing again each time they are shown). Parameters set while it is inactive are kept for
// that start, and a state asked for by Play while it is inactive is the one it starts in.
//
// Writing: a state writes only the properties its clip keys; others keep what they have. A clip that
// played once writes its last values once and then leaves the properties alone.
//
// Events: when the clip time passes an event's time, every AnimationEventReceiver on the animated object
// and every handler registered with On() for that method is called; an event nobody handles is logged.
// An event at the very end of a clip that plays once fires exactly once, however long the frame that
// reaches it; a looping clip's events fire on every loop. A handler may set parameters, change state,
// deactivate or destroy the object: the animator stops handling that frame's remaining events then.
//
// Names (states, parameters) are case-sensitive; an unknown name is logged and changes nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/clip_binding.h"
#include "engine/core/component.h"

namespace engine {

class Animator : public Component {
  public:
    ~Animator() override;

    // Starts the default state (when the object is active).
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    float speed = 1;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool IsTriggerSet(std::string_view name) const;

    // Jumps to a state at a normalized time of its clip (0: the start).
    void Play(std::string_view state, float normalizedTime = 0);
    bool IsInState(std::string_view name) const;
    // "" without a controller.
    const std::string& currentStateName() const;
    // Time in the state over the clip's length: 0.5 is half way, 1 the end of the first play (a looping
    // clip goes on past 1, 2, ...; a state without a clip, or with an empty one, reads 1).
    float normalizedTime() const;

    // Handlers for an event method, called after the receivers on the object, in the order added.
    void On(std::string method, std::function<void()> handler);
    void Off(std::string_view method);

    // Advances by `seconds` of game time (before `speed`); the scene calls it once a frame.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Handler {
        std::string method;
        std::function<void()> fn;
    };

    const AnimationClip* clip() const;
    float stateSpeed() const;
    void Restart();
    void ResetParameters();
    void Enter(int state, double clipTime);
    void ApplyPose(double clipTime);
    // The first transition that may be taken now, or nullptr.
    const AnimatorController::Transition* ReadyTransition() const;
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    double ExitMoment(const AnimatorController::Transition& t) const;
    void Take(const AnimatorController::Transition& t);
    // Fires the events in the clip-time span (from, to] ([from, to] when `includeFrom`); false when a
    // handler changed the state, or deactivated or destroyed the object.
    bool FireEvents(double from, double to, bool includeFrom);
    void FireEvent(const std::string& method);
    int Parameter(std::string_view name, ParameterType type, std::string_view action) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<int> values_;  // one per parameter; triggers: 1 while set
    int state_ = -1;
    double stateTime_ = 0;     // clip seconds since the state was entered (double: idle loops run for hours)
    bool freshState_ = false;  // nothing played yet in this state: an event at its time 0 is still due
    double appliedTime_ = -1;  // the clip time last written, so a finished clip writes once
    unsigned generation_ = 0;  // grows with every state entry, so handlers changing state are noticed
    std::vector<BoundTrack> bound_;
    std::vector<Handler> handlers_;
    int systemId_ = 0;
    bool running_ = false;  // between OnEnable and OnDisable
    bool restartOnEnable_ = true;
};

}  // namespace engine

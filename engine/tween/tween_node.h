#pragma once
// The time core that every tween and sequence shares: delay, duration, loops, the present position, the
// callbacks, and the end of its life. The manager steps the root tweens; a sequence moves its nested ones.
// Game code does not use this class directly: it holds a TweenHandle.
//
// A root tween first waits out its delay (a nested tween's delay becomes part of its place in the
// sequence), then starts: it samples its start value and fires OnStart. Each pass of `duration` seconds
// runs the ease from start to end. A Yoyo loop runs every second pass backwards (the ease mirrored in time),
// a Restart loop jumps back to the start, an Incremental loop carries on from where the last pass ended.
// After the last pass it fires OnStepComplete and OnComplete and, being a root tween, ends: OnKill fires
// and the manager lets go of it.
//
// Callbacks may kill, complete or create tweens, this one included: every step re-checks after each call.
// A tween whose target (or the object its shortcut writes to) is destroyed ends silently at its next step.
#include <functional>
#include <utility>

#include "engine/tween/ease.h"
#include "engine/tween/tween_target.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

class SequenceNode;

class TweenNode {
  public:
    using Callback = std::function<void()>;

    TweenNode() = default;
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    // Settings. Delay and loops shape time and are fixed once the tween starts or joins a sequence.
    float duration = 0;
    float delay = 0;
    int loops = 1;  // passes; -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool relative = false;  // the end value is an offset from the start value
    TweenTarget target;     // for per-target control; its loss ends the tween
    TweenTarget guard;  // what a shortcut writes to; its loss ends the tween even if the target was changed
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool playing = true;
    bool killed = false;

    bool nested() const { return parent_ != nullptr; }
    const SequenceNode* parent() const { return parent_; }
    bool endless() const { return loops < 0; }
    bool started() const { return startupDone_; }
    bool complete() const { return complete_; }
    // True once any time has been given to it (delay included): too late to reshape or nest it.
    bool running() const { return startupDone_ || delayElapsed_ > 0; }
    bool TargetLost() const { return target.Lost() || guard.Lost(); }
    // loops x duration; a very large number when endless.
    float FullDuration() const;

    // The manager's step of a root tween: the delay first, then `dt` seconds of its passes.
    void Step(float dt);
    // Moves to `position` seconds into pass `loop`, applying the value and firing callbacks when asked.
    void Goto(int loop, float position, bool callbacks);
    // The same, counted from the start of the first pass (how a sequence drives a nested tween).
    void GotoTime(float time, bool callbacks);
    // Back to the very start without callbacks (a sequence restarting a loop).
    virtual void Rewind() { GotoTime(0, false); }

    // Root control. Complete jumps to the end (no effect on an endless tween) and ends the tween;
    // Kill(true) completes first where it can. OnKill fires either way.
    bool Complete(bool withCallbacks);
    void Kill(bool complete);
    // Ends the tween: OnKill fires when `notify`, and a sequence ends its nested tweens the same way.
    void End(bool notify);
    // Ends without a word: its target is gone.
    void Abandon() { End(false); }

    // Called by a sequence that takes the tween in: from now on the sequence drives it.
    void Nest(SequenceNode& parent);

  protected:
    // Samples the start value(s); runs once, just before the first application.
    virtual void Startup() {}
    // Shows the tween at (toLoop, toPosition). A sequence also needs where it came from.
    virtual void Apply(int fromLoop, float fromPosition, int toLoop, float toPosition, bool callbacks) = 0;
    // Passes an ending on (a sequence to its nested tweens).
    virtual void OnEnded(bool /*notify*/) {}

    // The eased progress of pass `loop` at `position`: yoyo passes run the ease backwards in time.
    float EasedProgress(int loop, float position) const;
    // Calls a callback through a copy (it may replace itself); false when the tween ended meanwhile.
    bool Fire(const Callback& callback);

    int loop_ = 0;
    float position_ = 0;

  private:
    std::pair<int, float> Advanced(float dt) const;

    SequenceNode* parent_ = nullptr;
    bool startupDone_ = false;
    bool complete_ = false;
    bool completing_ = false;  // inside Complete: its callbacks may ask for it again
    bool delayDone_ = false;
    float delayElapsed_ = 0;
};

}  // namespace engine

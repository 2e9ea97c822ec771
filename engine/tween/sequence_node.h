#pragma once
// A sequence: a timeline of nested tweens and callbacks, itself a tween (it has a delay, loops, callbacks,
// an ease for its own timeline, and may be nested in turn).
//
// Placing: Append puts a tween at the present end, Join at the same time as the last thing placed, Insert at
// a given time; a nested tween's own delay moves it later by that much. Intervals lengthen the timeline;
// callbacks are instants on it. A sequence takes new content only until it starts.
//
// Playing: forwards, the nested tweens are driven in the order they were placed and each one samples its
// start value when the timeline first reaches it; callbacks fire when the timeline crosses their time, in
// either direction. A Restart loop rewinds every nested tween (latest first) before the next pass; a Yoyo
// pass plays the timeline backwards, latest first. Incremental loops act as Restart for a sequence.
// A nested tween keeps its own ease, loops and callbacks; it cannot be controlled on its own, and endless
// loops become a single pass. A nested tween whose target is destroyed drops out silently and the rest of
// the sequence plays on; a sequence whose own target is destroyed ends silently.
#include <memory>
#include <vector>

#include "engine/tween/tween_node.h"

namespace engine {

class SequenceNode final : public TweenNode {
  public:
    SequenceNode() { ease = Ease::Linear; }

    // Each returns false (and logs) when the sequence has started, is nested, or the tween cannot be
    // placed (dead, running, already nested, or an ancestor of this sequence).
    bool Insert(float at, std::shared_ptr<TweenNode> tween);
    bool Append(std::shared_ptr<TweenNode> tween) { return Insert(duration, std::move(tween)); }
    bool Join(std::shared_ptr<TweenNode> tween) { return Insert(lastInsert_, std::move(tween)); }
    bool AppendInterval(float seconds);
    bool InsertCallback(float at, Callback callback);
    bool AppendCallback(Callback callback) { return InsertCallback(duration, std::move(callback)); }

    void Rewind() override;

  protected:
    void Apply(int fromLoop, float fromPosition, int toLoop, float toPosition, bool callbacks) override;
    void OnEnded(bool notify) override;

  private:
    struct Entry {
        float start = 0;
        float length = 0;
        std::shared_ptr<TweenNode> tween;  // or, for an instant:
        Callback callback;
        float shownAt = -1;  // the local time last given to the tween
    };

    bool CanTakeContent(const char* what) const;
    float Timeline(int loop, float position) const;
    // Plays the timeline from one time to another within one pass; false once this sequence ended.
    bool Walk(float from, float to, bool callbacks);
    bool Visit(Entry& entry, float from, float to, bool inclusiveStart, bool callbacks);
    void RewindNested();
    void FastForwardNested();

    std::vector<Entry> entries_;
    float lastInsert_ = 0;
    bool fresh_ = true;  // at the start of a forward pass: a callback at the very start time is due
};

}  // namespace engine

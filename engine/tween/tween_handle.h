#pragma once
// What game code holds of a tween: a weak handle with fluent settings and controls. The manager (or the
// sequence it sits in) owns the tween; once the tween ends the handle reads empty and every call on it is a
// quiet no-op, so a handle may be kept, copied and dropped freely.
//
//     DoScale(card.transform(), 1.1f, 0.1f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ... });
//
// Settings that shape time (delay, loops) apply only before the tween starts; a nested tween (inside a
// sequence) keeps them as they were when it was placed and takes no controls of its own.
#include <algorithm>
#include <limits>
#include <memory>

#include "engine/core/log.h"
#include "engine/tween/sequence_node.h"
#include "engine/tween/tween_node.h"

namespace engine {

template <class Self>
class TweenControl {
  public:
    using Callback = TweenNode::Callback;

    Self& SetEase(Ease ease) {
        if (auto n = Live()) n->ease = ease;
        return self();
    }
    // The tween waits this long before it starts (and samples its start value when it does).
    Self& SetDelay(float seconds) {
        if (auto n = Reshapable("SetDelay")) n->delay = std::max(0.0f, seconds);
        return self();
    }
    // `count` passes (2 with Yoyo: there and back), or -1 for endless.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        if (auto n = Reshapable("SetLoops")) {
            n->loops = count < 0 ? -1 : std::max(1, count);
            n->loopType = type;
        }
        return self();
    }
    // The end value is an offset from the start value (read when the tween starts).
    Self& SetRelative(bool relative = true) {
        if (auto n = Live()) n->relative = relative;
        return self();
    }
    Self& SetTarget(TweenTarget target) {
        if (auto n = Live()) n->target = std::move(target);
        return self();
    }

    Self& OnStart(Callback callback) { return Set(&TweenNode::onStart, std::move(callback)); }
    Self& OnUpdate(Callback callback) { return Set(&TweenNode::onUpdate, std::move(callback)); }
    Self& OnStepComplete(Callback callback) { return Set(&TweenNode::onStepComplete, std::move(callback)); }
    Self& OnComplete(Callback callback) { return Set(&TweenNode::onComplete, std::move(callback)); }
    Self& OnKill(Callback callback) { return Set(&TweenNode::onKill, std::move(callback)); }

    // A tween made with Pause() straight away is prepared, not started: its delay and its start value
    // wait for Play().
    Self& Play() {
        if (auto n = Controllable("Play")) n->playing = true;
        return self();
    }
    Self& Pause() {
        if (auto n = Controllable("Pause")) n->playing = false;
        return self();
    }
    // Ends the tween; with `complete` it first jumps to the end and runs OnComplete. OnKill fires.
    void Kill(bool complete = false) {
        if (auto n = Controllable("Kill")) n->Kill(complete);
    }
    // Jumps to the end (no effect on an endless tween) and ends; with callbacks OnStart (if it had not
    // started), OnUpdate, OnStepComplete and OnComplete fire, and a sequence's callbacks on the way.
    void Complete(bool withCallbacks = true) {
        if (auto n = Controllable("Complete")) n->Complete(withCallbacks);
    }

    bool IsActive() const { return Live() != nullptr; }
    bool IsPlaying() const {
        auto n = Live();
        return n && n->playing;
    }
    // Seconds of one pass, or of all of them (infinity when endless).
    float Duration(bool includeLoops = true) const {
        auto n = Live();
        if (!n) return 0;
        if (!includeLoops) return n->duration;
        return n->endless() ? std::numeric_limits<float>::infinity() : n->FullDuration();
    }
    explicit operator bool() const { return IsActive(); }

    // The tween itself, for the library's own use (nesting); game code has no need of it.
    const std::weak_ptr<TweenNode>& node() const { return node_; }

  protected:
    TweenControl() = default;
    explicit TweenControl(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}

    std::shared_ptr<TweenNode> Live() const {
        auto n = node_.lock();
        return n && !n->killed ? n : nullptr;
    }

  private:
    Self& self() { return static_cast<Self&>(*this); }

    Self& Set(Callback TweenNode::*slot, Callback callback) {
        if (auto n = Live()) (*n).*slot = std::move(callback);
        return self();
    }
    std::shared_ptr<TweenNode> Reshapable(const char* what) const {
        auto n = Live();
        if (n && (n->nested() || n->running())) {
            log::Warn("tween: {} ignored: the tween has started or is nested", what);
            return nullptr;
        }
        return n;
    }
    std::shared_ptr<TweenNode> Controllable(const char* what) const {
        auto n = Live();
        if (n && n->nested()) {
            log::Warn("tween: {} ignored: a nested tween is controlled through its sequence", what);
            return nullptr;
        }
        return n;
    }

    std::weak_ptr<TweenNode> node_;
};

class TweenHandle : public TweenControl<TweenHandle> {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenNode> node) : TweenControl(std::move(node)) {}
    // Any handle, a sequence's included.
    template <class Other>
    TweenHandle(const TweenControl<Other>& other) : TweenControl(other.node()) {}
};

class SequenceHandle : public TweenControl<SequenceHandle> {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceNode> node)
        : TweenControl(node), sequence_(std::move(node)) {}

    // Appends at the present end of the timeline.
    SequenceHandle& Append(const TweenHandle& tween) {
        return Place(tween, [&](auto& s, auto t) { return s.Append(t); });
    }
    // Places at the same time as the last tween, interval or callback placed.
    SequenceHandle& Join(const TweenHandle& tween) {
        return Place(tween, [&](auto& s, auto t) { return s.Join(t); });
    }
    SequenceHandle& Insert(float at, const TweenHandle& tween) {
        return Place(tween, [&](auto& s, auto t) { return s.Insert(at, t); });
    }
    SequenceHandle& AppendInterval(float seconds) {
        if (auto s = LiveSequence()) s->AppendInterval(seconds);
        return *this;
    }
    SequenceHandle& AppendCallback(Callback callback) {
        if (auto s = LiveSequence()) s->AppendCallback(std::move(callback));
        return *this;
    }
    SequenceHandle& InsertCallback(float at, Callback callback) {
        if (auto s = LiveSequence()) s->InsertCallback(at, std::move(callback));
        return *this;
    }

  private:
    std::shared_ptr<SequenceNode> LiveSequence() const {
        auto s = sequence_.lock();
        return s && !s->killed ? s : nullptr;
    }
    template <class F>
    SequenceHandle& Place(const TweenHandle& tween, F place) {
        auto s = LiveSequence();
        auto t = tween.node().lock();
        if (s && t)
            place(*s, std::move(t));
        else if (s)
            log::Warn("tween: an ended tween cannot join a sequence");
        return *this;
    }

    std::weak_ptr<SequenceNode> sequence_;
};

}  // namespace engine

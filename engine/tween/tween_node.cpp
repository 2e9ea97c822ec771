/*
 * Holds a tween's place in time as a pair: the pass it is in and the seconds into that pass. Step
 * gets the next pair from Advanced, GotoTime works one out from a total time, and Complete takes
 * the last one; each hands it to Goto, which samples the start once, applies the value and fires
 * callbacks. Since a callback may end the tween, Goto stops as soon as Fire returns false.
 */
#include "engine/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float TweenNode::FullDuration() const {
    if (endless()) return std::numeric_limits<float>::max();
    return duration * static_cast<float>(loops);
}

void TweenNode::Nest(SequenceNode& parent) {
    parent_ = &parent;
    // The sequence must have read the delay before this call, as it is lost here.
    delay = 0;
    delayDone_ = true;
    playing = true;
}

bool TweenNode::Fire(const Callback& callback) {
    if (callback) {
        Callback call = callback;
        call();
    }
    return !killed && !TargetLost();
}

void TweenNode::End(bool notify) {
    if (killed) return;
    // Set before the callback, so an onKill that kills the tween again returns at the check above
    // and does not fire twice.
    killed = true;
    playing = false;
    if (notify && onKill) {
        Callback call = onKill;
        call();
    }
    OnEnded(notify);
}

float TweenNode::EasedProgress(int loop, float position) const {
    float progress = duration > 0 ? position / duration : 1.0f;
    // On pass 1 of a 2 second tween, 0.5 s in, progress is 0.75. A yoyo of two passes thus
    // finishes at progress 0.
    if (loopType == LoopType::Yoyo && loop % 2 != 0) progress = 1.0f - progress;
    return Evaluate(ease, progress);
}

std::pair<int, float> TweenNode::Advanced(float dt) const {
    if (duration <= 0) return {endless() ? loop_ : loops - 1, 0.0f};
    double position = static_cast<double>(position_) + dt;
    long long loop = loop_;
    // With duration 2, position 1.5 and dt 3 the sum is 4.5: two passes go by and 0.5 s is left in
    // the new one.
    if (position >= duration) {
        const double passes = std::floor(position / duration);
        loop += static_cast<long long>(passes);
        position -= passes * duration;
        position = std::clamp(position, 0.0, static_cast<double>(duration));
        if (position >= duration) {  // rounding left a whole pass
            position = 0;
            ++loop;
        }
    }
    // A finished tween rests at the end of its last pass, not at the start of one that does not
    // exist.
    if (!endless() && loop >= loops) return {loops - 1, duration};
    loop = std::min<long long>(loop, std::numeric_limits<int>::max());
    return {static_cast<int>(loop), static_cast<float>(position)};
}

void TweenNode::Step(float dt) {
    if (killed || !playing) return;
    if (TargetLost()) {
        Abandon();
        return;
    }
    if (!delayDone_) {
        // With delay 1, 0.9 s waited and dt 0.3, the 0.2 s left over go into the first pass.
        delayElapsed_ += dt;
        if (delayElapsed_ < delay) return;
        // The start value is sampled now, when the delay ends, not when the tween was made.
        dt = delayElapsed_ - delay;
        delayDone_ = true;
    }
    const auto [loop, position] = Advanced(dt);
    Goto(loop, position, true);
}

void TweenNode::Goto(int toLoop, float toPosition, bool callbacks) {
    if (killed) return;
    if (TargetLost()) {
        Abandon();
        return;
    }
    if (!startupDone_) {
        startupDone_ = true;
        Startup();
        if (callbacks && !Fire(onStart)) return;
    }
    const int fromLoop = loop_;
    const float fromPosition = position_;
    loop_ = toLoop;
    position_ = toPosition;
    Apply(fromLoop, fromPosition, toLoop, toPosition, callbacks);
    if (killed) return;
    if (callbacks && !Fire(onUpdate)) return;
    // One call for each pass left behind. The last pass is never left, so its call comes below: a
    // three-pass tween jumped from start to end gets two here and one there.
    for (int l = fromLoop; callbacks && l < toLoop; ++l)
        if (!Fire(onStepComplete)) return;

    const bool atEnd = !endless() && toLoop >= loops - 1 && toPosition >= duration;
    if (!atEnd) {
        complete_ = false;
        return;
    }
    // Resting at the end fires nothing more; moving away clears the flag, so a replay can complete
    // again.
    if (complete_) return;
    complete_ = true;
    if (callbacks && !(Fire(onStepComplete) && Fire(onComplete))) return;
    // A nested tween stays with its sequence, which may play it again.
    if (!nested()) End(true);
}

void TweenNode::GotoTime(float time, bool callbacks) {
    if (duration <= 0) {
        Goto(endless() ? 0 : loops - 1, 0, callbacks);
        return;
    }
    const int passes = endless() ? std::numeric_limits<int>::max() : loops;
    time = std::clamp(time, 0.0f, FullDuration());
    // At the full time the division gives one pass too many: duration 2, 3 loops and time 6 give
    // 3, which is held to pass 2 at position 2.
    const int loop = std::min(static_cast<int>(time / duration), passes - 1);
    const float position = std::clamp(time - static_cast<float>(loop) * duration, 0.0f, duration);
    Goto(loop, position, callbacks);
}

bool TweenNode::Complete(bool withCallbacks) {
    if (killed || endless()) return false;
    // A callback of the completion asking for it again: the completion under way will do.
    if (completing_) return true;
    completing_ = true;
    delayDone_ = true;
    Goto(loops - 1, duration, withCallbacks);
    completing_ = false;
    // Goto returns early when the tween was already at its end, so the ending is made sure of
    // here; on a killed tween End does nothing.
    if (!nested()) End(true);
    return true;
}

void TweenNode::Kill(bool complete) {
    if (killed) return;
    // An endless tween cannot complete, so it falls through and simply ends.
    if (complete && Complete(true)) return;
    End(true);
}

}  // namespace engine

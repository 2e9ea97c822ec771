#include "engine/tween/sequence_node.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

bool SequenceNode::CanTakeContent(const char* what) const {
    if (killed || running() || nested()) {
        log::Warn("tween: {} ignored: the sequence has started, ended or been nested", what);
        return false;
    }
    return true;
}

bool SequenceNode::Insert(float at, std::shared_ptr<TweenNode> tween) {
    if (!CanTakeContent("Insert")) return false;
    if (!tween || tween->killed || tween->running() || tween->nested()) {
        log::Warn("tween: a dead, running or already nested tween cannot join a sequence");
        return false;
    }
    for (const TweenNode* p = this; p; p = p->parent())
        if (p == tween.get()) {
            log::Warn("tween: a sequence cannot contain itself");
            return false;
        }
    if (tween->endless()) {
        log::Warn("tween: endless loops of a nested tween become a single pass");
        tween->loops = 1;
    }
    at = std::max(0.0f, at) + tween->delay;
    tween->Nest(*this);
    lastInsert_ = at;
    const float length = tween->FullDuration();
    duration = std::max(duration, at + length);
    entries_.push_back({at, length, std::move(tween), {}});
    return true;
}

bool SequenceNode::AppendInterval(float seconds) {
    if (!CanTakeContent("AppendInterval")) return false;
    lastInsert_ = duration;
    duration += std::max(0.0f, seconds);
    return true;
}

bool SequenceNode::InsertCallback(float at, Callback callback) {
    if (!CanTakeContent("InsertCallback")) return false;
    at = std::max(0.0f, at);
    lastInsert_ = at;
    duration = std::max(duration, at);
    entries_.push_back({at, 0, nullptr, std::move(callback)});
    return true;
}

float SequenceNode::Timeline(int loop, float position) const {
    if (duration <= 0) return 0;
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 != 0;
    // Linear is the usual case: keep the time exact so that instants on it are met exactly.
    if (ease == Ease::Linear) return backwards ? duration - position : position;
    return std::clamp(EasedProgress(loop, position) * duration, 0.0f, duration);
}

void SequenceNode::Apply(int fromLoop, float fromPosition, int toLoop, float toPosition, bool callbacks) {
    if (toLoop == fromLoop) {
        Walk(Timeline(fromLoop, fromPosition), Timeline(toLoop, toPosition), callbacks);
        return;
    }
    // Passes skipped whole in one step would only replay the same values; a thousand is already absurd.
    constexpr int kMaxPassesPerStep = 1000;
    if (toLoop > fromLoop) {
        if (!Walk(Timeline(fromLoop, fromPosition), Timeline(fromLoop, duration), callbacks)) return;
        for (int l = std::max(fromLoop + 1, toLoop - kMaxPassesPerStep); l <= toLoop; ++l) {
            if (loopType != LoopType::Yoyo) RewindNested();
            if (killed) return;
            const float end = l == toLoop ? toPosition : duration;
            if (!Walk(Timeline(l, 0), Timeline(l, end), callbacks)) return;
        }
        return;
    }
    // Backwards across passes: only when an enclosing yoyo sequence plays this one in reverse.
    if (!Walk(Timeline(fromLoop, fromPosition), Timeline(fromLoop, 0), callbacks)) return;
    for (int l = fromLoop - 1; l >= std::max(toLoop, fromLoop - kMaxPassesPerStep); --l) {
        if (loopType != LoopType::Yoyo) FastForwardNested();
        if (killed) return;
        const float end = l == toLoop ? toPosition : 0;
        if (!Walk(Timeline(l, duration), Timeline(l, end), callbacks)) return;
    }
}

bool SequenceNode::Walk(float from, float to, bool callbacks) {
    const bool inclusiveStart = fresh_;
    fresh_ = false;
    if (from <= to) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (!Visit(entries_[i], from, to, inclusiveStart, callbacks)) return false;
    } else {
        for (std::size_t i = entries_.size(); i-- > 0;)
            if (!Visit(entries_[i], from, to, inclusiveStart, callbacks)) return false;
    }
    return true;
}

bool SequenceNode::Visit(Entry& entry, float from, float to, bool inclusiveStart, bool callbacks) {
    if (!entry.tween) {
        // The walk's own start was the last walk's end, where the instant already fired; a fresh pass is
        // the exception, so that an instant at time 0 fires once per pass.
        const bool crossed =
            from <= to ? (inclusiveStart ? entry.start >= from : entry.start > from) && entry.start <= to
                       : entry.start < from && entry.start >= to;
        if (crossed && callbacks && entry.callback) {
            Callback call = entry.callback;
            call();
        }
        return !killed;
    }
    TweenNode& tween = *entry.tween;
    if (tween.killed) return true;
    const float low = std::min(from, to), high = std::max(from, to);
    if (entry.start > high || entry.start + entry.length < low) return true;
    const float local = std::clamp(to - entry.start, 0.0f, entry.length);
    if (tween.started() && local == entry.shownAt) return true;
    entry.shownAt = local;
    tween.GotoTime(local, callbacks);
    return !killed;
}

void SequenceNode::RewindNested() {
    // Latest first, so that the earliest tween of a property leaves it at its true start.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& entry = entries_[i];
        if (!entry.tween || entry.tween->killed || !entry.tween->started()) continue;
        entry.tween->Rewind();
        entry.shownAt = 0;
        if (killed) return;
    }
    fresh_ = true;
}

void SequenceNode::FastForwardNested() {
    for (Entry& entry : entries_) {
        if (!entry.tween || entry.tween->killed) continue;
        entry.tween->GotoTime(entry.length, false);
        entry.shownAt = entry.length;
        if (killed) return;
    }
}

void SequenceNode::Rewind() {
    if (!started()) return;
    Goto(0, 0, false);
    fresh_ = true;
}

void SequenceNode::OnEnded(bool notify) {
    for (Entry& entry : entries_)
        if (entry.tween && !entry.tween->killed) {
            // A nested tween ends with its sequence; it is told (OnKill) when the sequence was.
            entry.tween->End(notify);
        }
}

}  // namespace engine

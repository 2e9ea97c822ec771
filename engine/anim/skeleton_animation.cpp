/*
 * Plays timed animation entries on numbered tracks and derives one skeleton pose from them on
 * request. SetAnimation and AddAnimation make the entries; Update advances each track's current
 * entry, fires callbacks and moves on to queued entries when their start comes. Changes only raise
 * poseVersion_, and pose() rebuilds the blend when that number has moved since the last build.
 * Callbacks can call back into this object, so UpdateTrack checks after each start and completion
 * callback that its entry is still current.
 */
#include "engine/anim/skeleton_animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

// Entries begun on one track in one frame at most: a queue of zero-length animations must not hang it.
constexpr int kMaxStartsPerFrame = 64;
// Completions reported in one frame at most, for a looping animation far shorter than the frame.
constexpr double kMaxCompletionsPerFrame = 1000;

}  // namespace

float TrackEntry::duration() const {
    return animation_ ? animation_->duration : 0;
}

float TrackEntry::animationTime() const {
    const double d = duration();
    // A waiting entry has negative time and reads as the start. At 5 s into a 2 s animation, a
    // loop gives 1 and a once-played one gives 2.
    const double t = std::max(0.0, time_);
    if (d <= 0) return 0;
    return static_cast<float>(loop_ ? std::fmod(t, d) : std::min(t, d));
}

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // Entries hold plain pointers to animations found in the data, so the tracks must not be
    // carried over to new data.
    tracks_.clear();
    pose_ = SkeletonPose(data_);
    Changed();
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return data_ && data_->FindAnimation(name);
}

// Makes an entry that is on no track. Refused requests return one with a null animation, so
// callers can set callbacks on the result without a null check.
TrackEntryPtr SkeletonAnimation::Detached(std::string_view name, const SkeletonAnimationData* animation,
                                          bool loop) const {
    auto entry = std::make_shared<TrackEntry>();
    entry->name_ = std::string(name);
    entry->animation_ = animation;
    entry->loop_ = loop;
    return entry;
}

bool SkeletonAnimation::ValidTrack(int track, std::string_view action) const {
    if (track >= 0 && track < kMaxTracks) return true;
    log::Warn("Skeleton '{}': {} on track {}: tracks go from 0 to {}", data_ ? data_->name : "", action,
              track, kMaxTracks - 1);
    return false;
}

SkeletonAnimation::Track& SkeletonAnimation::EnsureTrack(int track) {
    // Growing the vector moves its elements, so a Track& must not be kept across a callback, which
    // may add a track.
    if (tracks_.size() <= static_cast<std::size_t>(track))
        tracks_.resize(static_cast<std::size_t>(track) + 1);
    return tracks_[static_cast<std::size_t>(track)];
}

bool SkeletonAnimation::IsCurrent(std::size_t track, const TrackEntryPtr& entry) const {
    return track < tracks_.size() && tracks_[track].current == entry;
}

TrackEntryPtr SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (!animation) {
        log::Warn("Skeleton '{}': SetAnimation: there is no animation '{}'", data_ ? data_->name : "", name);
        return Detached(name, nullptr, loop);
    }
    if (!ValidTrack(track, "SetAnimation")) return Detached(name, nullptr, loop);
    TrackEntryPtr entry = Detached(name, animation, loop);
    entry->track_ = track;
    // The queue is emptied before Begin because Begin runs the old entry's onEnd, and what that
    // callback queues has to survive.
    EnsureTrack(track).queue.clear();
    Begin(static_cast<std::size_t>(track), entry);
    return entry;
}

TrackEntryPtr SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (!animation) {
        log::Warn("Skeleton '{}': AddAnimation: there is no animation '{}'", data_ ? data_->name : "", name);
        return Detached(name, nullptr, loop);
    }
    if (!ValidTrack(track, "AddAnimation")) return Detached(name, nullptr, loop);
    if (!std::isfinite(delay)) {
        log::Warn("Skeleton '{}': AddAnimation '{}': the delay is not a number; 0 is used", data_->name,
                  name);
        delay = 0;
    }
    TrackEntryPtr entry = Detached(name, animation, loop);
    entry->track_ = track;
    Track& t = EnsureTrack(track);
    const TrackEntryPtr last = !t.queue.empty() ? t.queue.back() : t.current;
    if (!last) {
        // On an empty track the entry becomes current at once and waits with negative time: a
        // delay of 2 starts it at -2, and it begins on reaching 0.
        entry->time_ = -std::max(0.0f, delay);
        Begin(static_cast<std::size_t>(track), entry);
        return entry;
    }
    double start = delay;
    if (delay <= 0) {
        const double d = last->duration();
        const double played = std::max(0.0, last->time_);
        double end = d;
        if (d <= 0)
            end = 0;
        else if (last->loop_)
            end = d * (1 + std::floor(played / d));
        start = end + delay;
    }
    // A start the previous animation has already passed means "now".
    const double earliest = last == t.current ? std::max(0.0, last->time_) : 0.0;
    // If the current entry has played 5 s, a requested start of 3 becomes 5. Behind an entry still
    // in the queue the floor is 0, as that one has not begun.
    entry->delay_ = std::max(start, earliest);
    t.queue.push_back(entry);
    return entry;
}

TrackEntryPtr SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(track)].current;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<std::size_t>(track)];
    t.queue.clear();
    // The track is emptied before onEnd fires, so an animation set from that callback stays in
    // place.
    const TrackEntryPtr previous = std::move(t.current);
    t.current.reset();
    Changed();
    if (previous) FireEnd(previous);
}

void SkeletonAnimation::ClearTracks() {
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        ClearTrack(static_cast<int>(i));
}

void SkeletonAnimation::Begin(std::size_t track, const TrackEntryPtr& next) {
    const TrackEntryPtr previous = tracks_[track].current;
    next->mixingFrom_.reset();
    next->mixTime_ = 0;
    next->mixDuration_ = 0;
    if (previous) {
        // Only one fade at a time: an older one still under way is dropped.
        previous->mixingFrom_.reset();
        const float mix =
            previous->animation_ && previous->time_ >= 0 ? data_->Mix(previous->name_, next->name_) : 0;
        // An entry replaced while still waiting, or a pair without a mix time, has nothing to fade
        // from, so the new one shows at full weight immediately.
        if (mix > 0) {
            next->mixingFrom_ = previous;
            next->mixDuration_ = mix;
        }
    }
    // The new entry is in place before the old one's onEnd runs; that callback may replace it in
    // turn, so callers must not assume that `next` is still current afterwards.
    tracks_[track].current = next;
    Changed();
    if (previous) FireEnd(previous);
}

void SkeletonAnimation::FireStart(const TrackEntryPtr& entry) {
    const TrackEntryPtr keep = entry;  // alive through callbacks that replace it
    keep->startPending_ = false;
    // The function is copied before the call, so a callback that reassigns its own slot does not
    // destroy the function being run.
    if (auto fn = keep->onStart) fn(*keep);
    if (auto fn = onStart) fn(*keep);
}

void SkeletonAnimation::FireComplete(const TrackEntryPtr& entry) {
    const TrackEntryPtr keep = entry;
    if (auto fn = keep->onComplete) fn(*keep);
    if (auto fn = onComplete) fn(*keep);
}

void SkeletonAnimation::FireEnd(const TrackEntryPtr& entry) {
    const TrackEntryPtr keep = entry;
    // An entry replaced before its first Update gets onEnd without ever having had onStart.
    keep->startPending_ = false;
    if (auto fn = keep->onEnd) fn(*keep);
    if (auto fn = onEnd) fn(*keep);
}

void SkeletonAnimation::Update(float seconds) {
    if (!data_ || !std::isfinite(seconds) || seconds < 0) return;
    // A negative timeScale counts as 0, so time never runs backwards.
    const double dt = static_cast<double>(seconds) * std::max(0.0f, timeScale);
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        UpdateTrack(i, dt);
}

void SkeletonAnimation::UpdateTrack(std::size_t track, double seconds) {
    TrackEntryPtr entry = tracks_[track].current;
    if (!entry) return;
    auto advanceFade = [](TrackEntry& e, double by) {
        if (!e.mixingFrom_) return;
        // The faded-out entry is no longer current on the track, so its clock moves only here.
        e.mixingFrom_->time_ += by;
        e.mixTime_ += static_cast<float>(by);
        if (e.mixTime_ >= e.mixDuration_) e.mixingFrom_.reset();
    };
    advanceFade(*entry, seconds);
    double remaining = seconds;
    for (int starts = 0; starts < kMaxStartsPerFrame; ++starts) {
        // Covers entries set at once, which start before any time is added; the second check below
        // catches a delayed one that crosses 0 within this step, such as from -0.1 to 0.15.
        if (entry->startPending_ && entry->time_ >= 0) {
            FireStart(entry);
            if (!IsCurrent(track, entry)) return;
        }
        const TrackEntryPtr next = tracks_[track].queue.empty() ? nullptr : tracks_[track].queue.front();
        const double from = entry->time_, to = from + remaining;
        const double switchAt = next ? next->delay_ : std::numeric_limits<double>::infinity();
        // Stops at the switch point so that the next entry gets the exact remainder: from 1.9 with
        // a 0.25 s frame and a switch at 2, the old entry ends at 2 and the next one plays 0.15 s.
        const double end = std::min(to, switchAt);
        entry->time_ = end;
        Changed();
        if (entry->startPending_ && end >= 0) {
            FireStart(entry);
            if (!IsCurrent(track, entry)) return;
        }

        const double d = entry->duration();
        double completions = 0;
        if (entry->loop_ && d > 0) {
            // Counts the loop ends crossed in this step: a 0.5 s loop going from 0.4 to 1.6 gives
            // 3 - 0 = 3.
            completions = std::floor(end / d) - std::floor(std::max(0.0, from) / d);
            completions = std::clamp(completions, 0.0, kMaxCompletionsPerFrame);
        } else if (!entry->completed_ && end >= 0 && end >= d) {
            entry->completed_ = true;
            completions = 1;
        }
        for (double i = 0; i < completions; i += 1) {
            FireComplete(entry);
            if (!IsCurrent(track, entry)) return;
        }

        if (!next || to < switchAt) return;
        Track& t = tracks_[track];
        // Set before the queue check, so that a repeated pass resumes from `end` with only the
        // unspent time.
        remaining = to - end;
        // A callback may have rearranged the queue: start over with what is first now.
        if (t.queue.empty() || t.queue.front() != next) continue;
        t.queue.erase(t.queue.begin());
        next->time_ = 0;
        Begin(track, next);
        if (!IsCurrent(track, next)) return;
        // The fade was advanced above for the old entry only; the new one's covers just the time
        // since the switch.
        advanceFade(*next, remaining);
        entry = next;
    }
}

const SkeletonPose& SkeletonAnimation::pose() {
    // The versions start at 1 and 0, so the first call always builds.
    if (posedVersion_ == poseVersion_) return pose_;
    posedVersion_ = poseVersion_;
    // Each build starts from the setup pose, so nothing from the previous one lingers; tracks are
    // then applied from lowest to highest, letting the higher ones override.
    pose_.SetToSetupPose();
    for (const Track& t : tracks_) {
        const TrackEntry* e = t.current.get();
        if (!e || !e->animation_ || e->time_ < 0) continue;
        const TrackEntry* from = e->mixingFrom_.get();
        if (from && from->animation_ && e->mixDuration_ > 0) {
            // 0.1 s into a 0.4 s fade, the old animation is applied with weight 0.75 and then the
            // new one with 0.25.
            const float m = Clamp01(e->mixTime_ / e->mixDuration_);
            pose_.Apply(*from->animation_, from->animationTime(), 1 - m);
            pose_.Apply(*e->animation_, e->animationTime(), m);
        } else {
            pose_.Apply(*e->animation_, e->animationTime(), 1);
        }
    }
    pose_.UpdateWorld();
    return pose_;
}

}  // namespace engine

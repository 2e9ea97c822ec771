#pragma once
// The animation state of one skeleton figure: tracks that each play one animation at a time, a queue per
// track, crossfades, and the resulting pose. Owned by a SkeletonRenderer (world) or SkeletonGraphic (UI).
//
// Tracks: track 0 is the base; a higher track's animation replaces (or, while it fades in, blends over)
// the values of what it keys, and leaves everything else to the tracks below.
//
// SetAnimation(track, name, loop) replaces the track's animation at once and drops everything queued on
// it (dropped entries get no callbacks). AddAnimation(track, name, loop, delay) queues an animation after
// the last one on the track; when it starts is measured on the animation before it:
//   delay > 0   `delay` seconds after the previous animation STARTS (a 3 s animation followed by one with
//               delay 2: the second starts 2 s in);
//   delay == 0  when the previous animation ENDS (its duration; for a looping one, the end of the loop
//               playing when it was queued): "standby" queued after "into" with delay 0 follows "into";
//   delay < 0   that many seconds BEFORE the previous animation ends.
// A start already passed when queueing (the previous animation ran beyond it) is taken as "now". On an
// empty track the queued animation starts `delay` seconds from now (0 or less: at once). A started
// animation's time carries the rest of the frame, so the timing is exact however long the frames.
//
// A once-played animation holds its last pose until something replaces it. Crossfades: when an animation
// replaces another and the skeleton data gives that pair a mix time, the new one fades in over it while
// the old one keeps playing underneath (no callbacks come from it any more).
//
// Callbacks (per entry, then the state's own for every entry): onStart when an entry begins (for one set
// at once, on the next Update, so callbacks set on the returned entry are in place), onComplete when a
// once animation reaches its end and at the end of every loop of a looping one, onEnd when the entry
// stops being played (replaced, cleared, or followed by the queued one). Any call, SetAnimation included,
// is safe from inside a callback; a track changed by its own callback does not carry on with the frame.
//
// A name the data does not have is logged and changes nothing; the entry returned for it is never played.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_pose.h"

namespace engine {

class TrackEntry {
  public:
    const std::string& animationName() const { return name_; }
    bool loop() const { return loop_; }
    int trackIndex() const { return track_; }
    float duration() const;
    // Seconds played since it started (negative while it waits to start on an empty track).
    double trackTime() const { return time_; }
    // Where in the animation it is: the track time wrapped for a loop, held at the end for a once.
    float animationTime() const;
    // When it starts: seconds after the start of the entry before it (resolved from AddAnimation's rule).
    double delay() const { return delay_; }
    // False for the entry a missing name gives.
    bool playable() const { return animation_ != nullptr; }

    std::function<void(TrackEntry&)> onStart;
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&)> onEnd;

  private:
    friend class SkeletonAnimation;

    const SkeletonAnimationData* animation_ = nullptr;
    std::string name_;
    bool loop_ = false;
    int track_ = 0;
    double time_ = 0;
    double delay_ = 0;
    float mixDuration_ = 0;
    float mixTime_ = 0;
    std::shared_ptr<TrackEntry> mixingFrom_;
    bool startPending_ = true;
    bool completed_ = false;  // a once animation reported its end
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class SkeletonAnimation {
  public:
    // Tracks beyond this are refused (and logged).
    static constexpr int kMaxTracks = 16;

    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data) { SetData(std::move(data)); }

    // Drops every track (no callbacks) and puts the figure in its setup pose.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
    bool HasAnimation(std::string_view name) const;

    // Never null; see the header comment for the rules.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
    // The entry playing on the track, or nullptr.
    TrackEntryPtr GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Playback speed of every track (2: twice as fast, 0: paused).
    float timeScale = 1;
    // Multiplies every part's colour (alpha fades the whole figure).
    Color color = Color::White();

    std::function<void(TrackEntry&)> onStart;
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&)> onEnd;

    // Advances every track by `seconds` of game time (before timeScale).
    void Update(float seconds);
    // The pose for the present time (worked out when first asked after a change).
    const SkeletonPose& pose();
    // Grows whenever the pose may have changed, so that meshes know when to rebuild.
    unsigned poseVersion() const { return poseVersion_; }

  private:
    struct Track {
        TrackEntryPtr current;
        std::vector<TrackEntryPtr> queue;
    };

    TrackEntryPtr Detached(std::string_view name, const SkeletonAnimationData* animation, bool loop) const;
    bool ValidTrack(int track, std::string_view action) const;
    Track& EnsureTrack(int track);
    void UpdateTrack(std::size_t track, double seconds);
    // Makes `next` the track's current entry, fading from the entry it replaces.
    void Begin(std::size_t track, const TrackEntryPtr& next);
    void FireStart(const TrackEntryPtr& entry);
    void FireComplete(const TrackEntryPtr& entry);
    void FireEnd(const TrackEntryPtr& entry);
    bool IsCurrent(std::size_t track, const TrackEntryPtr& entry) const;
    void Changed() { ++poseVersion_; }

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    SkeletonPose pose_;
    unsigned poseVersion_ = 1;
    unsigned posedVersion_ = 0;
};

}  // namespace engine

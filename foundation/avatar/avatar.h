#pragma once
// The mascot: a panda who sits on the game screen and reacts to play. It owns nothing but the figure's
// animation state: every reaction sets one named animation on track 0, which cuts short whatever ran
// and drops its pending return, and most then queue the way back to a resting animation, timed from
// the start of the reaction.
//
// The scene switch hides it when the level scene is entered (DoInit) and brings it in when the game has
// faded in (DoShowUp); the card modes call the rest.
#include <string_view>

#include "engine/core/lifetime.h"
#include "foundation/core/mono_singleton.h"

namespace engine {
class SkeletonGraphic;
}

class Avatar : public MonoSingleton<Avatar> {
  public:
    // The figure, drawn as UI on the game screen; set by the scene builder.
    engine::Handle<engine::SkeletonGraphic> sg;

    // The hidden starting pose, held until the next reaction.
    void DoInit();
    // Comes into view, then rests.
    void DoShowUp();
    void DoIdle();
    // Each of these loops with isLoop, else plays once and returns to "idle".
    void DoFear1(bool isLoop);
    void DoFear2(bool isLoop);
    void DoPoor(bool isLoop);
    void DoRateUs(bool isLoop);
    void DoSad2(bool isLoop);
    void DoSmile1(bool isLoop);
    void DoSmile2(bool isLoop);
    void DoSmile3(bool isLoop);
    void DoSleep(bool isLoop);
    // Played once, it ends hidden again ("init") rather than resting.
    void DoGiveUp(bool isLoop);
    void DoNotMatch();
    void DoPointDown();
    // Ends in the crying loop "sad1_2".
    void DoSad1();
    // The win: always once, then the happy loop "smile1"; isLoop is not used.
    void DoSmile4(bool isLoop);

  private:
    // Sets `name` on track 0; with a `next` name, queues it `delay` seconds after `name` began.
    void Play(std::string_view name, bool loop, std::string_view next = {}, bool nextLoop = true,
              float delay = 0);
    void PlayOrLoop(std::string_view name, bool isLoop, float idleDelay);
};

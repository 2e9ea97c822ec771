/*
 * Turns each reaction into animation calls on the figure's track 0. The public methods only choose
 * names and times; they all end in Play, directly or through PlayOrLoop, and keep no state of
 * their own between calls.
 */
#include "foundation/avatar/avatar.h"

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/log.h"

void Avatar::Play(std::string_view name, bool loop, std::string_view next, bool nextLoop, float delay) {
    engine::SkeletonGraphic* figure = sg.Get();
    // With no figure the reaction is logged and dropped, so callers need no check of their own.
    if (!figure) {
        engine::log::Error("Avatar: there is no figure to play \"{}\" on", name);
        return;
    }
    engine::SkeletonAnimation& state = figure->animation();
    state.SetAnimation(0, name, loop);
    // An empty `next` queues nothing, so a looping animation runs until another reaction replaces
    // it.
    if (!next.empty()) state.AddAnimation(0, next, nextLoop, delay);
}

// The delay matters only for the single play: DoSad2(false) starts "sad2" and queues "idle" at 4
// seconds, while DoSad2(true) queues nothing.
void Avatar::PlayOrLoop(std::string_view name, bool isLoop, float idleDelay) {
    if (isLoop)
        Play(name, true);
    else
        Play(name, false, "idle", true, idleDelay);
}

void Avatar::DoInit() {
    Play("init", false);
}
void Avatar::DoShowUp() {
    Play("show_up", false, "idle", true, 2.233f);
}
void Avatar::DoIdle() {
    Play("idle", true);
}
void Avatar::DoFear1(bool isLoop) {
    PlayOrLoop("fear1", isLoop, 5);
}
void Avatar::DoFear2(bool isLoop) {
    PlayOrLoop("fear2", isLoop, 5);
}
void Avatar::DoPoor(bool isLoop) {
    PlayOrLoop("poor", isLoop, 4);
}
void Avatar::DoRateUs(bool isLoop) {
    PlayOrLoop("rate_us", isLoop, 2);
}
void Avatar::DoSad2(bool isLoop) {
    PlayOrLoop("sad2", isLoop, 4);
}
void Avatar::DoSmile1(bool isLoop) {
    PlayOrLoop("smile1", isLoop, 2);
}
void Avatar::DoSmile2(bool isLoop) {
    PlayOrLoop("smile2", isLoop, 2);
}
void Avatar::DoSmile3(bool isLoop) {
    PlayOrLoop("smile3", isLoop, 2);
}
void Avatar::DoSleep(bool isLoop) {
    PlayOrLoop("sleepy", isLoop, 2);
}

// Written out because PlayOrLoop would end the single play in "idle".
void Avatar::DoGiveUp(bool isLoop) {
    if (isLoop)
        Play("give_up", true);
    else
        Play("give_up", false, "init", false, 1.667f);
}

void Avatar::DoNotMatch() {
    Play("not_match", false, "idle", true, 2);
}
void Avatar::DoPointDown() {
    Play("point_down", false, "idle", true, 2.7f);
}
void Avatar::DoSad1() {
    Play("sad1_1", false, "sad1_2", true, 3.333f);
}
void Avatar::DoSmile4(bool /*isLoop*/) {
    Play("smile4", false, "smile1", true, 2);
}

#include "engine/time/routine_runner.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace engine {
namespace {
// A routine that starts a fresh copy of itself before its first wait would recurse for ever.
constexpr int kMaxStartDepth = 64;
}  // namespace

RoutineRunner::~RoutineRunner() {
    Clear();
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner.gameObject().activeInHierarchy()) {
        log::Error("routine not started: object \"{}\" is inactive", owner.gameObject().name());
        return {};
    }
    if (startDepth_ >= kMaxStartDepth) {
        log::Error("routine not started on \"{}\": routines restart each other without waiting",
                   owner.gameObject().name());
        return {};
    }
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->owner = &owner;
    e->root = routine.Release();
    e->state = std::make_shared<RoutineState>();
    e->root.promise().state = e->state;
    e->state->resumePoint = e->root;
    Entry& ref = *e;
    entries_.push_back(std::move(e));
    ++owner.routineCount_;
    RoutineId id{ref.id};
    ++startDepth_;
    ++busy_;
    Resume(ref);
    --busy_;
    --startDepth_;
    Sweep();
    return id;
}

void RoutineRunner::Resume(Entry& e) {
    if (e.Over()) return;
    e.state->wait = RoutineState::Wait::None;
    e.state->until = nullptr;
    auto point = e.state->resumePoint;
    e.running = true;
    point.resume();
    e.running = false;
    if (e.Over()) sweep_ = true;
}

void RoutineRunner::Cancel(Entry& e) {
    e.cancelled = true;
    sweep_ = true;
}

void RoutineRunner::Stop(RoutineId id) {
    if (!id) return;
    for (auto& e : entries_)
        if (e->id == id.value) Cancel(*e);
    Sweep();
}

void RoutineRunner::StopAll(const Component& owner) {
    if (owner.routineCount_ == 0) return;
    for (auto& e : entries_)
        if (e->owner.Get() == &owner) Cancel(*e);
    Sweep();
}

void RoutineRunner::StopAllOn(const GameObject& object) {
    // Most objects run no routine: look at the list only when one of its components does.
    bool any = false;
    for (const auto& c : object.components())
        any = any || c->routineCount_ > 0;
    if (!any) return;
    for (auto& e : entries_)
        if (Component* c = e->owner.Get(); c && &c->gameObject() == &object) Cancel(*e);
    Sweep();
}

void RoutineRunner::Clear() {
    for (auto& e : entries_)
        Cancel(*e);
    Sweep();
}

bool RoutineRunner::Due(const Entry& e, bool endOfFrame) const {
    using W = RoutineState::Wait;
    const auto& s = *e.state;
    if (endOfFrame) return s.wait == W::EndOfFrame;
    switch (s.wait) {
        case W::Seconds:
            return Time::frameCount() > s.waitFrame && Time::Reached(s.resumeAt);
        case W::NextFrame:
            return Time::frameCount() > s.waitFrame;
        case W::Until:
            return Time::frameCount() > s.waitFrame && s.until && s.until();
        default:
            return false;
    }
}

void RoutineRunner::ResumePass(bool endOfFrame) {
    // Routines started during this pass already ran their first step; they wait for a later pass.
    const std::size_t n = entries_.size();
    ++busy_;
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.Over())
            sweep_ = true;
        else if (!e.running && Due(e, endOfFrame))
            Resume(e);
    }
    --busy_;
    Sweep();
}

void RoutineRunner::ResumeDue() {
    ResumePass(false);
}
void RoutineRunner::ResumeEndOfFrame() {
    ResumePass(true);
}

void RoutineRunner::Sweep() {
    // Nothing leaves the list while a pass or a start is under way. Ended entries are moved out first and
    // their frames freed afterwards: a frame's locals may, as they go, start or stop routines.
    if (busy_ > 0) return;
    ++busy_;
    while (sweep_) {
        sweep_ = false;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i]->Over())
                ended_.push_back(std::move(entries_[i]));
            else if (kept++ != i)
                entries_[kept - 1] = std::move(entries_[i]);
        }
        entries_.resize(kept);
        for (auto& e : ended_) {
            if (Component* c = e->owner.Get()) --c->routineCount_;
            if (e->root) e->root.destroy();
        }
        ended_.clear();
    }
    --busy_;
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->Over(); }));
}

}  // namespace engine

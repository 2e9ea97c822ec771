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
    for (auto& e : entries_)
        if (e->root) e->root.destroy();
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
    e->object = &owner.gameObject();
    e->root = routine.Release();
    e->state = std::make_shared<RoutineState>();
    e->root.promise().state = e->state;
    e->state->resumePoint = e->root;
    Entry& ref = *e;
    entries_.push_back(std::move(e));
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
    if (e.cancelled || e.state->finished) return;
    e.state->wait = RoutineState::Wait::None;
    e.state->until = nullptr;
    auto point = e.state->resumePoint;
    e.running = true;
    point.resume();
    e.running = false;
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e->id == id.value) e->cancelled = true;
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e->owner.Get() == &owner || e->owner.Get() == nullptr) e->cancelled = true;
}

void RoutineRunner::StopAllOn(const GameObject& object) {
    for (auto& e : entries_)
        if (e->object == &object) e->cancelled = true;
}

bool RoutineRunner::Due(const Entry& e, bool endOfFrame) const {
    if (e.cancelled || e.state->finished || e.running) return false;
    if (!e.owner) return false;
    using W = RoutineState::Wait;
    const auto& s = *e.state;
    if (endOfFrame) return s.wait == W::EndOfFrame;
    switch (s.wait) {
        case W::Seconds: return Time::frameCount() > s.waitFrame && Time::time() >= s.resumeAt - 1e-9;
        case W::NextFrame: return Time::frameCount() > s.waitFrame;
        case W::Until: return Time::frameCount() > s.waitFrame && s.until && s.until();
        default: return false;
    }
}

void RoutineRunner::ResumeDue() {
    // Routines started during this pass already ran their first step; they wait for the next frame.
    const std::size_t n = entries_.size();
    ++busy_;
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (Due(e, false)) Resume(e);
    }
    --busy_;
    Sweep();
}

void RoutineRunner::ResumeEndOfFrame() {
    const std::size_t n = entries_.size();
    ++busy_;
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (Due(e, true)) Resume(e);
    }
    --busy_;
    Sweep();
}

void RoutineRunner::Sweep() {
    // Entries are only removed when no pass over them is under way.
    if (busy_ > 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
        if (e->running) return false;
        bool gone = e->cancelled || e->state->finished || !e->owner;
        if (gone && e->root) {
            e->root.destroy();
            e->root = nullptr;
        }
        return gone;
    });
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
        return !e->cancelled && !e->state->finished && e->owner;
    }));
}

}  // namespace engine

#pragma once
// Runs the routines of one scene: resumes each when what it waits for has come, and ends it for good
// when its component's object is deactivated or destroyed.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/time/routine.h"

namespace engine {

class RoutineRunner {
  public:
    RoutineRunner() = default;
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineId Start(Component& owner, Routine routine);
    // Stopping ends a routine for good; its frame is freed at once unless a routine is running, else as
    // soon as none is.
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    void StopAllOn(const GameObject& object);
    // Ends every routine and frees its frame (the scene's teardown).
    void Clear();

    // Resumes every routine whose wait is over (seconds, next frame, a condition).
    void ResumeDue();
    // Resumes the routines waiting for the end of the frame.
    void ResumeEndOfFrame();

    std::size_t Count() const;

  private:
    struct Entry {
        unsigned long long id = 0;
        Handle<Component> owner;
        Routine::Handle root;
        std::shared_ptr<RoutineState> state;
        bool running = false;
        bool cancelled = false;
        bool Over() const { return cancelled || state->finished || !owner; }
    };
    void Resume(Entry& e);
    void ResumePass(bool endOfFrame);
    void Cancel(Entry& e);
    void Sweep();
    bool Due(const Entry& e, bool endOfFrame) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> ended_;  // kept between sweeps so that a frame allocates nothing
    unsigned long long nextId_ = 1;
    int startDepth_ = 0;
    int busy_ = 0;        // passes, starts and sweeps under way: the entry list must not shrink
    bool sweep_ = false;  // some entry is over and waits to be removed
};

}  // namespace engine

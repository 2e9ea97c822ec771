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
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    void StopAllOn(const GameObject& object);

    // Resumes every routine whose wait is over (seconds, next frame, a condition).
    void ResumeDue();
    // Resumes the routines waiting for the end of the frame.
    void ResumeEndOfFrame();

    std::size_t Count() const;

private:
    struct Entry {
        unsigned long long id = 0;
        Handle<Component> owner;
        const GameObject* object = nullptr;
        Routine::Handle root;
        std::shared_ptr<RoutineState> state;
        bool running = false;
        bool cancelled = false;
    };
    void Resume(Entry& e);
    void Sweep();
    bool Due(const Entry& e, bool endOfFrame) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    unsigned long long nextId_ = 1;
    int startDepth_ = 0;
    int busy_ = 0;
};

}  // namespace engine

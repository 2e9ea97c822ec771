/*
 * Runs an AnimatorController as a frame-driven state machine and writes the current clip's pose to
 * the object. Restart, Play and Take all go through Enter, which resets the clip clock, binds the
 * clip's tracks and writes the first pose. Advance then moves the clock: it takes a transition
 * that is ready, or plays up to the nearest exit moment, firing the events passed, and repeats
 * until the frame's time is used. Parameter values sit in values_ under the controller's parameter
 * indices, so the two must be replaced together. Event handlers may change state or destroy the
 * animator, so the code that calls them checks before touching members again.
 */
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/animation_event_receiver.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Transitions taken in one frame at most: states that lead into each other without waiting (an exit
// time of 0 both ways) must not hang the frame.
constexpr int kMaxHopsPerFrame = 32;
// Events fired in one frame at most, for a looping clip far shorter than the frame.
constexpr int kMaxEventsPerFrame = 1000;

// Gives currentStateName() something that outlives the call, since it returns a reference.
const std::string& EmptyName() {
    static const std::string empty;
    return empty;
}

}  // namespace

// The scene's callback captures this, so it must be gone before the object is.
Animator::~Animator() {
    if (systemId_ != 0) scene().RemoveSystem(systemId_);
}

// The old state index, bound tracks and values mean nothing in another controller, so they are
// cleared first. ResetParameters must follow the assignment because it reads the new controller's
// parameter list.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_ = -1;
    bound_.clear();
    ResetParameters();
    // Before its OnEnable (a builder still adding the children it animates) it waits to start.
    if (running_)
        Restart();
    else
        restartOnEnable_ = true;
}

void Animator::OnEnable() {
    running_ = true;
    // A systemId_ of 0 means not registered, which keeps a second OnEnable from advancing the clip
    // twice a frame.
    if (systemId_ == 0)
        systemId_ = scene().AddSystem(FramePhase::PostUpdate, [this](float) { Advance(Time::deltaTime()); });
    // A state_ below 0 means no state was entered yet, for example because the controller was
    // missing.
    if (restartOnEnable_ || state_ < 0) Restart();
}

// Clearing running_ also tells a FireEvents call further up the stack to stop, when a handler
// caused the disabling.
void Animator::OnDisable() {
    running_ = false;
    if (systemId_ != 0) scene().RemoveSystem(systemId_);
    systemId_ = 0;
    // Only a deactivated object starts over; a disabled animator is just frozen.
    if (!gameObject().activeInHierarchy()) {
        restartOnEnable_ = true;
        // Values are reset here and not in Restart, so those set while the object is inactive
        // survive until the start.
        ResetParameters();
    }
}

// Leaves state_ as it was when there is no controller or no default state. Parameters are not
// touched.
void Animator::Restart() {
    restartOnEnable_ = false;
    if (!controller_ || controller_->defaultState() < 0) return;
    Enter(controller_->defaultState(), 0);
}

// Keeps one value per parameter in the controller's order, so a parameter index is also an index
// into values_. Triggers start unset whatever their default says.
void Animator::ResetParameters() {
    values_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters())
        values_.push_back(p.type == ParameterType::Trigger ? 0 : p.defaultValue);
}

// Null both when no state is playing and when the state is an empty one. The controller keeps
// ownership.
const AnimationClip* Animator::clip() const {
    if (!controller_ || state_ < 0) return nullptr;
    return controller_->states()[static_cast<std::size_t>(state_)].clip.get();
}

float Animator::stateSpeed() const {
    if (!controller_ || state_ < 0) return 0;
    return controller_->states()[static_cast<std::size_t>(state_)].speed;
}

// Shared lookup of the setters and getters: returns an index valid in values_, or logs with
// `action` as the caller's name and returns -1. A wrong type is refused, so SetBool cannot write
// to an int.
int Animator::Parameter(std::string_view name, ParameterType type, std::string_view action) const {
    if (!controller_) {
        log::Warn("Animator on '{}': {} '{}' without a controller", gameObject().name(), action, name);
        return -1;
    }
    const int index = controller_->ParameterIndex(name);
    if (index < 0) {
        log::Warn("Animator on '{}': {} '{}': there is no such parameter", gameObject().name(), action, name);
        return -1;
    }
    if (controller_->parameters()[static_cast<std::size_t>(index)].type != type) {
        log::Warn("Animator on '{}': {} '{}': the parameter is of another type", gameObject().name(), action,
                  name);
        return -1;
    }
    return index;
}

// The value stays 1 until a transition with this trigger condition is taken, ResetTrigger is
// called or the parameters are reset. Setting it twice before that counts as once.
void Animator::SetTrigger(std::string_view name) {
    if (const int i = Parameter(name, ParameterType::Trigger, "SetTrigger"); i >= 0) values_[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Parameter(name, ParameterType::Trigger, "ResetTrigger"); i >= 0) values_[i] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Parameter(name, ParameterType::Bool, "SetBool"); i >= 0) values_[i] = value ? 1 : 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Parameter(name, ParameterType::Int, "SetInteger"); i >= 0) values_[i] = value;
}

// An unknown name or wrong type reads as false, after the warning.
bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Bool, "GetBool");
    return i >= 0 && values_[i] != 0;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Int, "GetInteger");
    return i >= 0 ? values_[i] : 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Trigger, "IsTriggerSet");
    return i >= 0 && values_[i] != 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = controller_ ? controller_->StateIndex(state) : -1;
    if (index < 0) {
        log::Warn("Animator on '{}': Play '{}': there is no such state", gameObject().name(), state);
        return;
    }
    const AnimationClip* c = controller_->states()[static_cast<std::size_t>(index)].clip.get();
    const float length = c ? c->length : 0;
    // With a 0.3 s clip, 0.5 enters at 0.15 s: an event exactly there still fires, earlier ones
    // are skipped. Negative or non-finite input starts at 0, and so does a state without a clip.
    Enter(index, std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) * length : 0);
    restartOnEnable_ = false;  // asked for by name: it wins over starting in the default state
}

// The index check keeps "" from matching while no state is playing.
bool Animator::IsInState(std::string_view name) const {
    return state_ >= 0 && currentStateName() == name;
}

const std::string& Animator::currentStateName() const {
    if (!controller_ || state_ < 0) return EmptyName();
    return controller_->states()[static_cast<std::size_t>(state_)].name;
}

float Animator::normalizedTime() const {
    const AnimationClip* c = clip();
    if (!c || c->length <= 0) return 1;
    // The clock is not clamped for a clip that plays once: 0.6 s into a state with a 0.3 s clip
    // reads 2.
    return static_cast<float>(stateTime_ / c->length);
}

void Animator::On(std::string method, std::function<void()> handler) {
    handlers_.push_back({std::move(method), std::move(handler)});
}

// Removes all handlers of that method. One removed while its event is being delivered may still
// run, since FireEvent works on a copy.
void Animator::Off(std::string_view method) {
    std::erase_if(handlers_, [&](const Handler& h) { return h.method == method; });
}

// Entering the state already playing starts it afresh. The -1 can't equal a clip time, which is 0
// or more, so the first pose is written; binding must come before that write.
void Animator::Enter(int state, double clipTime) {
    state_ = state;
    stateTime_ = clipTime;
    freshState_ = true;
    appliedTime_ = -1;
    ++generation_;
    const AnimationClip* c = clip();
    bound_ = c ? BindClip(*c, gameObject()) : std::vector<BoundTrack>{};
    ApplyPose(clipTime);
}

void Animator::ApplyPose(double clipTime) {
    const AnimationClip* c = clip();
    if (!c || c->tracks.empty()) return;
    double at = clipTime;
    // At 0.7 s a looping 0.3 s clip shows 0.1 s and a clip that plays once shows 0.3 s. A loop of
    // length 0 takes the other branch, as fmod by zero gives NaN.
    if (c->loop && c->length > 0)
        at = std::fmod(clipTime, static_cast<double>(c->length));
    else
        at = std::min(clipTime, static_cast<double>(c->length));
    if (at == appliedTime_) return;
    appliedTime_ = at;
    RebindMissing(bound_, gameObject());
    for (BoundTrack& b : bound_)
        ApplyTrack(b, static_cast<float>(at), gameObject().name());
}

// All conditions must hold, so an empty list holds at once. Nothing is consumed here; Take does
// that.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        const int v = values_[static_cast<std::size_t>(c.parameter)];
        bool holds = false;
        switch (c.op) {
            case ConditionOp::Trigger:
                holds = v != 0;
                break;
            case ConditionOp::Equals:
                holds = v == c.value;
                break;
            case ConditionOp::NotEquals:
                holds = v != c.value;
                break;
            case ConditionOp::Greater:
                holds = v > c.value;
                break;
            case ConditionOp::Less:
                holds = v < c.value;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// In unwrapped clip seconds: exit time 1.5 on a 0.3 s clip is 0.45 s, halfway through a loop's
// second round. Without a clip it is 0, so the exit time is reached on entry.
double Animator::ExitMoment(const AnimatorController::Transition& t) const {
    const AnimationClip* c = clip();
    return c ? static_cast<double>(t.exitTime) * c->length : 0.0;
}

const AnimatorController::Transition* Animator::ReadyTransition() const {
    auto ready = [&](const AnimatorController::Transition& t) {
        if (t.from == AnimatorController::kAnyState && t.to == state_ && !t.canTransitionToSelf) return false;
        // Exactly reached, not nearly: the events up to the exit moment must have fired first.
        if (t.hasExitTime && stateTime_ < ExitMoment(t)) return false;
        return ConditionsHold(t);
    };
    for (const auto& t : controller_->AnyStateTransitions())
        if (ready(t)) return &t;
    for (const auto& t : controller_->TransitionsFrom(state_))
        if (ready(t)) return &t;
    return nullptr;
}

// Triggers are cleared before the new state is entered, so one trigger can't drive two transitions
// in a row. Bools and ints keep their values and may let the next transition through at once.
void Animator::Take(const AnimatorController::Transition& t) {
    for (const auto& c : t.conditions)
        if (c.op == ConditionOp::Trigger) values_[static_cast<std::size_t>(c.parameter)] = 0;
    Enter(t.to, 0);
}

// For example, a 0.5 s frame on a 0.3 s clip with exit time 1 plays to 0.3, fires the events up to
// there, enters the next state and plays it for the remaining 0.2 s.
void Animator::Advance(float seconds) {
    if (!controller_ || state_ < 0 || !running_) return;
    // Written as a negated comparison so that NaN is rejected too.
    if (!(seconds >= 0) || !std::isfinite(seconds)) return;
    // Held for the frame: a handler may swap the controller, and the transitions below point into it.
    const std::shared_ptr<const AnimatorController> controller = controller_;
    double remaining = static_cast<double>(seconds) * std::max(0.0f, speed);
    for (int hop = 0; hop < kMaxHopsPerFrame; ++hop) {
        // Checked before any time is spent, so transitions are taken even at speed 0.
        if (const AnimatorController::Transition* t = ReadyTransition()) {
            Take(*t);
            continue;
        }
        const double stateSpeed = std::max(0.0f, this->stateSpeed());
        const double advance = remaining * stateSpeed;
        // A freshly entered state goes on even with no time left, so that its event at time 0
        // fires this frame.
        if (advance <= 0 && !freshState_) return;

        const double from = stateTime_, to = from + advance;
        // The first exit-time moment inside this frame's span, in the checking order on ties.
        const AnimatorController::Transition* exit = nullptr;
        double moment = to;
        auto consider = [&](const AnimatorController::Transition& t) {
            if (!t.hasExitTime || !ConditionsHold(t)) return;
            if (t.from == AnimatorController::kAnyState && t.to == state_ && !t.canTransitionToSelf) return;
            const double m = ExitMoment(t);
            // A moment equal to `from` is left out, as ReadyTransition has already covered it. The
            // strict comparison keeps the first candidate on a tie.
            if (m > from && m <= to && (!exit || m < moment)) {
                exit = &t;
                moment = m;
            }
        };
        for (const auto& t : controller->AnyStateTransitions())
            consider(t);
        for (const auto& t : controller->TransitionsFrom(state_))
            consider(t);

        const bool fresh = freshState_;
        freshState_ = false;
        stateTime_ = moment;
        ApplyPose(moment);
        // On false the animator may no longer exist, so no member may be touched after this.
        if (!FireEvents(from, moment, fresh)) return;
        if (!exit) return;
        // Converts clip seconds back to frame seconds: at state speed 2, 0.3 clip seconds use up
        // 0.15. An exit found means the clip advanced, so stateSpeed is above 0 here.
        remaining = std::max(0.0, remaining - (moment - from) / stateSpeed);
        Take(*exit);
    }
    log::Warn("Animator on '{}': more than {} transitions in one frame; the rest waits for the next",
              gameObject().name(), kMaxHopsPerFrame);
}

// Leaving `from` out stops an event on the border of two frames from firing in both.
bool Animator::FireEvents(double from, double to, bool includeFrom) {
    const AnimationClip* c = clip();
    if (!c || c->events.empty()) return true;
    const unsigned generation = generation_;
    Handle<Animator> alive(this);
    auto inSpan = [&](double t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    auto fire = [&](const std::string& method) {
        FireEvent(method);
        // `alive` comes first because the other two are members of an animator the handler may
        // have destroyed.
        return alive && generation_ == generation && running_;
    };
    const double length = c->length;
    if (!c->loop || length <= 0) {
        for (const ClipEvent& e : c->events)
            if (inSpan(e.time) && !fire(e.method)) return false;
        return true;
    }
    int fired = 0;
    // Starts with the round that holds `from`. With length 1, a span from 0.5 to 2.25 and an event
    // at 0.25, round 0 gives nothing, then 1.25 and 2.25 fire.
    for (double loop = std::floor(from / length); loop * length <= to; loop += 1) {
        for (const ClipEvent& e : c->events) {
            if (!inSpan(e.time + loop * length)) continue;
            // Returns true so the frame carries on; the events over the limit are skipped.
            if (++fired > kMaxEventsPerFrame) return true;
            if (!fire(e.method)) return false;
        }
    }
    return true;
}

void Animator::FireEvent(const std::string& method) {
    Handle<Animator> alive(this);
    bool handled = false;
    // Snapshots: a handler may add or remove components and handlers.
    std::vector<Handle<Component>> receivers;
    for (const auto& component : gameObject().components())
        if (dynamic_cast<AnimationEventReceiver*>(component.get())) receivers.emplace_back(component.get());
    for (const Handle<Component>& h : receivers)
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(h.Get()))
            handled = receiver->OnAnimationEvent(method) || handled;
    if (!alive) return;
    // Copied after the receivers have run, so a handler that one of them added is called for this
    // same event.
    std::vector<std::function<void()>> handlers;
    for (const Handler& h : handlers_)
        if (h.method == method) handlers.push_back(h.fn);
    for (const auto& fn : handlers) {
        // A registered handler counts as handling the event even when its function is empty.
        handled = true;
        if (fn) fn();
        if (!alive) return;
    }
    if (!handled) log::Warn("Animator on '{}': event '{}' has no receiver", gameObject().name(), method);
}

}  // namespace engine

/*
 * Turns states, parameters and transitions described by name into a controller that works by
 * index. The builder methods just queue what they are given; checking and name lookup happen in
 * Build, which logs and drops or repairs what doesn't fit. States and parameters are settled
 * before transitions, because transitions are resolved against them. Indices follow the order of
 * adding, less the dropped duplicates, and the animator uses the same indices for its current
 * state and parameter values.
 */
#include "engine/anim/animator_controller.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string_view TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Trigger:
            return "trigger";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Int:
            return "int";
    }
    return "?";
}

// Decides the type of a parameter that a condition names but nobody declared. An Equals on a plain
// number gives an int, the same with onBool set gives a bool.
ParameterType ImpliedType(const Condition& c) {
    if (c.op == ConditionOp::Trigger) return ParameterType::Trigger;
    return c.onBool ? ParameterType::Bool : ParameterType::Int;
}

// Bools accept equality tests but no ordering, ints accept both, and a trigger takes nothing but
// the trigger test.
bool Fits(const Condition& c, ParameterType type) {
    switch (type) {
        case ParameterType::Trigger:
            return c.op == ConditionOp::Trigger;
        case ParameterType::Bool:
            return c.op == ConditionOp::Equals || c.op == ConditionOp::NotEquals;
        case ParameterType::Int:
            return c.op != ConditionOp::Trigger;
    }
    return false;
}

}  // namespace

// A linear search where the first match wins. Build also calls it on the half-filled list to spot
// duplicates.
int AnimatorController::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

// An index out of range, such as the -1 of an animator with no state, gives a shared empty list.
// It is static because a reference is returned.
const std::vector<AnimatorController::Transition>& AnimatorController::TransitionsFrom(int state) const {
    static const std::vector<Transition> none;
    if (state < 0 || state >= static_cast<int>(fromState_.size())) return none;
    return fromState_[static_cast<std::size_t>(state)];
}

AnimatorController::Builder& AnimatorController::Builder::Trigger(std::string name) {
    parameters_.push_back({std::move(name), ParameterType::Trigger, 0});
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::Bool(std::string name, bool defaultValue) {
    parameters_.push_back({std::move(name), ParameterType::Bool, defaultValue ? 1 : 0});
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::Int(std::string name, int defaultValue) {
    parameters_.push_back({std::move(name), ParameterType::Int, defaultValue});
    return *this;
}

// The order of these calls matters: it sets the indices, and the first state is the fallback
// default.
AnimatorController::Builder& AnimatorController::Builder::State(std::string name,
                                                                std::shared_ptr<const AnimationClip> clip,
                                                                float speed) {
    states_.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::DefaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

// The false marks a transition that starts in the state named by `from`; AnyStateTransition queues
// true into the same list.
AnimatorController::Builder& AnimatorController::Builder::Transition(TransitionDesc transition) {
    transitions_.emplace_back(false, std::move(transition));
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::AnyStateTransition(TransitionDesc transition) {
    transitions_.emplace_back(true, std::move(transition));
    return *this;
}

// States and parameters are moved out of the builder, so it can't be used to build the same
// controller again.
std::shared_ptr<const AnimatorController> AnimatorController::Builder::Build(std::string_view source) {
    auto controller = std::make_shared<AnimatorController>();
    AnimatorController& c = *controller;

    for (AnimatorState& state : states_) {
        if (c.StateIndex(state.name) >= 0) {
            log::Error("{}: state '{}' is defined twice; the second is dropped", source, state.name);
            continue;
        }
        if (!std::isfinite(state.speed)) {
            log::Error("{}: state '{}' has a speed that is not a number; 1 is used", source, state.name);
            state.speed = 1;
        }
        c.states_.push_back(std::move(state));
    }
    // One list per kept state, sized after duplicates are gone and before transitions are filed by
    // state index.
    c.fromState_.resize(c.states_.size());

    for (AnimatorParameter& p : parameters_) {
        if (c.ParameterIndex(p.name) >= 0) {
            log::Error("{}: parameter '{}' is declared twice; the second is dropped", source, p.name);
            continue;
        }
        // Any nonzero default becomes 1, so a default of 5 still equals a condition value of 1.
        if (p.type == ParameterType::Bool) p.defaultValue = p.defaultValue != 0 ? 1 : 0;
        c.parameters_.push_back(std::move(p));
    }

    // With no states the default stays -1, which the animator takes as nothing to start.
    if (!c.states_.empty()) {
        c.defaultState_ = 0;
        if (!defaultState_.empty()) {
            const int index = c.StateIndex(defaultState_);
            if (index >= 0)
                c.defaultState_ = index;
            else
                log::Error("{}: default state '{}' does not exist; '{}' is used", source, defaultState_,
                           c.states_.front().name);
        }
    }

    for (auto& [fromAny, desc] : transitions_) {
        const std::string label = fromAny ? "any state -> " + desc.to : desc.from + " -> " + desc.to;
        AnimatorController::Transition t;
        t.from = fromAny ? kAnyState : c.StateIndex(desc.from);
        t.to = c.StateIndex(desc.to);
        // kAnyState and a failed lookup are both -1, so `fromAny` has to tell them apart.
        if ((!fromAny && t.from < 0) || t.to < 0) {
            log::Error("{}: transition {} names a state that does not exist; dropped", source, label);
            continue;
        }
        t.hasExitTime = desc.hasExitTime;
        // Negative times become 0 and non-finite ones 1. Values above 1 are kept: 2.5 is the
        // middle of a loop's third round.
        t.exitTime = std::isfinite(desc.exitTime) ? std::max(0.0f, desc.exitTime) : 1.0f;
        t.canTransitionToSelf = desc.canTransitionToSelf;
        bool valid = true;
        for (const Condition& cond : desc.conditions) {
            int index = c.ParameterIndex(cond.parameter);
            if (index < 0) {
                // The new parameter counts as declared from here on, so the first condition to
                // name it fixes its type. If that was an int comparison, a later trigger condition
                // on the same name drops its transition. It stays even if this transition is
                // dropped.
                c.parameters_.push_back({cond.parameter, ImpliedType(cond), 0});
                index = static_cast<int>(c.parameters_.size()) - 1;
            }
            const ParameterType type = c.parameters_[static_cast<std::size_t>(index)].type;
            // One misfit drops the whole transition, because without that condition it would be
            // taken more freely than written.
            if (!Fits(cond, type)) {
                log::Error("{}: transition {}: the condition on '{}' does not fit a {} parameter; dropped",
                           source, label, cond.parameter, TypeName(type));
                valid = false;
                break;
            }
            // Bool values are brought to 0 or 1 to match the stored parameter values, which are
            // compared as ints.
            t.conditions.push_back(
                {index, cond.op, type == ParameterType::Bool ? (cond.value != 0) : cond.value});
        }
        if (!valid) continue;
        // Appending keeps the order of adding, which decides between transitions that are ready
        // together.
        if (fromAny)
            c.anyState_.push_back(std::move(t));
        else
            c.fromState_[static_cast<std::size_t>(t.from)].push_back(std::move(t));
    }
    return controller;
}

}  // namespace engine

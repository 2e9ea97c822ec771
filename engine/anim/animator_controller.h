#pragma once
// An animator controller: the states an Animator moves between, their clips, its parameters, and the
// transitions. Built in code with AnimatorController::Builder or loaded from a JSON file (format below).
//
// Parameters are triggers, bools and ints, named case-sensitively ("Close" is not "close"). A transition
// goes from one state (or from any state) to another when all its conditions hold; a trigger condition
// consumes the trigger when the transition is taken. A transition with an exit time may be taken only
// once the state's normalized time has reached it: at that very moment if its conditions hold then, or
// later as soon as they do. Any-state transitions are checked before the current state's own, and each
// list in the order given; an any-state transition does not go to the state already playing unless it
// says canTransitionToSelf.
//
// File format ("anim/panel" under assets/ is one):
//   {
//     "parameters": [ {"name": "Close", "type": "trigger"},
//                     {"name": "step", "type": "int", "default": 0},
//                     {"name": "shown", "type": "bool", "default": false} ],
//     "clips": { "open": { "length": 0.3, "loop": false,
//                          "tracks": [ {"path": "", "property": "scale",
//                                       "keys": [[0, 0.8], [0.3, 1]]},
//                                      {"path": "Title", "property": "graphic.color.a",
//                                       "keys": [{"time": 0, "value": 0, "curve": "stepped"},
//                                                {"time": 0.1, "value": 1}]} ],
//                          "events": [ {"time": 0.3, "method": "OnOpened"} ] } },
//     "states": [ {"name": "open", "clip": "open", "speed": 1}, {"name": "idle"} ],
//     "defaultState": "open",
//     "transitions": [ {"from": "open", "to": "idle", "exitTime": 1},
//                      {"any": true, "to": "close", "conditions": [{"param": "Close"}]},
//                      {"from": "idle", "to": "other",
//                       "conditions": [{"param": "step", "op": "greater", "value": 2},
//                                      {"param": "shown", "op": "equals", "value": true}]} ]
//   }
// A key is [time, value], [time, value, curve] or {"time", "value", "curve"}; a curve is "linear"
// (the default), "stepped" or [c1x, c1y, c2x, c2y]. Conditions: a trigger needs only "param"; ints and
// bools take "op" (equals, notEquals, greater, less) and "value". A state without a clip is empty (it
// holds still). Parameters that conditions name but the list does not declare are declared from the
// condition (a bare condition: a trigger; a true/false value: a bool; else an int).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

enum class ParameterType { Trigger, Bool, Int };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    int defaultValue = 0;  // bools: 0 or 1
};

enum class ConditionOp { Trigger, Equals, NotEquals, Greater, Less };

struct Condition {
    std::string parameter;
    ConditionOp op = ConditionOp::Trigger;
    int value = 0;        // bools: 0 or 1
    bool onBool = false;  // the value is a bool (so an undeclared parameter is declared a bool)

    static Condition Trigger(std::string name) { return {std::move(name), ConditionOp::Trigger, 0}; }
    static Condition IsTrue(std::string name) { return {std::move(name), ConditionOp::Equals, 1, true}; }
    static Condition IsFalse(std::string name) { return {std::move(name), ConditionOp::Equals, 0, true}; }
    static Condition Equals(std::string name, int v) { return {std::move(name), ConditionOp::Equals, v}; }
    static Condition NotEquals(std::string name, int v) {
        return {std::move(name), ConditionOp::NotEquals, v};
    }
    static Condition Greater(std::string name, int v) { return {std::move(name), ConditionOp::Greater, v}; }
    static Condition Less(std::string name, int v) { return {std::move(name), ConditionOp::Less, v}; }
};

// A transition as written: by state and parameter names.
struct TransitionDesc {
    std::string from;  // ignored for any-state transitions
    std::string to;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalized: 1 is the end of the clip's first play
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: an empty state
    float speed = 1;
};

class AnimatorController {
  public:
    class Builder;

    static constexpr int kAnyState = -1;

    struct ResolvedCondition {
        int parameter = 0;
        ConditionOp op = ConditionOp::Trigger;
        int value = 0;
    };
    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<ResolvedCondition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        bool canTransitionToSelf = false;
    };

    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    int defaultState() const { return defaultState_; }  // -1 when there are no states
    // -1 when there is none of that name.
    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
    const std::vector<Transition>& TransitionsFrom(int state) const;
    const std::vector<Transition>& AnyStateTransitions() const { return anyState_; }

    // The file's problems are logged; what could be read is kept. nullptr when nothing could be read.
    static std::shared_ptr<const AnimatorController> FromJson(std::string_view text, std::string_view source);
    // Through Resources ("anim/panel").
    static std::shared_ptr<const AnimatorController> Load(std::string_view resourceName);

  private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<std::vector<Transition>> fromState_;
    std::vector<Transition> anyState_;
    int defaultState_ = -1;
};

class AnimatorController::Builder {
  public:
    Builder& Trigger(std::string name);
    Builder& Bool(std::string name, bool defaultValue = false);
    Builder& Int(std::string name, int defaultValue = 0);
    Builder& State(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1);
    // Without it, the first state is the default.
    Builder& DefaultState(std::string name);
    Builder& Transition(TransitionDesc transition);
    Builder& AnyStateTransition(TransitionDesc transition);

    // Problems (a transition naming a state that does not exist, a condition that does not fit its
    // parameter's type, a repeated state name) are logged with `source` and the item dropped.
    std::shared_ptr<const AnimatorController> Build(std::string_view source = "animator controller");

  private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::string defaultState_;
    std::vector<std::pair<bool, TransitionDesc>> transitions_;  // first: from any state
};

}  // namespace engine

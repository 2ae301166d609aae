#pragma once

#include "ecs/storage/Errors.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace KorvanLib::DataStructures {

/// A table of states and of the actions that lead between them. Using a state that was not added raises a
/// `MissingKeyError`; adding a state twice, or one action twice to a state, a `DuplicateKeyError`.
template <class StateT, class ActionT>
class SimpleStateMachine {
public:
    /// Called while `currentState` is still `from`.
    using TransitionCallback = std::function<void(StateT from, StateT to)>;

    void AddState(StateT s) {
        if (std::ranges::find(states, s, &State::state) != states.end())
            throw Korvan::Ecs::DuplicateKeyError("the state machine already has that state");
        states.push_back({s, {}});
    }

    void AddTransition(StateT fromState, StateT toState, ActionT action, TransitionCallback onTransition = nullptr) {
        std::vector<Transition>& transitions = TransitionsFrom(fromState);
        if (std::ranges::find(transitions, action, &Transition::action) != transitions.end())
            throw Korvan::Ecs::DuplicateKeyError("the state already has a transition for that action");
        transitions.push_back({action, toState, std::move(onTransition)});
    }

    /// From each state added so far, but for `toState` itself.
    void AddTransitionFromAnyState(StateT toState, ActionT action, const TransitionCallback& onTransition = nullptr) {
        for (const State& from : states)
            if (from.state != toState)
                AddTransition(from.state, toState, action, onTransition);
    }

    /// False, and nothing changes, when the current state has no transition for the action.
    bool Action(ActionT action) {
        const std::vector<Transition>& transitions = TransitionsFrom(currentState);
        const auto found = std::ranges::find(transitions, action, &Transition::action);
        if (found == transitions.end())
            return false;
        const Transition transition = *found; // The callback may add to the tables.
        if (transition.callback)
            transition.callback(currentState, transition.target);
        currentState = transition.target;
        return true;
    }

    StateT currentState{};

private:
    struct Transition {
        ActionT action;
        StateT target;
        TransitionCallback callback;
    };

    struct State {
        StateT state;
        std::vector<Transition> transitions;
    };

    std::vector<Transition>& TransitionsFrom(const StateT& state) {
        const auto found = std::ranges::find(states, state, &State::state);
        if (found == states.end())
            throw Korvan::Ecs::MissingKeyError("the state machine has no such state");
        return found->transitions;
    }

    std::vector<State> states;
};

} // namespace KorvanLib::DataStructures

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

/// The one state machine of the fast hero, its enemies and its bosses. A state is a named operation of a component
/// (declared in its class's `describe`), so it is known by that name: one state runs every frame, and its companion
/// named NAME + "Physics" on the owner's class, if there is one, in every fixed step. A change tells each listener
/// object, by message and with no receiver required, that the old state ends (NAME + "End") and the new one starts
/// (NAME + "Start"). Times are game time, so they stand still while the time scale is 0.
class StateMachine {
public:
    /// One named operation of one component. Two states are the same state when their names are equal, whatever
    /// components they belong to.
    class State {
    public:
        State() = default;

        /// The operation of that name in the target's class, the latest one for a class that replaces a base's; throws
        /// when there is none.
        State(Component& target, std::string_view name) : State(BoundOperation::get(target, name)) {}
        explicit State(BoundOperation operation) : operation_(operation), name_(operation.name()) {}

        std::string_view name() const { return name_; }
        Ref<Component> target() const { return operation_.target(); }

        /// Runs it. A state whose component is gone, and the machine's empty state, run nothing.
        void operator()() const {
            if (operation_) operation_();
        }

        bool operator==(const State& other) const { return name_ == other.name_; }

    private:
        friend class StateMachine;
        explicit State(std::string_view name) : name_(name) {}

        BoundOperation operation_;
        std::string_view name_;  ///< Lives in the class's table, or is the empty state's literal.
    };

    static constexpr std::string_view kEmptyStateName = "EmptyState";

    /// Makes `owner` the machine's owner, whose object hears every change and whose class holds the physics companions,
    /// and installs the first state. It sends no message.
    void Initialize(Component& owner, const State& start);

    /// Each runs its state unless the machine is paused.
    void OnUpdate();
    void OnFixedUpdate();

    /// Refuses every later change until the next `Initialize`: the state that runs now is the last.
    void Seal() { sealed_ = true; }
    bool sealed() const { return sealed_; }

    /// Stops and restarts both states; changes are still taken meanwhile.
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }

    // Changes. Each is refused, silently and with nothing changed, when `next` has the current state's name or less
    // than `delay` seconds of game time have passed since the last change. The physics state, unless given, is the
    // owner's companion of `next`. The listeners are the owner's object, then `listener` if given; the last form
    // tells exactly the objects it is given. A listener of the change that installed the current state hears its end
    // too, once, whoever makes the next change. A machine that has not started refuses every change. Returns whether
    // the change was taken.

    bool ChangeState(const State& next, float delay = 0);
    bool ChangeState(const State& next, Object& listener, float delay = 0);
    bool ChangeState(const State& next, const State& physics, float delay = 0);
    bool ChangeState(const State& next, const State& physics, Object& listener, float delay = 0);
    bool ChangeState(const State& next, const State& physics, const std::vector<Ref<Object>>& listeners,
                     float delay = 0);

    /// The machine's own physics state for a state with no companion, which does nothing.
    State EmptyState() const { return State(kEmptyStateName); }

    bool initiated() const { return initiated_; }
    bool paused() const { return paused_; }
    Ref<Component> owner() const { return owner_; }
    const std::string& lastStateName() const { return lastStateName_; }        ///< The state before the latest change.
    const std::string& currentStateName() const { return currentStateName_; }  ///< Of the frame's state.
    const std::string& currentPhysicsStateName() const { return currentPhysicsStateName_; }
    const std::string& nextStateName() const { return nextStateName_; }  ///< Set as a change begins; empty at first.
    float lastStateTime() const { return lastStateTime_; }               ///< Game time of the latest change.

private:
    State companionOf(std::string_view name) const;
    std::vector<Ref<Object>> ownerAnd(Object* listener) const;

    State update_;
    State physics_;
    Ref<Component> owner_;
    bool initiated_ = false;
    std::string lastStateName_;
    std::string currentStateName_;
    std::string currentPhysicsStateName_;
    std::string nextStateName_;
    float lastStateTime_ = 0;
    bool paused_ = false;
    bool sealed_ = false;

    /// The listeners besides the owner's object of the change that installed the current state: a stage object that
    /// holds the hero has to hear that its state ends, also when damage or death ends it.
    std::vector<Ref<Object>> installers_;
};

}  // namespace kelvane

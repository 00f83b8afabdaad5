/*
 * Keeps a frame state and a physics state, and swaps both together on request. The shorter
 * ChangeState() forms work out the companion or the listeners and pass them to the last form,
 * which checks the request, announces the end, installs the new pair and announces the start.
 * Initialize() has to run first, since until then changes are refused.
 */
#include "kelvane/core/state_machine.h"

#include <algorithm>

namespace kelvane {

namespace {

void tell(const Ref<Object>& listener, const std::string& message) {
    if (listener) listener->trySend(message);
}

}  // namespace

void StateMachine::Initialize(Component& owner, const State& start) {
    // Set before companionOf(), which looks in the owner's class.
    owner_ = owner;
    lastStateTime_ = gameTime();
    update_ = start;
    lastStateName_ = currentStateName_ = start.name();
    nextStateName_.clear();
    // An empty name makes the lookup ask for plain "Physics", whatever the first state is called;
    // without such an operation, the empty state runs.
    physics_ = companionOf("");
    currentPhysicsStateName_ = physics_.name();
    installers_.clear();
    // Lifts an earlier Seal(), but a paused machine stays paused.
    sealed_ = false;
    initiated_ = true;
}

void StateMachine::OnUpdate() {
    if (!paused_) update_();
}

void StateMachine::OnFixedUpdate() {
    if (!paused_) physics_();
}

bool StateMachine::ChangeState(const State& next, float delay) {
    return ChangeState(next, companionOf(next.name()), ownerAnd(nullptr), delay);
}

bool StateMachine::ChangeState(const State& next, Object& listener, float delay) {
    return ChangeState(next, companionOf(next.name()), ownerAnd(&listener), delay);
}

bool StateMachine::ChangeState(const State& next, const State& physics, float delay) {
    return ChangeState(next, physics, ownerAnd(nullptr), delay);
}

bool StateMachine::ChangeState(const State& next, const State& physics, Object& listener, float delay) {
    return ChangeState(next, physics, ownerAnd(&listener), delay);
}

bool StateMachine::ChangeState(const State& next, const State& physics, const std::vector<Ref<Object>>& listeners,
                               float delay) {
    // Before it starts it has no state to leave, and no owner to tell; the super form asks that early.
    if (!initiated_ || sealed_) return false;
    // With the last change at 10 s and a delay of 0.5, requests are refused until 10.5 s, which is
    // itself accepted.
    if (gameTime() < lastStateTime_ + delay) return false;
    if (update_.name() == next.name()) return false;

    lastStateName_ = update_.name();
    nextStateName_ = next.name();

    // Whoever installed the state that ends hears of it once, even when this change does not name it.
    std::vector<Ref<Object>> hearEnd = listeners;
    // The list is emptied before any message goes out, so a change made by an "End" handler does
    // not find these installers again. An installer that is not among the new listeners hears the
    // old state's end but not the new one's start.
    for (const Ref<Object>& installer : std::exchange(installers_, {})) {
        if (std::find(hearEnd.begin(), hearEnd.end(), installer) == hearEnd.end()) hearEnd.push_back(installer);
    }
    for (const Ref<Object>& listener : hearEnd) tell(listener, lastStateName_ + "End");

    lastStateTime_ = gameTime();
    update_ = next;
    physics_ = physics;
    currentStateName_ = next.name();
    reached(fmt::format("kelvane state {}", currentStateName_));
    currentPhysicsStateName_ = physics.name();
    const Object* ownerObject = owner_ ? &owner_->object() : nullptr;
    installers_.clear();  // A change made by an "End" handler has been replaced by this one.
    for (const Ref<Object>& listener : listeners) {
        // The owner's object needs no record: the shorter forms list it in every change anyway.
        if (listener && listener.get() != ownerObject) installers_.push_back(listener);
    }

    // Sent last, so that a handler that reads the machine finds the new names, physics state and
    // time in place.
    for (const Ref<Object>& listener : listeners) tell(listener, currentStateName_ + "Start");
    return true;
}

// For "Run" it looks up "RunPhysics" on the owner, even when the state itself belongs to another
// component.
StateMachine::State StateMachine::companionOf(std::string_view name) const {
    if (!owner_) return EmptyState();
    const BoundOperation companion = BoundOperation::find(*owner_, std::string(name) + "Physics");
    return companion ? State(companion) : EmptyState();
}

std::vector<Ref<Object>> StateMachine::ownerAnd(Object* listener) const {
    std::vector<Ref<Object>> listeners;
    if (owner_) listeners.emplace_back(owner_->object());
    if (listener) listeners.emplace_back(listener);
    return listeners;
}

}  // namespace kelvane

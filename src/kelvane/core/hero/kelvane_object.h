#pragma once

#include "kelvane/core/hero/player.h"

namespace kelvane {

/// The base of the fast hero's stage objects: a logical activity with its scene-wired events, and the standard way
/// to take the hero over. An object sets `objectState` to one of its own state operations ("StateSpring"...); when
/// the hero enters its trigger, that becomes the hero's state, with this object told of its start and, however it
/// ends, of its end, once. The state method drives the hero through `player` and hands it back by changing to one of
/// the hero's states (`StateTransition`, `StateMove3D`, the fall, jump or ball) with this object as the listener.
class KelvaneObject : public Behaviour {
public:
    static void describe(Type<KelvaneObject>& type);

    /// Raises `OnBecomeActive`, then becomes active.
    virtual void Activate();
    /// Raises `OnBecomeInactive`, then becomes inactive.
    virtual void Deactivate();

    bool active = false;     ///< Logical: switches, flames and gates consult it.
    bool wasActive = false;  ///< For a scene editor's activity events.
    EventList OnBecomeActive;
    EventList OnBecomeInactive;
    EventList OnStateStart;  ///< Raised by the subclasses as the hero enters their state.
    EventList OnStateEnd;    ///< And as it leaves.

    Ref<Player> player;               ///< The hero last taken over; never cleared.
    StateMachine::State objectState;  ///< Installed on the hero; none (an empty name) takes nothing over.

protected:
    /// Its sound, if it has one, holds while the game manager pauses the game. A subclass that has these calls them.
    void onEnable() override;
    void onDisable() override;
    /// The take-over.
    void onTriggerEnter3D(Collider3D& other) override;
};

}  // namespace kelvane

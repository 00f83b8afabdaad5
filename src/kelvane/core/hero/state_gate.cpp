#include "kelvane/core/hero/state_gate.h"

#include "kelvane/core/hero/player.h"

namespace kelvane {

void StateGate::describe(Type<StateGate>& type) {
    type.field("state", &StateGate::state);
}

void StateGate::onTriggerEnter3D(Collider3D& other) {
    // The hero's body and its sensors all come through here; only the body itself counts.
    if (const Ref<Player> hero = other.object().tryGet<Player>()) hero->requestState(state);
}

}  // namespace kelvane

#pragma once

#include "kelvane/core/hero/player.h"

namespace kelvane {

/// The hero, when the collider that touched a volume is its own ("Player"); none for anything else.
inline Ref<Player> heroOf(const Collider3D& other) {
    if (other.object().tag() != "Player") return {};
    return other.object().tryGet<Player>();
}

/// A dead hero belongs to its death: no volume takes it over.
inline bool canTakeOver(const Player& hero) {
    return hero.stateMachine.currentStateName() != "StateDie";
}

}  // namespace kelvane

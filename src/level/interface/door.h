#pragma once

#include "level/common.h"

/// The door that scenes change behind. `door` is the object "Loading Animation Vrata" of the prefab curtain/door.
namespace level {

inline constexpr float kDoorClosingTime = 0.75f;  ///< Seconds.

/// Where a screen keeps its own door, under its interface.
inline constexpr std::string_view kDoorPath = "LOADING HOLDER NEW/Loading Animation Vrata";

/// A door that is closing already goes on, and does not jump open to start again.
inline void closeDoor(const Object& door) {
    constexpr std::string_view kClosing = "Loading Zidovi Dolazak";
    if (door.get<Animator>().currentState() != kClosing) door.get<Animator>().play(kClosing);
}

inline void openDoor(const Object& door) {
    door.get<Animator>().play("Loading Zidovi Odlazak");
}

}  // namespace level

#pragma once

#include <string>

#include "kelvane/core/notice.h"

namespace kelvane {

/// The fast hero's notice board: stage objects post here when homing targets, rings or red stars change and when a
/// trick prompt starts or ends. Everything is class-wide and works with no instance in the scene.
class EventManager : public Behaviour {
public:
    static void describe(Type<EventManager>& type);

    static inline Notice<> OnTargetObjectsChanged;
    static inline Notice<> OnRingAmountChanged;
    static inline Notice<> OnRedStarsChanged;
    static inline Notice<const std::string&> OnTrickStart;  ///< Four digits 0 to 3, a button picture a prompt slot.
    static inline Notice<> OnTrickEnd;
    static inline Notice<int> OnButtonPress;  ///< The prompt slot pressed.

    static void UpdateTargetObjects() { OnTargetObjectsChanged.raise(); }
    /// Adds to the game manager's rings, when there is one, and then tells.
    static void UpdateRingAmount(int amount);
    /// One more red star, whatever the medal's id.
    static void UpdateRedStars(int id);
    static void TrickPanelRainbowStart(std::string seed) { OnTrickStart.raise(seed); }
    static void TrickPanelRainbowEnd() { OnTrickEnd.raise(); }
    static void ButtonPressAction(int id) { OnButtonPress.raise(id); }
};

}  // namespace kelvane

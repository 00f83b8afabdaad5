#pragma once

#include <vector>

#include "kelvane/core/hero/player.h"

namespace kelvane {

/// A ring: 2 ring energy for the hero, a coin and 10 points for the level, one for the run's ring count; it comes back
/// 20 s after it was taken. Near the hero's magnet ("ItemCollision") it flies to the hero, unless it marks a ring line.
class Ring : public Behaviour {
public:
    static void describe(Type<Ring>& type);

    /// Takes the ring away: no collider, nothing shown.
    void DisableModel();
    /// Brings it back.
    void WaitAndTurnOff();

    static constexpr float kEnergy = 2;
    static constexpr int kPoints = 10;
    static constexpr float kReturnTime = 20;  ///< Seconds of game time.

    bool InitDisp = false, IsReset = false;
    bool IsRingLineDashTarget = false;
    float ResetTime = 0, TreasureSearchHideType = 0;
    float maxSpeed = 100;
    float magneticForce = 50;
    Ref<Object> getRing;  ///< The pick-up effect, copied where the ring was.
    Ref<Object> ringLineDash;
    std::vector<Ref<Object>> model;
    bool folowPlayer = false;
    float speed = 30;
    Ref<Object> itemCollision;

private:
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;

    Vec3 home_{0};        ///< Where it was placed, and comes back to.
    bool taken_ = false;  ///< Until it is back, a second touch counts nothing.
};

/// Counts rings into the run: the game manager's count, or the hero's own without one.
void countRings(Player& hero, int amount);

}  // namespace kelvane

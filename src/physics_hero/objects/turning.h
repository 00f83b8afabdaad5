#pragma once

#include "physics_hero/common.h"

namespace roller {

/// A ring that spins in place; rows of them start at different turns, so that they do not spin in step.
class RotateRing : public Behaviour {
public:
    static void describe(Type<RotateRing>& type);

    Vec3 RotateSpeed{0};                 ///< Degrees a second about each of its own axes.
    float InitialRandomRotationAmm = 0;  ///< Degrees at most, at random, about y at the start.
    bool SetBasedOnXpos = true;          ///< And as many more degrees as its x and z add up to.

private:
    void onStart() override;
    void onUpdate() override;
};

/// Turns to face the hero while it is within `Distance`, at most `RotationSpeed` radians a second.
class RotateTowardsPlayer : public Behaviour {
public:
    static void describe(Type<RotateTowardsPlayer>& type);

    float Distance = 0;
    float RotationSpeed = 0;
    Ref<Object> Target;  ///< The hero.

private:
    void onStart() override;
    void onLateUpdate() override;
};

}  // namespace roller

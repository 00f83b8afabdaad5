#pragma once

#include "physics_hero/common.h"

namespace roller {

/// An early motor that moved its object by hand, without a rigid body; nothing sets its ground, so it only falls.
class PlayerPhysics : public Behaviour {
public:
    static void describe(Type<PlayerPhysics>& type);

    Vec3 XYZFloat{0}, XYZSpeed{0};
    Vec3 Gravity{0};              ///< Added to the speed in each airborne step.
    Ref<Object> DownRayPosition;  ///< Its first child marks the feet.
    Vec3 DownRayOffset{0};
    Ray DownRay;
    bool Grounded = false;
    Vec3 GroundNormal = kUp;
    Vec3 GroundPosition{0};

    static constexpr float kRayLength = 10;

private:
    void onStart() override { XYZFloat = object().position(); }
    void onFixedUpdate() override;
};

/// An early motor on a sphere sensor: it pushes itself up out of whatever the sensor touches, a little at a time.
class PlayerSpherePhysics : public Behaviour {
public:
    static void describe(Type<PlayerSpherePhysics>& type);

    Vec3 XYZFloat{0}, XYZSpeed{0};
    Vec3 Gravity{0};
    Ref<Object> DownSensorPos;
    float SensorsRadius = 0.5f;
    bool Grounded = false;
    Vec3 GroundNormal = kUp;

    static constexpr float kRayLength = 20;
    static constexpr float kPushOut = 0.003f;  ///< A step up out of the ground.
    /// Push-outs in a step at most: 3 units, so that a sensor buried in a wall cannot hold the game.
    static constexpr int kMostPushOuts = 1000;

private:
    void onStart() override { XYZFloat = object().position(); }
    void onFixedUpdate() override;
    void move();
    bool touching() const;
};

}  // namespace roller

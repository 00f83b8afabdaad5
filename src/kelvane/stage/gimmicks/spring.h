#pragma once

#include "kelvane/core/hero/kelvane_object.h"

namespace kelvane {

/// A spring pad: throws the hero along its own up axis at `firstSpeed` for `keepVelocityDistance`, keeps the stick out
/// of play until `OutOfControl` seconds have passed, then lets it fall; touching ground ends the throw at once.
class Spring : public KelvaneObject {
public:
    static void describe(Type<Spring>& type);

    void StateSpring();
    void StateSpringStart();
    void StateSpringEnd();

    bool IsHomingAttackEnable = false;    ///< The hero may home in once the spring lets go.
    bool isStartPositionConstant = true;  ///< The throw starts from `startPoint`.
    bool isBoostCancel = false;
    bool isTo3D = false;  ///< Leaves a side-view section.
    float firstSpeed = 30;
    float keepVelocityDistance = 5;
    float OutOfControl = 0.4f;  ///< Seconds.
    Ref<Object> startPoint;
    float DebugShotTimeLength = 2;  ///< Seconds of the drawn flight.
    SoundName sound;                ///< Played on its own source at each throw.
    float duration = 0;             ///< Game time at which the push ends.
    float outOfControl = 0;         ///< And at which the hero is let go.
    float dotTransformUpVector3Up = 0;

protected:
    void onCreate() override;
    void onStart() override;
    void onTriggerEnter3D(Collider3D& other) override;

private:
    Vec3 up() const { return object().rotation() * kUp; }
};

/// Springs that look different and throw the same.
class AirSpring : public Spring {
public:
    static void describe(Type<AirSpring>& type) { Spring::describe(type); }
};

class SpringFake : public Spring {
public:
    static void describe(Type<SpringFake>& type) { Spring::describe(type); }
};

class WideSpring : public Spring {
public:
    static void describe(Type<WideSpring>& type) { Spring::describe(type); }
};

}  // namespace kelvane

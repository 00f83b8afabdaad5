#pragma once

#include "kelvane/core/common.h"

namespace kelvane {

/// Swings `platform` back and forth between two points by its curve, turning it as it goes.
class MovingPlatform : public Behaviour {
public:
    static void describe(Type<MovingPlatform>& type);

    Ref<Object> platform, pointA, pointB;
    float velocity = 0.3f;      ///< Half-swings a second.
    float angularVelocity = 0;  ///< Degrees a second about its vertical.
    /// Where along the way it stands over a half-swing; by default it never quite reaches `pointA`.
    KeyedCurve movementCurve{{{0, 0.1f}, {0.5f, 1}, {1, 0.1f}}};

private:
    void onEdit() override;
    void onUpdate() override;
};

/// The hero rides along while it stands on this object.
class MakeParent : public Behaviour {
public:
    static void describe(Type<MakeParent>& /*type*/) {}

private:
    void onCollisionEnter3D(const Collision3D& collision) override;
    void onCollisionExit3D(const Collision3D& collision) override;
};

}  // namespace kelvane

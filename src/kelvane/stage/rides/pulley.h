#pragma once

#include <optional>

#include "kelvane/core/hero/kelvane_object.h"
#include "kelvane/core/spline/bezier_path.h"

namespace kelvane {

/// A handle that runs along `bezierPath` with the hero welded under it. Activated (by its own `OnStateStart`, say) it
/// runs to the path's end, deactivates itself there, which lets the hero go, and runs back to rest at the start.
class Pulley : public KelvaneObject {
public:
    static void describe(Type<Pulley>& type);

    void StatePulley();
    void StatePulleyStart();
    void StatePulleyEnd();

    bool isJumpCancel = true;  ///< False throws the hero off at once, with a jump.
    bool isHommingAttackEnable = true;
    float speed = 30;
    Ref<Object> pulleyHandle;  ///< Carries a body and a fixed joint.
    Ref<Body3D> rigidbody;
    Ref<BezierPath> bezierPath;
    Ref<SphereCollider> sphereCollider;  ///< Its own trigger, which follows the handle.
    float appliedSpeed = 0;
    Vec3 colliderOffset{0, -2, 0};
    Vec3 playerOffset{0, -2.25f, 0};  ///< The hero's place in the handle's space.
    BezierKnot knot;
    Ref<FixedJoint> fixedJoint;

protected:
    void onStart() override;
    void onFixedUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;

private:
    bool near(float t) const;
    std::optional<BezierKnot> found_;
};

}  // namespace kelvane

/*
 * Keeps a joint's settings and hands the Bullet work to World3D. connect and disconnect release
 * the old constraint and set flags; World3D::holdJoints reads them at the next fixed step and
 * makes the new constraint.
 */
#include "platform/physics3d/fixed_joint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include "platform/physics3d/world3d.h"

namespace platform {

void FixedJoint::describe(Type<FixedJoint>& type) {
    type.field("connectedBody", &FixedJoint::connectedBody_);
    type.field("breakForce", &FixedJoint::breakForce);
}

FixedJoint::FixedJoint() = default;
FixedJoint::~FixedJoint() = default;

void FixedJoint::connect(Ref<Body3D> other) {
    disconnect();
    connectedBody_ = std::move(other);
    holding_ = true;
    // holdJoints passes over a broken joint, so clearing this lets the new connection take hold.
    broken_ = false;
}

void FixedJoint::disconnect() {
    if (live()) service<World3D>().release(*this);
    connectedBody_ = nullptr;
    holding_ = false;
}

bool FixedJoint::isBroken() const {
    return broken_;
}

bool FixedJoint::attached(const Body3D& body) const {
    return heldBody_ == &body || heldOther_ == &body;
}

void FixedJoint::onEnable() {
    service<World3D>().add(*this);
}

void FixedJoint::onDisable() {
    service<World3D>().remove(*this);
}

}  // namespace platform

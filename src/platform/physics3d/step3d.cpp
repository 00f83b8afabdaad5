/*
 * Runs the world through a frame and holds the fixed joints. beginFrame puts bodies back at their
 * stepped poses, fixedStep moves them on, and beforeUpdate shows a pose between the last two
 * steps. Joints only register here; holdJoints turns them into Bullet constraints at the start of
 * a step, once sync has brought the bodies up to date.
 */
#include <btBulletDynamicsCommon.h>

#include "platform/core/time.h"
#include "platform/physics3d/bullet.h"
#include "platform/physics3d/fixed_joint.h"
#include "platform/physics3d/world3d.h"

namespace platform {
namespace {

/// A body that runs straight on through a step sinks into a concave curve such as a loop; parts of a step keep
/// that small.
constexpr int kSubsteps = 4;

}  // namespace

Collider3D* colliderAt(const btCollisionObject* volume, int index) {
    if (volume->getUserIndex() == kColliderVolume) return static_cast<Collider3D*>(volume->getUserPointer());
    const Body3D* body = bodyOf(volume);
    if (!body || body->parts_.empty()) return nullptr;
    // A lone part keeps its own shape, so the index may be a triangle's number and is not looked
    // at.
    if (body->parts_.size() == 1) return body->parts_[0];
    // With several parts the index is read as a child of the compound, which rebuild fills in the
    // order of parts_.
    return index >= 0 && index < static_cast<int>(body->parts_.size()) ? body->parts_[index] : nullptr;
}

Layer layerOf(const btCollisionObject* volume) {
    // A body answers with the layer of its own object, even where the part touched sits on a
    // child.
    if (const Body3D* body = bodyOf(volume)) return body->object().layer();
    return static_cast<const Collider3D*>(volume->getUserPointer())->object().layer();
}

void World3D::beginFrame() {
    // The fixed callbacks and the contacts see stepped poses, not interpolated ones.
    for (Body3D* body : bodies_) {
        body->followObject();
        if (body->previous_ != body->current_ || body->previousTurn_ != body->currentTurn_) {
            body->show(body->current_, body->currentTurn_);
        }
    }
}

void World3D::fixedStep() {
    sync();
    // Must follow sync, which may rebuild a body and set its Bullet transform anew; the joint
    // measures from that transform.
    holdJoints();
    for (Body3D* body : bodies_) body->beforeStep(rules_.gravity);
    for (int part = 1; part <= kSubsteps; ++part) {
        for (Body3D* body : bodies_) body->substep(static_cast<float>(part) / kSubsteps);
        // With 0 as the most substeps, Bullet takes one step of just this length and keeps no
        // remainder.
        bullet_->world.stepSimulation(kFixedStep / kSubsteps, 0, kFixedStep / kSubsteps);
    }
    for (Body3D* body : bodies_) body->afterStep();
    sync();
    report(findContacts());
}

void World3D::beforeUpdate() {
    for (Body3D* body : bodies_) {
        body->followObject();
        if (!body->interpolate || (body->previous_ == body->current_ && body->previousTurn_ == body->currentTurn_)) {
            continue;
        }
        // With previous_ at x = 1, current_ at x = 3 and a fraction of 0.25, the body shows at x =
        // 1.5.
        const float t = fixedStepFraction();
        body->show(lerp(body->previous_, body->current_, t), lerp(body->previousTurn_, body->currentTurn_, t));
    }
}

void World3D::add(FixedJoint& joint) {
    joints_.push_back(&joint);
}

void World3D::remove(FixedJoint& joint) {
    release(joint);
    std::erase(joints_, &joint);
}

void World3D::release(FixedJoint& joint) {
    // The world holds a bare pointer to the constraint, so it is removed there before it is freed.
    if (joint.native_) bullet_->world.removeConstraint(joint.native_.get());
    joint.native_.reset();
    joint.heldBody_ = joint.heldOther_ = nullptr;
}

void World3D::holdJoints() {
    for (FixedJoint* joint : joints_) {
        // Bullet disables a constraint that gave way during a step, so isBroken turns true at the
        // start of the next one.
        if (joint->native_ && !joint->native_->isEnabled()) {
            joint->broken_ = true;
            release(*joint);
        }
        const Ref<Body3D> own = joint->object().tryGet<Body3D>();
        Body3D* other = joint->connectedBody_.get();
        if (!joint->holding_ || joint->broken_ || joint->native_ || !own || !own->live() || (other && !other->live()))
            continue;

        // Each side keeps the other's pose as it stands now, in its own frame.
        btRigidBody& first = *own->native_;
        // Bullet's shared fixed body has no mass and sits at the origin, which stands for the
        // world.
        btRigidBody& second = other ? *other->native_ : btTypedConstraint::getFixedBody();
        // Without turns, a first body at x = 2 and a second at x = 5 give 3 along x.
        const btTransform between = first.getWorldTransform().inverse() * second.getWorldTransform();
        joint->native_ = std::make_unique<btFixedConstraint>(first, second, between, btTransform::getIdentity());
        joint->native_->setBreakingImpulseThreshold(joint->breakForce * kFixedStep);
        bullet_->world.addConstraint(joint->native_.get(), true);
        joint->heldBody_ = own.get();
        joint->heldOther_ = other;
    }
}

}  // namespace platform

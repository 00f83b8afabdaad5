/*
 * Couples an object to a Bullet rigid body, in both directions. Three poses are kept: `previous_`
 * and `current_` bound the last step, and `shown_` is what was last written to the object, so
 * `followObject` can tell a move made from outside. `beforeStep` hands settings, velocities and
 * gathered forces to Bullet, `substep` applies the force or moves a kinematic body along its path,
 * and `afterStep` reads the result back and shows it. `native_` has to exist for all of these,
 * whereas forces and sleep can be asked for without it.
 */
#include "platform/physics3d/body3d.h"

#include "platform/core/time.h"
#include "platform/physics3d/bullet.h"
#include "platform/physics3d/world3d.h"

namespace platform {

void parseValue(std::string_view text, Axes& axes) {
    axes = {};
    for (const std::string_view axis : splitList(text, ',')) {
        if (axis == "all") {
            // Names add up, so "x,z" sets two axes and leaves y clear.
            axes = {true, true, true};
        } else {
            (&axes.x)[parseChoice(axis, {"x", "y", "z"})] = true;
        }
    }
}

void Body3D::describe(Type<Body3D>& type) {
    type.field("kinematic", &Body3D::kinematic_);
    type.field("velocity", &Body3D::velocity);
    type.field("angularVelocity", &Body3D::angularVelocity);
    type.field("mass", &Body3D::mass);
    type.field("drag", &Body3D::drag);
    type.field("angularDrag", &Body3D::angularDrag);
    type.field("useGravity", &Body3D::useGravity);
    type.field("freezeRotation", &Body3D::freezeRotation);
    type.field("interpolate", &Body3D::interpolate);
}

Body3D::Body3D() = default;
Body3D::~Body3D() = default;

void Body3D::addForce(Vec3 force, ForceMode mode) {
    // Clears a pending sleep too, which would otherwise swallow the push in the next step.
    if (!kinematic_) wakeUp();
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            // Forces gather in `force_` and act throughout the next step, while the modes below
            // change the velocity once. With a mass of 2, an acceleration of 10 adds a force of
            // 20, and an impulse of 10 adds a velocity of 5.
            force_ += force * mass;
            break;
        case ForceMode::Impulse:
            velocityChange_ += force / mass;
            break;
        case ForceMode::VelocityChange:
            velocityChange_ += force;
            break;
    }
}

void Body3D::addExplosionForce(float force, Vec3 origin, float radius, float upwards, ForceMode mode) {
    // Only the direction is taken from the lowered point, which tilts the push upwards; the
    // falloff still uses the true origin.
    const Vec3 from = origin - kUp * upwards;
    const Vec3 position = object().position();
    const float distance = glm::distance(position, origin);
    if (radius > 0 && distance >= radius) return;
    // At distance 1 of a radius of 4 the share is 0.75. A radius of zero or less means full force
    // at any distance.
    const float share = radius > 0 ? 1 - distance / radius : 1;
    addForce(normalized(position - from) * force * share, mode);
}

void Body3D::setKinematic(bool kinematic) {
    if (kinematic && !kinematic_) velocity = angularVelocity = Vec3(0);
    if (kinematic != kinematic_) sleepy_ = false;  // A ride takes it up, or lets it go, awake.
    kinematic_ = kinematic;
    // Without a native body the flag alone is kept; `beforeStep` configures anew each time anyway.
    if (native_) configure();
}

void Body3D::sleep() {
    velocity = angularVelocity = force_ = velocityChange_ = Vec3(0);
    // Bullet is told in the next `beforeStep`, but `isSleeping` says so at once.
    sleepy_ = true;
}

void Body3D::wakeUp() {
    sleepy_ = false;
    if (native_) native_->activate(true);
}

bool Body3D::isSleeping() const {
    return sleepy_ || (native_ && !native_->isActive());
}

void Body3D::onEnable() {
    // With all three poses equal, the body starts without a stretch to interpolate or a move to
    // follow.
    previous_ = current_ = shown_ = object().position();
    previousTurn_ = currentTurn_ = shownTurn_ = object().rotation();
    force_ = velocityChange_ = Vec3(0);
    service<World3D>().add(*this);
}

void Body3D::onDisable() {
    service<World3D>().remove(*this);
}

bool Body3D::followObject() {
    constexpr float kRounding = 1e-4f;
    const Vec3 position = object().position();
    const Quat rotation = object().rotation();
    const bool moved = position != shown_;
    // A quaternion and its negative are the same turn, hence the absolute value; tiny differences
    // count as rounding.
    const bool turned = rotation != shownTurn_ && std::abs(glm::dot(rotation, shownTurn_)) < 1 - 1e-7f;
    if (!moved && !turned) return false;
    // An axis that was left alone keeps its stepped value, which lies ahead of the interpolated one.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(position[axis] - shown_[axis]) < kRounding) continue;
        // Setting both ends of the step makes this a jump, with nothing to interpolate. If x goes
        // from 1 to 2 and y stays, only x is overwritten.
        previous_[axis] = current_[axis] = shown_[axis] = position[axis];
    }
    if (turned) previousTurn_ = currentTurn_ = shownTurn_ = rotation;
    // A kinematic body keeps where the last step left it, from which Bullet reckons the speed that it carries with.
    placedByHand_ = kinematic_;
    native_->setWorldTransform(toBullet(pose()));
    if (!kinematic_) native_->setInterpolationWorldTransform(native_->getWorldTransform());
    native_->activate();
    return true;
}

void Body3D::show(Vec3 position, Quat rotation) {
    if (position != shown_) {
        object().setPosition(position);
        // Read back rather than copied, because the object may return a slightly rounded value,
        // which `followObject` would take for a move from outside.
        shown_ = object().position();
    }
    if (rotation != shownTurn_) {
        object().setRotation(rotation);
        shownTurn_ = object().rotation();
    }
}

void Body3D::configure() {
    btRigidBody& native = *native_;
    const btCollisionShape* shape = native.getCollisionShape();
    btVector3 inertia(0, 0, 0);
    if (kinematic_) {
        native.setMassProps(0, inertia);
        native.setCollisionFlags(native.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        native.setActivationState(DISABLE_DEACTIVATION);
    } else {
        const auto* compound = dynamic_cast<const btCompoundShape*>(shape);
        // Other shapes keep an inertia of zero, which Bullet treats as a body that cannot be
        // turned.
        if (shape && !shape->isConcave() && (!compound || compound->getNumChildShapes() > 0)) {
            shape->calculateLocalInertia(mass, inertia);
        }
        native.setMassProps(mass, inertia);
        native.setCollisionFlags(native.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Leaving kinematic, wake it with its rest forgotten, or the time it lay still before sends it back to sleep
        // in the air.
        if (native.getActivationState() == DISABLE_DEACTIVATION) {
            native.forceActivationState(ACTIVE_TAG);
            native.activate(true);
        }
    }
    // Comes after the mass is set, since the world tensor is worked out from the local inertia.
    native.updateInertiaTensor();
    native.setAngularFactor(
        {freezeRotation.x ? 0.0f : 1.0f, freezeRotation.y ? 0.0f : 1.0f, freezeRotation.z ? 0.0f : 1.0f});
}

void Body3D::beforeStep(Vec3 gravity) {
    btRigidBody& native = *native_;
    // Mass and frozen axes are plain fields that can change at any time, so they are handed over
    // before each step.
    configure();
    previous_ = current_;
    previousTurn_ = currentTurn_;
    velocityBefore_ = velocity;
    // Emptied here, so a force added while the step runs counts for the next one.
    stepForce_ = std::exchange(force_, Vec3(0));
    if (kinematic_) {
        // A body placed by hand has its new pose in `current_` already; adding its velocity would
        // carry it past that spot.
        if (!std::exchange(placedByHand_, false) && (velocity != Vec3(0) || angularVelocity != Vec3(0))) {
            current_ += velocity * kFixedStep;
            const float turn = glm::length(angularVelocity) * kFixedStep;
            // The guard keeps a zero vector from being normalised. Multiplying from the left turns
            // the body about the world's axes.
            if (turn > 0) currentTurn_ = glm::angleAxis(turn, normalized(angularVelocity)) * currentTurn_;
        }
        kinematicFrom_ = fromBullet(native.getInterpolationWorldTransform());
        kinematicTo_ = pose();
        stepForce_ = velocityChange_ = Vec3(0);
        return;
    }

    if (std::exchange(sleepy_, false)) {
        native.setLinearVelocity({0, 0, 0});
        native.setAngularVelocity({0, 0, 0});
        native.setActivationState(ISLAND_SLEEPING);
        // Matches the zero velocity that `sleep` left, so the next step does not take it for a
        // push.
        seenVelocity_ = Vec3(0);
        return;
    }
    const bool pushed = force_ != Vec3(0) || velocityChange_ != Vec3(0) || velocity != seenVelocity_;
    if (pushed) native.activate();
    // Bullet's damping would scale by a power of the step; this is the game's own rule.
    const auto damping = [](float drag) { return 1 - std::pow(1 + drag * kFixedStep, -1 / kFixedStep); };
    // Bullet multiplies the velocity by (1 - damping) to the power of the step, which here comes
    // to 1 / (1 + drag * step). With a drag of 2 and a step of 0.02, that divides it by 1.04.
    native.setDamping(damping(drag), damping(angularDrag));
    native.setGravity(toBullet(useGravity ? gravity : Vec3(0)));
    // The gathered change goes in once and is then cleared; `afterStep` reads the sum back into
    // `velocity`.
    native.setLinearVelocity(toBullet(velocity + velocityChange_));
    const Vec3 turning(!freezeRotation.x, !freezeRotation.y, !freezeRotation.z);
    // The angular factor holds back only what Bullet adds, so spin about a frozen axis is removed
    // here.
    native.setAngularVelocity(toBullet(angularVelocity * turning));
    velocityChange_ = Vec3(0);
}

void Body3D::substep(float progress) {
    btRigidBody& native = *native_;
    if (!kinematic_) {
        native.applyCentralForce(toBullet(stepForce_));
        return;
    }
    // Bullet takes a kinematic body's velocity from where it was to where it is, and carries what stands on it.
    const Mat4& from = kinematicFrom_;
    const Mat4& to = kinematicTo_;
    // At a progress of 0.5 the body stands halfway between the two poses, in place and in turn.
    const Quat turn = lerp(glm::quat_cast(glm::mat3(from)), glm::quat_cast(glm::mat3(to)), progress);
    native.setWorldTransform(toBullet(composeMatrix(lerp(Vec3(from[3]), Vec3(to[3]), progress), turn, Vec3(1))));
}

void Body3D::afterStep() {
    // Bullet holds the object's pose multiplied by `offset_`; the inverse takes that out again.
    const Mat4 stepped = fromBullet(native_->getWorldTransform()) * glm::inverse(offset_);
    // A kinematic body keeps the pose that `beforeStep` worked out, so nothing is read back for
    // it.
    if (!kinematic_) {
        velocity = seenVelocity_ = fromBullet(native_->getLinearVelocity());
        angularVelocity = fromBullet(native_->getAngularVelocity());
        current_ = Vec3(stepped[3]);
        currentTurn_ = glm::normalize(glm::quat_cast(glm::mat3(stepped)));
    }
    // A body at rest leaves its object untouched.
    if (current_ != previous_ || currentTurn_ != previousTurn_) show(current_, currentTurn_);
}

}  // namespace platform

/*
 * Carries settings, velocity and position between a scene object and its Box2D body. `beforeStep`
 * copies the public fields and the gathered force into the body; `afterStep` reads velocity and
 * position back and moves the object. `shown_` remembers where the object was left, so that
 * `followObject` can tell an outside move from the body's own.
 */
#include "platform/physics2d/body2d.h"

#include <box2d/box2d.h>

#include "platform/physics2d/world2d.h"

namespace platform {

void Body2D::describe(Type<Body2D>& type) {
    type.field("kinematic", &Body2D::kinematic_);
    type.field("velocity", &Body2D::velocity);
    type.field("mass", &Body2D::mass);
    type.field("drag", &Body2D::drag);
    type.field("gravityScale", &Body2D::gravityScale);
    type.field("interpolate", &Body2D::interpolate);
}

void Body2D::setKinematic(bool kinematic) {
    if (kinematic && !kinematic_) velocity = Vec2(0);
    kinematic_ = kinematic;
}

void Body2D::onEnable() {
    // All three start equal, so nothing is blended from an earlier place.
    previous_ = current_ = shown_ = Vec2(object().position());
    force_ = Vec2(0);
    service<World2D>().add(*this);
}

void Body2D::onDisable() {
    service<World2D>().remove(*this);
}

void Body2D::followObject() {
    constexpr float kRounding = 1e-4f;
    const Vec2 position(object().position());
    if (position == shown_) return;
    // An axis that was left alone keeps its stepped value, which lies ahead of the interpolated one.
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(position[axis] - shown_[axis]) < kRounding) continue;
        previous_[axis] = current_[axis] = shown_[axis] = position[axis];
    }
    native_->SetTransform({current_.x, current_.y}, 0);
}

void Body2D::show(Vec2 position) {
    if (position == shown_) return;
    object().setPosition({position, object().position().z});
    // Read back rather than copied, because the object may report a slightly rounded position and
    // `followObject` compares exactly.
    shown_ = Vec2(object().position());
}

void Body2D::beforeStep() {
    previous_ = current_;
    native_->SetType(kinematic_ ? b2_kinematicBody : b2_dynamicBody);
    const b2MassData massData{.mass = mass, .center = {0, 0}, .I = 0};
    // The type must be set first: `SetMassData` affects dynamic bodies alone, and a change of type
    // works the mass out anew from the fixtures.
    native_->SetMassData(&massData);
    native_->SetLinearDamping(drag);
    native_->SetGravityScale(gravityScale);
    native_->SetLinearVelocity({velocity.x, velocity.y});
    native_->ApplyForceToCenter({force_.x, force_.y}, true);
    force_ = Vec2(0);
}

void Body2D::afterStep() {
    velocity = {native_->GetLinearVelocity().x, native_->GetLinearVelocity().y};
    current_ = {native_->GetPosition().x, native_->GetPosition().y};
    if (current_ != previous_) show(current_);
}

}  // namespace platform

/*
 * Carries a platform to and fro between two points while turning it, and makes the player a child
 * of whatever it touches so that it rides along.
 */
#include "kelvane/stage/effects_small/moving_platform.h"

namespace kelvane {

void MovingPlatform::describe(Type<MovingPlatform>& type) {
    type.field("platform", &MovingPlatform::platform);
    type.field("pointA", &MovingPlatform::pointA);
    type.field("pointB", &MovingPlatform::pointB);
    type.field("velocity", &MovingPlatform::velocity);
    type.field("angularVelocity", &MovingPlatform::angularVelocity);
    type.field("movementCurve", &MovingPlatform::movementCurve);
}

void MovingPlatform::onEdit() {
    if (!pointA) pointA = object().tryChild("PointA");
    if (!pointB) pointB = object().tryChild("PointB");
}

void MovingPlatform::onUpdate() {
    if (!platform || !pointA || !pointB) return;
    // The place comes from the game clock, not from the last frame: a `velocity` of 0.5 takes 2
    // seconds from A to B and 2 back. The turn, by contrast, adds up frame by frame.
    const float swing = pingPong(gameTime() * velocity, 1);
    const float along = clamp01(movementCurve.evaluate(swing));
    platform->setLocalPosition(pointA->localPosition() + (pointB->localPosition() - pointA->localPosition()) * along);
    platform->setLocalRotation(platform->localRotation() * angleAxis(angularVelocity * deltaTime(), kUp));
}

void MakeParent::onCollisionEnter3D(const Collision3D& collision) {
    if (collision.object().tag() == "Player") collision.object().setParent(object());
}

void MakeParent::onCollisionExit3D(const Collision3D& collision) {
    // Leaving clears the parent; one held before the contact is not restored.
    if (collision.object().tag() == "Player") collision.object().setParent({});
}

}  // namespace kelvane

/*
 * Turns stick input into unit directions in the world, and sorts a point into one of an object's
 * six sides by comparing its direction with the object's own axes.
 */
#include "kelvane/core/hero/vector_extension.h"

#include <limits>

#include "kelvane/core/hero/extension_methods.h"

namespace kelvane {

Vec3 VectorExtension::InputDirection(const Object& camera, float x, float y, Vec3 upwards) {
    Vec3 direction = lookRotation(camera.rotation() * kForward, upwards) * Vec3(x, 0, y);
    // A zero `upwards` defines no plane, so the direction is then left unflattened.
    if (glm::dot(upwards, upwards) >= std::numeric_limits<float>::min()) direction = projectOnPlane(direction, upwards);
    return normalized(direction);
}

Vec3 VectorExtension::InputDirection(const Object& camera, const Object& hero, float x, float y) {
    const Vec3 fromCamera = camera.rotation() * Vec3(x, 0, y);
    const Vec3 fromHero = hero.rotation() * Vec3(x, 0, y);
    const Vec3 direction{fromCamera.x, fromHero.y, fromCamera.z};
    return normalized(projectOnPlane(direction, hero.rotation() * kUp));
}

SixWayDirections VectorExtension::Direction(const Object& object, Vec3 target) {
    const Vec3 d = ExtensionMethods::DirectionTo(object, target);
    const Quat turn = object.rotation();
    const float right = glm::dot(d, turn * kRight), up = glm::dot(d, turn * kUp), front = glm::dot(d, turn * kForward);
    // The first share past 0.5 wins, not the largest: right 0.6 with front 0.8 is `Right`.
    if (right > 0.5f) return SixWayDirections::Right;
    if (right < -0.5f) return SixWayDirections::Left;
    if (up > 0.5f) return SixWayDirections::Up;
    if (up < -0.5f) return SixWayDirections::Down;
    if (front > 0.5f) return SixWayDirections::Front;
    if (front < -0.5f) return SixWayDirections::Back;
    return SixWayDirections::Up;
}

SixWayDirections VectorExtension::InverseDirection(const Object& object, Vec3 target) {
    // The same test for the opposite direction.
    return Direction(object, 2.0f * object.position() - target);
}

}  // namespace kelvane

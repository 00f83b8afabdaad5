#pragma once

#include "kelvane/core/common.h"

namespace kelvane {

/// Which of an object's six sides a point lies on.
enum class SixWayDirections { Up, Down, Left, Right, Front, Back };

/// Camera-relative input directions and six-way directions.
struct VectorExtension {
    /// The stick (x, y) turned to look along the camera with `upwards` as up, flattened onto the plane across
    /// `upwards` and of unit length (zero for a push of 0.00001 or less).
    static Vec3 InputDirection(const Object& camera, float x, float y, Vec3 upwards = kUp);

    /// The hero's form: sideways and forward from the camera, up from the hero, flattened onto the hero's ground.
    static Vec3 InputDirection(const Object& camera, const Object& hero, float x, float y);

    /// Right and left are tested first, then up and down, then front and back; nothing clear is `Up`.
    static SixWayDirections Direction(const Object& object, Vec3 target);
    /// Where the object lies as seen from the target.
    static SixWayDirections InverseDirection(const Object& object, Vec3 target);
};

}  // namespace kelvane

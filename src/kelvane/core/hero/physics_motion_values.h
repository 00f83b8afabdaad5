#pragma once

#include <string_view>

namespace kelvane {

/// A speed profile of the hero: forces in units a second squared, speeds in units a second. In a scene, the five
/// numbers in this order: "35 35 15 50 44".
struct PhysicsMotionValues {
    float accelerationForce = 35;
    float decelerationForce = 35;
    float brakeMinSpeed = 15;  ///< Braking starts only above this speed.
    float brakeForce = 50;
    float maxSpeed = 44;
    bool operator==(const PhysicsMotionValues&) const = default;
};

void parseValue(std::string_view text, PhysicsMotionValues& values);

}  // namespace kelvane

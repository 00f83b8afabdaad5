#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/physics3d/collider3d.h"

/// Questions to the 3D world. They see every move or switch made so far, and ignore a collider that they start
/// inside. A miss gives nothing; `value_or({})` of it is the all-zero record.
namespace platform {

struct Hit3D {
    Ref<Collider3D> collider;
    Vec3 point{0};       ///< On the surface that was met.
    Vec3 normal{0};      ///< Out of that surface.
    float distance = 0;  ///< How far the ray's origin, or the sphere's centre, went.

    Object& object() const { return collider->object(); }
    Body3D* body() const { return collider->attachedBody(); }
};

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// Whether a question sees triggers.
enum class Triggers { Hit, Ignore };

/// All but "IgnoreRaycast", the layer of boxes that only measure.
inline LayerMask pickableLayers() {
    return LayerMask::all().without(Layer("IgnoreRaycast"));
}

/// The nearest collider along the ray; of two equally near, the younger, which is also drawn in front.
std::optional<Hit3D> raycast(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = pickableLayers(),
                             Triggers triggers = Triggers::Hit);

/// The nearest collider between the two points.
std::optional<Hit3D> linecast(Vec3 from, Vec3 to, LayerMask layers = pickableLayers(),
                              Triggers triggers = Triggers::Hit);

/// The first collider that a ball met as its centre moves along the ray.
std::optional<Hit3D> sphereCast(const Ray& ray, float radius, float maxDistance = kUnlimited,
                                LayerMask layers = pickableLayers(), Triggers triggers = Triggers::Hit);

/// The colliders that reach into the ball, oldest first.
std::vector<Ref<Collider3D>> overlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::all(),
                                           Triggers triggers = Triggers::Hit);

}  // namespace platform

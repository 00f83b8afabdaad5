#include "platform/physics3d/collider3d.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics3d/world3d.h"

namespace platform {

void Collider3D::describe(Type<Collider3D>& type) {
    type.field("isTrigger", &Collider3D::isTrigger_);
}

Collider3D::Collider3D() = default;
Collider3D::~Collider3D() = default;

void Collider3D::markStale() {
    if (live()) service<World3D>().queue(*this);
}

void Collider3D::onDisable() {
    service<World3D>().withdraw(*this);
}

void BoxCollider::describe(Type<BoxCollider>& type) {
    Collider3D::describe(type);
    type.field("size", &BoxCollider::size_);
    type.field("center", &BoxCollider::center_);
}

void BoxCollider::setSize(Vec3 size) {
    size_ = size;
    markStale();
}

void BoxCollider::setCenter(Vec3 center) {
    center_ = center;
    markStale();
}

// Exact, unlike Bullet's iterative cast: buttons lie only hundredths of a unit in front of their panels.
std::optional<Collider3D::Entry> BoxCollider::intersect(Vec3 origin, Vec3 direction) const {
    const Bounds box = localBounds();
    Entry entry{.distance = -kUnlimited};
    float exit = kUnlimited;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return {};
            continue;
        }
        const float toMin = (box.min[axis] - origin[axis]) / direction[axis];
        const float toMax = (box.max[axis] - origin[axis]) / direction[axis];
        if (std::min(toMin, toMax) > entry.distance) {
            entry = {.distance = std::min(toMin, toMax)};
            entry.normal[axis] = direction[axis] > 0 ? -1 : 1;
        }
        exit = std::min(exit, std::max(toMin, toMax));
    }
    if (entry.distance < 0 || entry.distance > exit) return {};
    return entry;
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(Vec3 scale) const {
    constexpr float kThinnest = 0.001f;
    const Vec3 half = glm::max(glm::abs(size_ * scale) / 2.0f, kThinnest);
    return std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
}

std::optional<Hit3D> raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return service<World3D>().raycast(ray, maxDistance, layers);
}

}  // namespace platform

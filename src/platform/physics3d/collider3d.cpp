/*
 * Keeps the settings of box, sphere and capsule colliders, makes their Bullet shapes and finds
 * where a line enters them. A setter that alters the shape goes through reshape(), which takes the
 * collider out of World3D, drops the old shape and queues it again; a new material just refreshes.
 * makeShape() works the object's scale into the measurements, whereas intersect() takes its line
 * in the object's own space. Settings changed while a collider is not live wait until onEnable()
 * queues it.
 */
#include "platform/physics3d/collider3d.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics3d/world3d.h"

namespace platform {
namespace {

/// Bullet rounds every corner by its margin, which must not exceed half the thinnest side.
constexpr float kMargin = 0.04f;
// The least half side or radius, so a box of size 0 on one axis still becomes 0.001 thick.
constexpr float kThinnest = 0.0005f;

}  // namespace

void Collider3D::describe(Type<Collider3D>& type) {
    type.field("isTrigger", &Collider3D::isTrigger_);
    type.field("material", &Collider3D::material_);
    type.field("center", &Collider3D::center_);
}

// Constructor and destructor are defined here because the header merely declares the Bullet class
// that a unique_ptr member must be able to delete.
Collider3D::Collider3D() = default;
Collider3D::~Collider3D() = default;

void Collider3D::setTrigger(bool isTrigger) {
    // Setting the same value again must not break off contacts, so it stops here.
    if (std::exchange(isTrigger_, isTrigger) == isTrigger) return;
    // A new epoch makes World3D::intact() refuse the contacts noted so far; they end and may begin
    // anew as the other kind.
    ++epoch_;
    reshape();
}

void Collider3D::setMaterial(const PhysicsMaterial& material) {
    material_ = material;
    if (live()) service<World3D>().refreshMaterial(*this);
}

void Collider3D::setCenter(Vec3 center) {
    center_ = center;
    reshape();
}

void Collider3D::reshape() {
    // Withdrawn before the shape is released, since Bullet objects refer to their shapes by plain
    // pointers. The epoch stays, so a contact can outlast a change of size.
    if (live()) service<World3D>().withdraw(*this);
    shape_.reset();
    markStale();
}

void Collider3D::markStale() {
    if (live()) service<World3D>().queue(*this);
}

void Collider3D::onDisable() {
    // Without this, a collider switched off and on again between two reports would seem to have
    // kept its contacts.
    ++epoch_;
    service<World3D>().withdraw(*this);
}

void BoxCollider::describe(Type<BoxCollider>& type) {
    Collider3D::describe(type);
    type.field("size", &BoxCollider::size_);
}

void BoxCollider::setSize(Vec3 size) {
    size_ = size;
    reshape();
}

// Intersects the line with the three pairs of parallel faces and keeps the latest entry and the
// earliest exit. For a unit box at the origin and a line from (0, 0, -3) along +z, z gives 2.5 and
// 3.5, so the entry is 2.5 with normal (0, 0, -1).
std::optional<Collider3D::Entry> BoxCollider::intersect(Vec3 origin, Vec3 direction) const {
    const Bounds box = localBounds();
    Entry entry{.distance = -kUnlimited};
    float exit = kUnlimited;
    for (int axis = 0; axis < 3; ++axis) {
        // A line parallel to two faces is between them for its whole length or not at all;
        // dividing by zero could give NaN.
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
    // A negative entry means a start inside or a box that lies behind. An entry past the exit is a
    // miss: between one pair of faces from 2 to 3 and another from 4 to 5, it gives 4 > 3.
    if (entry.distance < 0 || entry.distance > exit) return {};
    return entry;
}

std::shared_ptr<btCollisionShape> BoxCollider::makeShape(Vec3 scale) const {
    const Vec3 half = glm::max(glm::abs(size_ * scale) / 2.0f, kThinnest);
    auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    shape->setMargin(std::min({kMargin, half.x, half.y, half.z}));
    return shape;
}

void SphereCollider::describe(Type<SphereCollider>& type) {
    Collider3D::describe(type);
    type.field("radius", &SphereCollider::radius_);
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    reshape();
}

std::optional<Collider3D::Entry> SphereCollider::intersect(Vec3 origin, Vec3 direction) const {
    const Vec3 away = origin - center_;
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(away, direction);
    const float c = glm::dot(away, away) - radius_ * radius_;
    // Refuses a start inside or on the surface, a line that leads away, and one that passes by.
    // With radius 0.5 and a start 3 away heading for the centre, a = 1, b = -3 and c = 8.75, so
    // the distance is 3 - 0.5 = 2.5.
    if (c <= 0 || b > 0 || b * b - a * c < 0) return {};
    const float distance = (-b - std::sqrt(b * b - a * c)) / a;
    return Entry{distance, normalized(away + direction * distance)};
}

std::shared_ptr<btCollisionShape> SphereCollider::makeShape(Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    return std::make_unique<btSphereShape>(std::max(radius_ * std::max({size.x, size.y, size.z}), kThinnest));
}

void CapsuleCollider::describe(Type<CapsuleCollider>& type) {
    Collider3D::describe(type);
    type.field("radius", &CapsuleCollider::radius_);
    type.field("height", &CapsuleCollider::height_);
    type.field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::setSize(float radius, float height) {
    radius_ = radius;
    height_ = height;
    reshape();
}

Bounds CapsuleCollider::localBounds() const {
    Vec3 size(2 * radius_);
    // A height below the diameter counts as the diameter, which leaves a ball.
    size[direction_] = std::max(height_, 2 * radius_);
    return Bounds::around(center_, size);
}

std::optional<Collider3D::Entry> CapsuleCollider::intersect(Vec3 origin, Vec3 direction) const {
    Vec3 axis(0);
    // Half the straight part: height 2 and radius 0.5 give 0.5. The capsule is all that lies
    // within the radius of this segment, so a ball has a zero axis, and the floor on the next line
    // avoids 0 / 0.
    axis[direction_] = std::max(height_ / 2 - radius_, 0.0f);
    const float axisSquared = std::max(glm::dot(axis, axis), 1e-20f);
    const auto nearestOnAxis = [&](Vec3 point) {
        return center_ + axis * clamp(glm::dot(point - center_, axis) / axisSquared, -1, 1);
    };
    const auto gap = [&](float along) {
        const Vec3 point = origin + direction * along;
        return glm::distance(point, nearestOnAxis(point)) - radius_;
    };
    if (gap(0) < 0) return {};

    // The gap to the axis changes along a line as the distance to a convex body does: it falls, then rises. So a
    // search for its least value inside the sphere around the capsule, then a bisection back to where it is zero.
    const float bound = glm::length(axis) + radius_;
    const Vec3 away = origin - center_;
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(away, direction);
    const float c = glm::dot(away, away) - bound * bound;
    if (b * b - a * c < 0) return {};
    // Starts no earlier than the origin, so that a capsule behind it is not found.
    float low = std::max((-b - std::sqrt(b * b - a * c)) / a, 0.0f);
    float high = (-b + std::sqrt(b * b - a * c)) / a;
    if (high < low) return {};
    constexpr int kSteps = 60;
    for (int i = 0; i < kSteps; ++i) {
        const float left = low + (high - low) / 3;
        const float right = high - (high - low) / 3;
        // Drops the third that cannot hold the least gap. Sixty rounds shrink the range by about
        // 3e-11, down to the limit of float.
        if (gap(left) < gap(right)) {
            high = right;
        } else {
            low = left;
        }
    }
    float inside = (low + high) / 2;
    if (gap(inside) >= 0) return {};
    // The gap at 0 is known not to be negative and falls until `inside`, so there is a single
    // crossing between the two to close in on.
    float outside = 0;
    for (int i = 0; i < kSteps; ++i) {
        const float middle = (outside + inside) / 2;
        (gap(middle) < 0 ? inside : outside) = middle;
    }
    const Vec3 point = origin + direction * inside;
    return Entry{inside, normalized(point - nearestOnAxis(point))};
}

std::shared_ptr<btCollisionShape> CapsuleCollider::makeShape(Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    const float across = std::max(size[(direction_ + 1) % 3], size[(direction_ + 2) % 3]);
    const float radius = std::max(radius_ * across, kThinnest);
    // Bullet's length runs between the centres of the round ends. Along y with radius 0.5, height
    // 2 and scale (1, 3, 2), the radius becomes 1 and the straight part 6 - 2 = 4.
    const float straight = std::max(height_ * size[direction_] - 2 * radius, 0.0f);
    if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

}  // namespace platform

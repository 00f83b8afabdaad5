/*
 * Describes the collider kinds and turns each one's settings into shapes through a `ShapeBuilder`.
 * A change to a trigger or friction setting does not edit existing shapes: the collider is
 * detached from `World2D` and queued again, to be built from its current fields. The offset is
 * applied within each `build`, in the object's own space.
 */
#include "platform/physics2d/collider2d.h"

#include "platform/physics2d/shape_builder.h"
#include "platform/physics2d/world2d.h"

namespace platform {

void Collider2D::describe(Type<Collider2D>& type) {
    type.field("isTrigger", &Collider2D::isTrigger_);
    type.field("friction", &Collider2D::friction_);
    type.field("offset", &Collider2D::offset_);
}

void Collider2D::setTrigger(bool isTrigger) {
    // Setting the same value again must not cost a rebuild or advance `epoch_`.
    if (std::exchange(isTrigger_, isTrigger) == isTrigger) return;
    ++epoch_;
    rebuild();
}

void Collider2D::setFriction(float friction) {
    friction_ = friction;
    rebuild();
}

void Collider2D::onDisable() {
    ++epoch_;
    service<World2D>().detach(*this);
}

void Collider2D::markStale() {
    // A collider that is not live is not queued, so changing its settings just stores them.
    if (live()) service<World2D>().queue(*this);
}

void Collider2D::rebuild() {
    service<World2D>().detach(*this);
    markStale();
}

void BoxCollider2D::describe(Type<BoxCollider2D>& type) {
    Collider2D::describe(type);
    type.field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::build(ShapeBuilder& shapes) const {
    shapes.box(offset_, size_);
}

void CircleCollider2D::describe(Type<CircleCollider2D>& type) {
    Collider2D::describe(type);
    type.field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::build(ShapeBuilder& shapes) const {
    shapes.circle(offset_, radius_);
}

void CapsuleCollider2D::describe(Type<CapsuleCollider2D>& type) {
    Collider2D::describe(type);
    type.field("size", &CapsuleCollider2D::size_);
}

void CapsuleCollider2D::build(ShapeBuilder& shapes) const {
    // The waist is a little narrower than the ends, so that its corners never catch on anything.
    constexpr float kWaist = 0.97f;
    // The ends are circles as wide as the capsule, and the box fills the stretch between their
    // centres. A size of 1 by 3 gives a stretch of 2, with circles of radius 0.5 at 1 above and
    // below the offset. When the width is at least the height, the stretch is 0 and the circles
    // coincide.
    const float straight = std::max(size_.y - size_.x, 0.0f);
    shapes.circle(offset_ - Vec2(0, straight / 2), size_.x / 2);
    shapes.circle(offset_ + Vec2(0, straight / 2), size_.x / 2);
    shapes.box(offset_, {size_.x * kWaist, straight});
}

void GroundCollider2D::describe(Type<GroundCollider2D>& type) {
    Collider2D::describe(type);
    type.field("points", &GroundCollider2D::points_);
}

void GroundCollider2D::onCreate() {
    watchPlacement();
    if (points_.size() < 2) fail("ground needs at least two points");
}

std::vector<Vec2> GroundCollider2D::worldPoints() const {
    std::vector<Vec2> points;
    // The offset is added before the matrix is applied, so it turns and scales with the object.
    for (const Vec2 point : points_) points.emplace_back(transformPoint(object().matrix(), {point + offset_, 0}));
    return points;
}

Bounds GroundCollider2D::localBounds() const {
    // Starting from the first point, not from zero, keeps the origin out of the bounds unless the
    // points reach it. With no points, the bounds shrink to the offset.
    Vec2 low = points_.empty() ? Vec2(0) : points_.front();
    Vec2 high = low;
    for (const Vec2 point : points_) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {{low + offset_, 0}, {high + offset_, 0}};
}

void GroundCollider2D::build(ShapeBuilder& shapes) const {
    shapes.ground(offset_, points_);
}

}  // namespace platform

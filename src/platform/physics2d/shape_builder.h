#pragma once

#include <span>
#include <vector>

#include "platform/math/math.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2FixtureDef;

namespace platform {

/// Turns shapes given in an object's own space into Box2D fixtures, with rotation, scale and mirroring worked in.
/// A shape that has been scaled to nothing is left out. For the physics module only.
class ShapeBuilder {
public:
    ShapeBuilder(b2Body& host, const glm::mat3x2& frame, const b2FixtureDef& material, std::vector<b2Fixture*>& made)
        : host_(host), frame_(frame), material_(material), made_(made) {}

    void box(Vec2 center, Vec2 size);
    void circle(Vec2 center, float radius);
    void ground(Vec2 offset, std::span<const Vec2> leftToRight);

private:
    Vec2 place(Vec2 point) const { return frame_ * Vec3(point, 1); }
    float areaFactor() const { return glm::determinant(glm::mat2(frame_)); }
    void add(const b2Shape& shape);

    b2Body& host_;
    glm::mat3x2 frame_;
    const b2FixtureDef& material_;
    std::vector<b2Fixture*>& made_;
};

}  // namespace platform

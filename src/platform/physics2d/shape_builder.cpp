#include "platform/physics2d/shape_builder.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace platform {
namespace {

/// Box2D cannot tell points apart that are much closer than this.
constexpr float kShortest = 2 * b2_linearSlop;

}  // namespace

void ShapeBuilder::box(Vec2 center, Vec2 size) {
    const float longest = std::max(glm::length(frame_[0] * size.x), glm::length(frame_[1] * size.y));
    if (std::abs(areaFactor() * size.x * size.y) <= kShortest * longest) return;

    std::vector<b2Vec2> corners;
    for (const Vec2 side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 corner = place(center + side * size / 2.0f);
        corners.emplace_back(corner.x, corner.y);
    }
    b2PolygonShape shape;
    shape.Set(corners.data(), static_cast<int>(corners.size()));
    add(shape);
}

void ShapeBuilder::circle(Vec2 center, float radius) {
    b2CircleShape shape;
    shape.m_p = {place(center).x, place(center).y};
    shape.m_radius = radius * std::max(glm::length(frame_[0]), glm::length(frame_[1]));
    if (areaFactor() != 0 && shape.m_radius > kShortest) add(shape);
}

void ShapeBuilder::ground(Vec2 offset, std::span<const Vec2> leftToRight) {
    std::vector<b2Vec2> chain;
    for (const Vec2 point : leftToRight) {
        const b2Vec2 placed(place(point + offset).x, place(point + offset).y);
        if (chain.empty() || b2Distance(chain.back(), placed) > kShortest) chain.push_back(placed);
    }
    if (chain.size() < 2 || areaFactor() == 0) return;

    // A chain is solid on the right of its direction; a mirror has already turned it round.
    if (areaFactor() > 0) std::ranges::reverse(chain);
    // Carrying both ends straight on lets a body cross onto the next piece of ground without a bump.
    const b2Vec2 before = 2 * chain.front() - chain[1];
    const b2Vec2 after = 2 * chain.back() - chain[chain.size() - 2];
    b2ChainShape shape;
    shape.CreateChain(chain.data(), static_cast<int>(chain.size()), before, after);
    add(shape);
}

void ShapeBuilder::add(const b2Shape& shape) {
    b2FixtureDef definition = material_;
    definition.shape = &shape;
    made_.push_back(host_.CreateFixture(&definition));
}

}  // namespace platform

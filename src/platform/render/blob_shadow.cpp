#include "platform/render/blob_shadow.h"

#include "platform/physics3d/casts3d.h"
#include "platform/render/batcher.h"

namespace platform {
namespace {

/// Off the ground, so that the ground's own depth does not cut through the disc.
constexpr float kLift = 0.04f;

/// What is left of the disc's size at the end of its reach.
constexpr float kSmallestAtReach = 0.4f;

}  // namespace

void BlobShadow::describe(Type<BlobShadow>& type) {
    ImageRenderer::describe(type);
    type.field("radius", &BlobShadow::radius);
    type.field("reach", &BlobShadow::reach);
    type.field("strength", &BlobShadow::strength);
    type.field("start", &BlobShadow::start);
    type.field("ground", &BlobShadow::ground);
}

void BlobShadow::onEnable() {
    Effect::onEnable();
    wake();
}

bool BlobShadow::advance() {
    const Vec3 from = object().position() + kUp * start;
    const std::optional<Hit3D> hit = raycast({from, -kUp}, start + reach, ground);
    height_ = hit ? hit->distance - start : -1;
    if (hit) {
        point_ = hit->point;
        normal_ = hit->normal;
    }
    return true;
}

Bounds BlobShadow::localBounds() const {
    if (!grounded() || height_ > reach) return Bounds::around(object().position(), Vec3(0));
    return Bounds::around(point_, Vec3(radius * 2));
}

void BlobShadow::draw(Batcher& batcher) const {
    const float rise = clamp01(height_ / reach);
    const float size = radius * lerp(1, kSmallestAtReach, rise);
    const Color shade{0, 0, 0, strength * (1 - rise)};
    // Square to the ground's normal; its sides follow the world's forward where they can.
    const Vec3 across =
        normalized(std::abs(normal_.z) < 0.9f ? glm::cross(normal_, kForward) : glm::cross(normal_, kRight));
    const Vec3 along = glm::cross(across, normal_);
    const Vec3 middle = point_ + normal_ * kLift;
    const Image dot = image ? image : Image::softDot();
    const auto corner = [&](float x, float y) {
        return FlatVertex{middle + (across * x + along * y) * size, dot.uv(Vec2(x, y) / 2.0f + 0.5f), shade};
    };
    batcher.quad(dot, {corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)});
}

}  // namespace platform

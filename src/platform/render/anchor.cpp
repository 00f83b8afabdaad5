/*
 * Pins an object to a screen point by turning that point into a world position at the object's own
 * depth, then into its parent's space. It runs at start and in every late update, so it follows
 * camera and screen changes.
 */
#include "platform/render/anchor.h"

#include <ranges>

#include "platform/render/camera.h"

namespace platform {

void Anchor::describe(Type<Anchor>& type) {
    type.field("point", &Anchor::point);
    type.field("offset", &Anchor::offset);
    // Before the late work of the behaviours that read where things are on screen.
    type.order(-100);
}

void Anchor::place() {
    const std::vector<Camera*> cameras = Camera::all();
    const auto seen = std::ranges::find_if(
        cameras | std::views::reverse, [&](const Camera* camera) { return camera->layers.contains(object().layer()); });
    // An object whose layer no live camera draws stays where it is.
    if (seen == (cameras | std::views::reverse).end()) return;
    const Camera& camera = **seen;
    // The present depth is reused because in perspective the same viewport point lies further from
    // the axis as distance grows.
    const float depth = camera.worldToViewport(object().position()).z;
    const Vec3 world = camera.viewportToWorld(Vec3(point, depth));
    const Ref<Object> parent = object().parent();
    const Vec3 local = parent ? Vec3(glm::inverse(parent->matrix()) * glm::vec4(world, 1)) : world;
    const Vec3 placed(Vec2(local) + offset, object().localPosition().z);
    if (placed != object().localPosition()) object().setLocalPosition(placed);
}

}  // namespace platform

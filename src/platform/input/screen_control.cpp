/*
 * Works out where a round control appears on the screen and how near a touch comes to it.
 * Everything starts from the camera that sees the object: onScreen projects the art through it,
 * reachOf measures a touch against that circle, and pointAt goes the other way, from a pixel to
 * the control's own plane. Without such a camera all of them give nothing. A control is registered
 * with Controls only while it is enabled.
 */
#include "platform/input/screen_control.h"

#include <ranges>

#include "platform/input/controls.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace platform {

void ScreenControl::describe(Type<ScreenControl>& type) {
    type.field("radius", &ScreenControl::radius);
    type.field("margin", &ScreenControl::margin);
}

const Camera* ScreenControl::camera() const {
    const std::vector<Camera*> cameras = Camera::all();
    for (const Camera* seeing : cameras | std::views::reverse) {
        const float depth = seeing->worldToScreen(object().position()).z;
        if (seeing->layers.contains(object().layer()) && depth >= seeing->near && depth <= seeing->far) return seeing;
    }
    return nullptr;
}

std::optional<ScreenControl::Circle> ScreenControl::onScreen() const {
    const Camera* seeing = camera();
    if (!seeing) return std::nullopt;
    const Vec3 centre = seeing->worldToScreen(object().position());
    // A point on the rim along the control's own x axis, so the object's scale and rotation count
    // in the pixel radius.
    const Vec3 edge = seeing->worldToScreen(Vec3(object().matrix() * glm::vec4(radius, 0, 0, 1)));
    return Circle{Vec2(centre), glm::distance(Vec2(centre), Vec2(edge))};
}

std::optional<Vec2> ScreenControl::pointAt(Vec2 pixel) const {
    const Camera* seeing = camera();
    if (!seeing) return std::nullopt;
    const float depth = seeing->worldToScreen(object().position()).z;
    const Vec3 world = seeing->screenToWorld(Vec3(pixel, depth));
    return Vec2(glm::inverse(object().matrix()) * glm::vec4(world, 1));
}

std::optional<float> ScreenControl::reachOf(Vec2 pixel) const {
    const std::optional<Circle> circle = onScreen();
    if (!circle || circle->radius <= 0) return std::nullopt;
    // With a radius of 50 pixels and a margin of 0.4 the reach is 70 pixels, so a touch 35 pixels
    // from the centre gives 0.5.
    const float reach = glm::distance(pixel, circle->centre) / (circle->radius * (1 + margin));
    return reach <= 1 ? std::optional(reach) : std::nullopt;
}

void ScreenControl::onEnable() {
    controls().add(*this);
}

void ScreenControl::onDisable() {
    controls().remove(*this);
}

}  // namespace platform

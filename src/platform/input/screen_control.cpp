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

std::optional<ScreenControl::Circle> ScreenControl::onScreen() const {
    const std::vector<Camera*> cameras = Camera::all();
    for (const Camera* camera : cameras | std::views::reverse) {
        if (!camera->layers.contains(object().layer())) continue;
        const Vec3 centre = camera->worldToScreen(object().position());
        if (centre.z < camera->near || centre.z > camera->far) continue;
        const Vec3 edge = camera->worldToScreen(Vec3(object().matrix() * glm::vec4(radius, 0, 0, 1)));
        return Circle{Vec2(centre), glm::distance(Vec2(centre), Vec2(edge))};
    }
    return std::nullopt;
}

std::optional<float> ScreenControl::reachOf(Vec2 pixel) const {
    const std::optional<Circle> circle = onScreen();
    if (!circle || circle->radius <= 0) return std::nullopt;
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

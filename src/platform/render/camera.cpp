/*
 * Converts between screen, viewport and world, and packs the camera's state into a View for
 * drawing. Conversions go through the camera's own space, where halfExtents gives the size of the
 * view at a distance; screen points are first scaled to viewport points. Enabled cameras list
 * themselves with the stage, and that list is what the static lookups search.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/game.h"
#include "platform/render/stage.h"

namespace platform {

void Camera::describe(Type<Camera>& type) {
    type.field("orthographic", &Camera::orthographic);
    type.field("size", &Camera::size);
    type.field("fieldOfView", &Camera::fieldOfView);
    type.field("smoothEdges", &Camera::smoothEdges);
    type.field("near", &Camera::near);
    type.field("far", &Camera::far);
    type.field("depth", &Camera::depth);
    type.field("clear", &Camera::clear, {"color", "depth"});
    type.field("background", &Camera::background);
    type.field("layers", &Camera::layers);
    type.field("layerCullDistances", &Camera::layerCullDistances);
}

Camera& Camera::main() {
    if (const Ref<Camera> camera = tryMain()) return *camera;
    fail("no camera is tagged \"MainCamera\"");
}

Ref<Camera> Camera::tryMain() {
    Camera* oldest = nullptr;
    for (Camera* camera : stage().cameras) {
        if (camera->object().tag() == "MainCamera" && (!oldest || camera->serial() < oldest->serial())) oldest = camera;
    }
    return oldest;
}

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> cameras = stage().cameras;
    // The serial settles equal depths, so the order does not depend on which camera was enabled
    // first.
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->serial()); });
    return cameras;
}

float Camera::aspect() const {
    const Vec2 screen = screenSize();
    return screen.x / screen.y;
}

Vec2 Camera::halfExtents(float distance) const {
    // With a field of view of 60, a distance of 10 gives 10 * tan(30°), about 5.77; an
    // orthographic view ignores the distance.
    const float height = orthographic ? size : distance * std::tan(glm::radians(fieldOfView / 2));
    return {height * aspect(), height};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Vec2 across = (Vec2(point) * 2.0f - 1.0f) * halfExtents(point.z);
    return object().position() + object().rotation() * Vec3(across, point.z);
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    // For a unit quaternion the conjugate is the inverse, so this turns the offset into camera
    // space.
    const Vec3 seen = glm::conjugate(object().rotation()) * (point - object().position());
    const Vec2 half = halfExtents(seen.z);
    // In perspective the view shrinks to nothing at the camera's own plane; such a point is
    // reported at the centre instead of dividing by zero. Behind the camera the extents turn
    // negative and mirror the point, so callers need to look at z too.
    return {half.y == 0 ? Vec2(0.5f) : (Vec2(seen) / half + 1.0f) / 2.0f, seen.z};
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    return viewportToWorld(point / Vec3(screenSize(), 1));
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    return worldToViewport(point) * Vec3(screenSize(), 1);
}

Ray Camera::screenRay(Vec2 pixel) const {
    // Sideways travel per unit forward, hence the extents at distance 1. Orthographic rays all run
    // parallel.
    const Vec2 slope = orthographic ? Vec2(0) : (pixel / Vec2(screenSize()) * 2.0f - 1.0f) * halfExtents(1);
    return {screenToWorld({pixel, near}), object().rotation() * normalized(Vec3(slope, 1))};
}

View Camera::view() const {
    const Vec3 position = object().position();
    const Quat rotation = object().rotation();
    // Distance 1 makes half.y the tangent of half the angle in perspective, and plain `size`
    // otherwise. The focal length below follows from it: 1080 pixels and a size of 5 give 108
    // pixels per unit.
    const Vec2 half = halfExtents(1);
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                                         : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), near, far);
    // The translation applies first, then the inverse rotation, which puts the camera at the
    // origin looking along +z.
    return {.viewProjection = projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position),
            .position = position,
            .right = rotation * kRight,
            .up = rotation * kUp,
            .forward = rotation * kForward,
            .orthographic = orthographic,
            .focalLength = static_cast<float>(screenSize().y) / (2 * half.y),
            .layers = layers,
            .cullDistances = layerCullDistances.distances};
}

void parseValue(std::string_view text, Camera::LayerDistances& value) {
    // Layers the text does not name go back to 0, and one named twice keeps its last distance.
    value = {};
    for (const std::string_view item : splitList(text)) {
        // Splitting at the last space lets layer names contain spaces: "Far Trees 80" gives "Far
        // Trees" and 80.
        const std::size_t space = item.rfind(' ');
        if (space == std::string_view::npos) fail("\"{}\" is not a layer followed by a distance", item);
        value.distances[Layer(item.substr(0, space)).number()] = parseAs<float>(item.substr(space + 1));
    }
}

void Camera::onEnable() {
    stage().cameras.push_back(this);
}

void Camera::onDisable() {
    // The stage holds plain pointers, so a camera must leave the list before it is destroyed.
    std::erase(stage().cameras, this);
}

}  // namespace platform

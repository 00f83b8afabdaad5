/*
 * Holds what renderers share: their described fields, their place in the stage while enabled, and
 * the test of whether a view shows them. isVisible asks footprint about the stage's cameras until
 * one has the renderer in view; footprint rejects by layer, empty box and distance before it asks
 * the view. Tints register with the stage too, by object.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/stage.h"

namespace platform {

void Renderer::describe(Type<Renderer>& type) {
    type.field("color", &Renderer::color);
    type.field("sortingLayer", &Renderer::sortingLayer);
    type.field("order", &Renderer::order);
    type.field("additive", &Renderer::additive);
    type.field("cullDistance", &Renderer::cullDistance);
}

bool Renderer::isVisible() const {
    return live() &&
           std::ranges::any_of(stage().cameras, [&](Camera* camera) { return footprint(camera->view()).inView(); });
}

Footprint Renderer::footprint(const View& view) const {
    if (!view.layers.contains(object().layer())) return {};
    const Bounds box = localBounds();
    if (box.min == box.max) return {};
    // If both distances are 0, there is no limit.
    const float limit = cullDistance > 0 ? cullDistance : view.cullDistances[object().layer().number()];
    if (limit > 0) {
        const Bounds world = box.transformed(toWorld());
        // How far the camera lies outside the box on each axis, 0 within it: for a box from 2 to
        // 5, a camera at 0 gives 2 and one at 3 gives 0. The distance is thus to the box's nearest
        // point, not its centre.
        const Vec3 gap = glm::max(glm::max(world.min - view.position, view.position - world.max), Vec3(0));
        if (glm::dot(gap, gap) > limit * limit) return {};
    }
    return view.footprint(box, toWorld());
}

void Renderer::onEnable() {
    stage().add(*this);
}

void Renderer::onDisable() {
    stage().remove(*this);
}

void ImageRenderer::describe(Type<ImageRenderer>& type) {
    Renderer::describe(type);
    type.field("image", &ImageRenderer::image);
}

void Tint::describe(Type<Tint>& type) {
    type.field("color", &Tint::color);
    type.field("alpha", &Tint::alpha);
}

void Tint::onEnable() {
    stage().tints[&object()] = this;
}

void Tint::onDisable() {
    stage().tints.erase(&object());
}

Vec2 completeSize(Vec2 wanted, Vec2 natural) {
    if (wanted.x == 0 && wanted.y == 0) return natural;
    // A wanted (0, 50) with a natural (200, 100) gives (100, 50).
    if (wanted.x == 0) return {wanted.y * natural.x / natural.y, wanted.y};
    if (wanted.y == 0) return {wanted.x, wanted.x * natural.y / natural.x};
    return wanted;
}

}  // namespace platform

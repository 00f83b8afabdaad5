/*
 * Records where an object has been and draws that path as a flat band turned towards the camera.
 * `advance` keeps the points newest first, so the oldest is at the back and expiry has to look at
 * that end alone; `localBounds` and `draw` read the same path.
 */
#include "platform/render/trail.h"

#include "platform/core/time.h"
#include "platform/render/batcher.h"

namespace platform {

void Trail::describe(Type<Trail>& type) {
    ImageRenderer::describe(type);
    type.field("time", &Trail::time);
    type.field("width", &Trail::width);
    type.field("endWidth", &Trail::endWidth);
    type.field("endColor", &Trail::endColor);
}

void Trail::onEnable() {
    Effect::onEnable();
    clear();
    wake();
}

bool Trail::advance() {
    for (Point& point : path_) point.age += deltaTime();
    while (!path_.empty() && path_.back().age >= time) path_.pop_back();
    const Vec3 position = object().position();
    // An object at rest adds no point, so the band behind it shortens as the old ones expire.
    if (time > 0 && (path_.empty() || !nearlyEqual(path_.front().position, position))) path_.push_front({position, 0});
    return true;
}

Bounds Trail::localBounds() const {
    if (!hasLength()) return Bounds::around(object().position(), Vec3(0));
    Bounds box{path_[0].position, path_[0].position};
    for (const Point& point : path_) box = {glm::min(box.min, point.position), glm::max(box.max, point.position)};
    const float reach = std::max(width, endWidth) * scale() / 2;
    return {box.min - reach, box.max + reach};
}

void Trail::draw(Batcher& batcher) const {
    std::vector<FlatVertex> band;
    for (std::size_t i = 0; i < path_.size(); ++i) {
        const Vec3 along = path_[i == 0 ? 0 : i - 1].position - path_[std::min(i + 1, path_.size() - 1)].position;
        const float age = clamp01(path_[i].age / time);
        // Square to both the path and the view direction. With `width` 1, `endWidth` 0 and scale
        // 1, a point at half its time gets 0.5 units, 0.25 to either side.
        const Vec3 across =
            normalized(glm::cross(batcher.view().forward, along)) * lerp(width, endWidth, age) * scale();
        for (const float side : {0.0f, 1.0f}) {
            band.push_back({path_[i].position + across * (side - 0.5f), image.uv(Vec2(1 - age, side)),
                            lerp(kWhite, endColor, age)});
        }
    }
    batcher.strip(image, band);
}

}  // namespace platform

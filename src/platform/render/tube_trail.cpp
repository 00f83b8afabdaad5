/*
 * Leaves rings along an object's path and joins them into a shaded tube. `advance` ages the rings,
 * drops expired ones from the back and adds one at the front once the object has gone far enough.
 * `draw` puts a head at the object's present position before them, builds vertices ring by ring
 * and links each ring to the one before it, so a single stored ring is already enough for a piece
 * of tube.
 */
#include "platform/render/tube_trail.h"

#include <numbers>

#include "platform/core/time.h"
#include "platform/render/batcher.h"
#include "platform/render/palette.h"

namespace platform {
namespace {

/// A facing of the light gives this much of the colour, and the far side the rest of one, so that a tube looks round.
constexpr float kShadeOfTube = 0.7f;

// The keys are spread evenly from head to tail and blended in between. With keys 1, 0.5 and 0,
// `along` 0.75 gives place 1.5, halfway from the second key to the third, so 0.25. At `along` 1
// the next key is held to the last one.
float widthAt(const Curve& curve, float along) {
    if (curve.keys.empty()) return 1;
    const float place = clamp01(along) * static_cast<float>(curve.keys.size() - 1);
    const auto key = static_cast<std::size_t>(place);
    return lerp(curve.keys[key], curve.keys[std::min(key + 1, curve.keys.size() - 1)], place - static_cast<float>(key));
}

}  // namespace

void TubeTrail::describe(Type<TubeTrail>& type) {
    ImageRenderer::describe(type);
    type.field("time", &TubeTrail::time);
    type.field("radius", &TubeTrail::radius);
    type.field("widthCurve", &TubeTrail::widthCurve);
    type.field("endColor", &TubeTrail::endColor);
    type.field("divisions", &TubeTrail::divisions);
    type.field("minVertexDistance", &TubeTrail::minVertexDistance);
}

void TubeTrail::onEnable() {
    Effect::onEnable();
    clear();
    wake();
}

bool TubeTrail::advance() {
    for (Point& point : path_) point.age += deltaTime();
    while (!path_.empty() && path_.back().age >= time) path_.pop_back();
    const Vec3 position = object().position();
    if (time > 0 && (path_.empty() || glm::distance(path_.front().position, position) > minVertexDistance)) {
        path_.push_front({position, 0});
    }
    return true;
}

Bounds TubeTrail::localBounds() const {
    if (path_.empty()) return Bounds::around(object().position(), Vec3(0));
    Bounds box{object().position(), object().position()};
    for (const Point& point : path_) box = {glm::min(box.min, point.position), glm::max(box.max, point.position)};
    // Starts at 1 because an empty curve means 1; a curve that stays below that gets a box with
    // room to spare.
    float widest = 1;
    for (const float key : widthCurve.keys) widest = std::max(widest, key);
    return {box.min - radius * widest, box.max + radius * widest};
}

void TubeTrail::draw(Batcher& batcher) const {
    // Fewer than three sides would enclose no space.
    const int around = std::max(divisions, 3);
    const Palette* palette = Palette::current();
    const View& view = batcher.view();
    const Vec3 light = palette ? palette->towardsSun() : normalized(view.up - view.forward);
    // The head follows the object between the rings that it leaves.
    std::vector<Point> path{{object().position(), 0}};
    path.insert(path.end(), path_.begin(), path_.end());
    std::vector<FlatVertex> vertices;
    std::vector<std::uint32_t> indices;
    Vec3 side = kRight;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 along =
            normalized(path[i == 0 ? 0 : i - 1].position - path[std::min(i + 1, path.size() - 1)].position);
        // Each ring's side is the last one's, turned square to the path, so that the tube does not twist.
        Vec3 square = side - along * glm::dot(side, along);
        // A path that runs along the last side leaves nothing of it to project, so a new side is
        // chosen: square to `kUp` and the path, or `kRight` where the path is too close to
        // vertical for that cross product.
        if (glm::dot(square, square) < 1e-6f) square = std::abs(along.y) < 0.9f ? glm::cross(kUp, along) : kRight;
        side = normalized(square);
        const Vec3 up = glm::cross(along, side);
        const float age = clamp01(path[i].age / time);
        const float width = radius * widthAt(widthCurve, age);
        const Color paint = lerp(kWhite, endColor, age);
        // The first vertex is repeated at the end, because the image's edge needs both 0 and 1
        // there. Twelve divisions make 13 vertices a ring, so ring 2 starts at index 26.
        for (int step = 0; step <= around; ++step) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(around);
            const Vec3 normal = side * std::cos(angle) + up * std::sin(angle);
            // Gives 1 facing the light, 0.7 side-on and 0.4 facing away.
            const float lit = kShadeOfTube + (1 - kShadeOfTube) * glm::dot(normal, light);
            vertices.push_back({path[i].position + normal * width,
                                image.uv(Vec2(1 - age, static_cast<float>(step) / static_cast<float>(around))),
                                {paint.r * lit, paint.g * lit, paint.b * lit, paint.a}});
        }
        if (i == 0) continue;
        const auto ring = [&](std::size_t index) { return static_cast<std::uint32_t>(index * (around + 1)); };
        for (int step = 0; step < around; ++step) {
            const std::uint32_t a = ring(i - 1) + step, b = ring(i) + step;
            // Flat pieces are drawn in any order and untested against each other: the far side would show through.
            const Vec3 middle = (vertices[a].position + vertices[b + 1].position) / 2.0f;
            // From the tube's axis to the middle of this piece; a negative product with the
            // direction to the eye means that the piece faces away and is left out.
            const Vec3 outward = middle - (path[i - 1].position + path[i].position) / 2.0f;
            const Vec3 towardsEye = view.orthographic ? -view.forward : view.position - middle;
            if (glm::dot(outward, towardsEye) < 0) continue;
            for (const std::uint32_t index : {a, b, a + 1, a + 1, b, b + 1}) indices.push_back(index);
        }
    }
    if (!indices.empty()) batcher.triangles(image, vertices, indices);
}

}  // namespace platform

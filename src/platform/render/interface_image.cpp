/*
 * Draws a picture whole, cut to a bar or column, or as a radial fan, according to its fill.
 * `rectangle` places the full picture around the pivot, and both ways of cutting it take their
 * texture coordinates from `uvAt` against that full rectangle, so a partial fill uncovers the
 * picture rather than squeezing it. `draw` settles the empty and full cases before it hands over
 * to `drawRadial`, which relies on a share strictly between 0 and 1.
 */
#include "platform/render/interface_image.h"

#include <algorithm>
#include <vector>

#include "platform/render/batcher.h"

namespace platform {
namespace {

constexpr float kFullTurn = 360;

/// The degrees of a direction in the usual sense: counter-clockwise from the right.
float startOf(InterfaceImage::Origin origin) {
    // Indexed by the value of `Origin`, so the order must stay left, right, bottom, top.
    constexpr float kDegrees[] = {180, 0, 270, 90};
    return kDegrees[static_cast<int>(origin)];
}

float wrapped(float degrees) {
    // `fmod` keeps the sign of its argument, so -90 stays -90 here and becomes 270 below.
    const float turn = std::fmod(degrees, kFullTurn);
    return turn < 0 ? turn + kFullTurn : turn;
}

}  // namespace

void InterfaceImage::describe(Type<InterfaceImage>& type) {
    ImageRenderer::describe(type);
    type.field("size", &InterfaceImage::wantedSize);
    type.field("pivot", &InterfaceImage::pivot_);
    type.field("fill", &InterfaceImage::fill, {"whole", "horizontal", "vertical", "radial"});
    type.field("origin", &InterfaceImage::origin, {"left", "right", "bottom", "top"});
    type.field("clockwise", &InterfaceImage::clockwise);
    type.field("fillAmount", &InterfaceImage::fillAmount_);
    type.operation("SetFillAmount", &InterfaceImage::setFillAmount);
}

Vec2 InterfaceImage::size() const {
    return completeSize(wantedSize, image.size());
}

Box2 InterfaceImage::rectangle() const {
    const Vec2 extent = size();
    // The object's origin falls on the pivot: an extent of (2, 1) with pivot (0.5, 0) spans (-1,
    // 0) to (1, 1). A negative x marks the pivot as unset, and then both axes come from the image.
    const Vec2 corner = -extent * (pivot_.x >= 0 ? pivot_ : image.pivot());
    return {corner, corner + extent};
}

void InterfaceImage::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

Bounds InterfaceImage::localBounds() const {
    // The full rectangle, whatever share is shown, so the bounds do not change with the fill.
    const Box2 area = rectangle();
    return {{area.min, 0}, {area.max, 0}};
}

Vec2 InterfaceImage::uvAt(const Box2& whole, Vec2 point) const {
    // The lower limit on the size avoids a division by zero when the rectangle has no width or
    // height.
    return image.uv((point - whole.min) / glm::max(whole.size(), Vec2(1e-6f)));
}

void InterfaceImage::draw(Batcher& batcher) const {
    const Box2 whole = rectangle();
    // Clamped again because `describe` also exposes the field itself, which does not go through
    // `setFillAmount`.
    const float amount = std::clamp(fillAmount_, 0.0f, 1.0f);
    if (fill == Fill::Whole || amount >= 1) return batcher.quad(image, whole, image.uvArea());
    if (amount <= 0) return;
    if (fill == Fill::Radial) return drawRadial(batcher, whole);

    // A bar fills from its left edge unless it is told the right; a column from the bottom unless told the top.
    Box2 shown = whole;
    // With x from -1 to 1 and an amount of 0.25, the extent is 0.5: a bar from the left ends at
    // -0.5, one from the right starts at 0.5.
    const Vec2 extent = whole.size() * amount;
    if (fill == Fill::Horizontal && origin == Origin::Right) {
        shown.min.x = whole.max.x - extent.x;
    } else if (fill == Fill::Horizontal) {
        shown.max.x = whole.min.x + extent.x;
    } else if (origin == Origin::Top) {
        shown.min.y = whole.max.y - extent.y;
    } else {
        shown.max.y = whole.min.y + extent.y;
    }
    batcher.quad(image, shown, {uvAt(whole, shown.min), uvAt(whole, shown.max)});
}

/// A fan about the centre whose rim runs along the rectangle's edges, with a corner wherever the sweep passes one.
void InterfaceImage::drawRadial(Batcher& batcher, const Box2& whole) const {
    const Vec2 centre = (whole.min + whole.max) * 0.5f;
    const Vec2 half = whole.size() * 0.5f;
    const float start = startOf(origin);
    const float sweep = fillAmount_ * kFullTurn;
    const float sign = clockwise ? -1.0f : 1.0f;

    // Stops are degrees travelled from the start, whichever way the sweep turns. For a square
    // filled by half, clockwise from the top, the corners lie at 45, 135, 225 and 315, so the
    // stops become 0, 45, 135 and 180.
    std::vector<float> stops{0, sweep};
    for (const Vec2 corner : {half, Vec2(-half.x, half.y), -half, Vec2(half.x, -half.y)}) {
        const float degrees = glm::degrees(std::atan2(corner.y, corner.x));
        const float along = wrapped(sign * (degrees - start));
        // Strictly between the ends, so a corner that coincides with one adds no empty triangle.
        if (along > 0 && along < sweep) stops.push_back(along);
    }
    std::ranges::sort(stops);

    const auto rim = [&](float along) {
        const float radians = glm::radians(start + sign * along);
        const Vec2 direction(std::cos(radians), std::sin(radians));
        // The nearer of the two edges that the ray meets; a ray parallel to an edge gets a huge
        // distance, so the other decides. With half (2, 1) at 45 degrees the distances are 2.83
        // and 1.41, which gives the corner (1, 1) from the centre.
        const float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f,
                                     std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f);
        return centre + direction * reach;
    };
    std::vector<FlatVertex> vertices{{.position = Vec3(centre, 0), .uv = uvAt(whole, centre)}};
    std::vector<std::uint32_t> indices;
    for (size_t i = 0; i < stops.size(); ++i) {
        const Vec2 point = rim(stops[i]);
        vertices.push_back({.position = Vec3(point, 0), .uv = uvAt(whole, point)});
        // Vertex 0 is the centre, so stop i is vertex i + 1 and each stop after the first closes a
        // triangle with the one before. Four stops give five vertices and three triangles.
        if (i > 0) indices.insert(indices.end(), {0, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + 1)});
    }
    batcher.triangles(image, vertices, indices);
}

}  // namespace platform

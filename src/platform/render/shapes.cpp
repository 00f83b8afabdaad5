/*
 * Builds flat triangles from a list of points, as a filled outline or as an image laid along a
 * line. Drawing and asking for the bounds both go through ensureBuilt, which calls the subclass's
 * build once and keeps the result until rebuild clears the flag. Polygon cuts its outline into
 * triangles; Ribbon may first smooth its line, then lays whole repeats of the image along it with
 * mitred joins.
 */
#include "platform/render/shapes.h"

#include <numeric>

namespace platform {
namespace {

constexpr int kStepsPerCurve = 8;
constexpr float kLongestMitre = 2;  ///< Times the ribbon's width.

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<Vec2> withoutRepeats(std::vector<Vec2> points, bool closed) {
    // Only neighbouring repeats go; a point that the line returns to later stays. A closed line's
    // last point goes if it equals the first, since the closing edge is implied and would have no
    // length.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (closed && points.size() > 1 && points.front() == points.back()) points.pop_back();
    return points;
}

/// Cuts off one corner after another, each time the one that leaves the shortest new edge: slivers are slow to draw.
std::vector<std::uint32_t> triangulate(const std::vector<Vec2>& points) {
    std::vector<std::uint32_t> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    float area = 0;
    // The sum is twice the signed area, negative for a clockwise outline. Reversing that one lets
    // canCut take a positive cross product as a corner that bulges outwards.
    for (const std::uint32_t i : ring) area += cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0) std::ranges::reverse(ring);

    const auto cornerAt = [&](std::size_t i) {
        return std::array{ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
    };
    // A corner can go if it turns left and no other remaining point lies in its triangle or on its
    // edge. Points are compared by place, not index, so one that coincides with a corner does not
    // block the cut.
    const auto canCut = [&](Vec2 a, Vec2 b, Vec2 c) {
        return cross(b - a, c - b) > 0 && std::ranges::none_of(ring, [&](std::uint32_t other) {
                   const Vec2 p = points[other];
                   return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                          cross(a - c, p - c) >= 0;
               });
    };
    std::vector<std::uint32_t> indices;
    while (ring.size() >= 3) {
        std::optional<std::size_t> best;
        float shortest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const auto [a, b, c] = cornerAt(i);
            const float length = glm::distance(points[a], points[c]);
            // The cheap length test comes first, so canCut, which walks the whole ring, runs only
            // for a corner that would beat the best so far.
            if (length < shortest && canCut(points[a], points[b], points[c])) {
                shortest = length;
                best = i;
            }
        }
        if (!best) break;  // What is left has no area, or crosses itself.
        std::ranges::copy(cornerAt(*best), std::back_inserter(indices));
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(*best));
    }
    return indices;
}

/// The point at `index`, which wraps around a closed line and stops at the ends of an open one.
Vec2 pointAt(const std::vector<Vec2>& line, int index, bool closed) {
    const int count = static_cast<int>(line.size());
    // Of four points, index -1 gives the last when closed and the first when open.
    return line[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

/// A Catmull-Rom curve through the points.
std::vector<Vec2> curveThrough(const std::vector<Vec2>& line, bool closed) {
    std::vector<Vec2> curve;
    for (int i = 0; i < std::ssize(line) - (closed ? 0 : 1); ++i) {
        const Vec2 from = line[i];
        const Vec2 to = pointAt(line, i + 1, closed);
        // Half the way between a point's two neighbours, so adjoining pieces share a tangent and
        // meet without a kink.
        const Vec2 leaving = (to - pointAt(line, i - 1, closed)) / 2.0f;
        const Vec2 arriving = (pointAt(line, i + 2, closed) - from) / 2.0f;
        for (int step = 0; step < kStepsPerCurve; ++step) {
            const float t = static_cast<float>(step) / kStepsPerCurve;
            // A cubic Hermite curve: at t = 0.5 it is the midpoint plus (leaving - arriving) / 8.
            // The end at t = 1 is left to the next piece, or to the line after the loop if there
            // is none.
            curve.push_back(lerp(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving));
        }
    }
    if (!closed) curve.push_back(line.back());
    return curve;
}

/// One unit to the left of both segments that meet at a point.
Vec2 mitreAt(const std::vector<Vec2>& line, int index, bool closed) {
    const Vec2 point = pointAt(line, index, closed);
    const Vec2 in = normalized(point - pointAt(line, index - 1, closed));
    const Vec2 out = normalized(pointAt(line, index + 1, closed) - point);
    const Vec2 along = normalized(in + out);
    // The dot product is the cosine of half the turn, and dividing by it keeps both edges at full
    // width: a right angle gives 1 / 0.707, about 1.41. Turns sharper than 120 degrees would pass
    // kLongestMitre and are held at 2.
    return Vec2(-along.y, along.x) / std::max({glm::dot(along, in), glm::dot(along, out), 1 / kLongestMitre});
}

}  // namespace

void Shape::describe(Type<Shape>& type) {
    ImageRenderer::describe(type);
    type.field("points", &Shape::points);
}

void Shape::ensureBuilt() const {
    if (std::exchange(built_, true)) return;
    geometry_ = build();
    Box2 box;
    for (const FlatVertex& vertex : geometry_.vertices) box.include(Vec2(vertex.position));
    bounds_ = box.empty() ? Bounds() : Bounds{{box.min, 0}, {box.max, 0}};
}

Bounds Shape::localBounds() const {
    ensureBuilt();
    return bounds_;
}

void Shape::draw(Batcher& batcher) const {
    ensureBuilt();
    batcher.triangles(image, geometry_.vertices, geometry_.indices);
}

void Polygon::describe(Type<Polygon>& type) {
    Shape::describe(type);
    type.field("tileSize", &Polygon::tileSize);
    type.field("topColor", &Polygon::topColor);
    type.field("bottomColor", &Polygon::bottomColor);
}

void Polygon::onCreate() {
    // The uvs built below run past a single copy of the image, so it must be able to repeat.
    if (!image.repeats()) fail("the image \"{}\" is not a tile", image.path());
}

Shape::Geometry Polygon::build() const {
    const std::vector<Vec2> outline = withoutRepeats(points, true);
    const Vec2 tile = completeSize(tileSize, image.size());
    Box2 box;
    for (const Vec2 point : outline) box.include(point);
    Geometry geometry{.indices = triangulate(outline)};
    for (const Vec2 point : outline) {
        // From 0 at the lowest point to 1 at the highest: in an outline from 2 to 6, a point at 3
        // gets 0.25. The floor keeps a level outline from dividing by zero.
        const float height = (point.y - box.min.y) / std::max(box.size().y, 1e-5f);
        // The tiles are anchored at the shape's origin, not at its outline. One vertex for each
        // outline point, in order, is what the indices from triangulate count on.
        geometry.vertices.push_back({{point, 0}, image.uv(point / tile), lerp(bottomColor, topColor, height)});
    }
    return geometry;
}

void Ribbon::describe(Type<Ribbon>& type) {
    Shape::describe(type);
    type.field("width", &Ribbon::width);
    type.field("tileLength", &Ribbon::tileLength);
    type.field("offset", &Ribbon::offset);
    type.field("smooth", &Ribbon::smooth);
    type.field("closed", &Ribbon::closed);
}

Shape::Geometry Ribbon::build() const {
    std::vector<Vec2> line = withoutRepeats(points, closed);
    if (line.size() < 2) return {};
    if (smooth) line = curveThrough(line, closed);
    const int segments = static_cast<int>(line.size()) - (closed ? 0 : 1);

    // Entry i is the length travelled up to segment i, with the total last.
    std::vector<float> distances{0};
    for (int i = 0; i < segments; ++i) {
        distances.push_back(distances.back() + glm::distance(line[i], pointAt(line, i + 1, closed)));
    }
    const float across = width > 0 ? width : image.size().y;
    // With tileLength 0, an image of 200 by 50 on a ribbon 25 wide repeats every 100.
    const float wantedLength = completeSize({tileLength, across}, image.size()).x;
    // A whole number of repeats, so the image is stretched a little rather than cut off at the
    // end, and a closed line joins up: a length of 1030 at 100 each gives 10 repeats of 103.
    const float repeats = image ? std::max(1.0f, std::round(distances.back() / wantedLength)) : 1;

    // Segments are cut wherever a repeat ends, so that any image of an atlas will do.
    Geometry geometry;
    for (int i = 0; i < segments; ++i) {
        const float start = distances[i] / distances.back() * repeats;
        const float end = distances[i + 1] / distances.back() * repeats;
        // Counted in repeats: a segment from 0.6 to 2.3 is cut into 0.6 to 1, 1 to 2 and 2 to 2.3.
        for (float from = start; from < end; from = std::floor(from) + 1) {
            const float repeat = std::floor(from);
            for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3})
                geometry.indices.push_back(geometry.vertices.size() + corner);
            for (const float at : {from, std::min(end, repeat + 1)}) {
                const float t = (at - start) / (end - start);
                const Vec2 middle = lerp(line[i], pointAt(line, i + 1, closed), t);
                // Neighbouring segments use the same mitre at their shared point, so their edges
                // meet without a gap.
                const Vec2 left = lerp(mitreAt(line, i, closed), mitreAt(line, i + 1, closed), t);
                for (const float side : {0.0f, 1.0f}) {
                    const Vec2 position = middle + left * (offset + (side - 0.5f) * across);
                    // Subtracting the piece's own repeat makes its far end 1 rather than 0 of the
                    // next copy. Side 0 is the right edge and the image's bottom.
                    geometry.vertices.push_back({{position, 0}, image.uv(Vec2(at - repeat, side))});
                }
            }
        }
    }
    return geometry;
}

}  // namespace platform

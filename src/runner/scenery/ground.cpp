/*
 * Turns the outline into prefabs as the piece is created: onCreate checks the points, cuts the
 * outline at vertical steps, rounds the bends of each stretch and places a turf for it, with a
 * cliff between neighbouring stretches. The rounded stretches are joined into one surface, from
 * which the earth is placed last.
 */
#include "runner/scenery/ground.h"

#include <algorithm>

namespace runner {
namespace {

using Line = std::vector<Vec2>;

constexpr float kBottom = -30;      // Below every view.
constexpr float kBendReach = 2.5f;  // A bend starts this far before its corner.
constexpr int kBendSegments = 4;
constexpr float kFarthest = 10'000;  // From the piece's origin, in units; a piece is a few hundred long.

std::vector<Line> splitAtCliffs(const Line& outline) {
    std::vector<Line> stretches;
    for (const Vec2 point : outline) {
        // Two points with exactly the same x mark a cliff: (0,0) (10,0) (10,5) (20,5) becomes two
        // stretches of two points. Within a stretch x therefore strictly rises, and no two
        // neighbours are at distance zero when withRoundBends divides by it.
        if (stretches.empty() || point.x == stretches.back().back().x) stretches.emplace_back();
        stretches.back().push_back(point);
    }
    return stretches;
}

Line withRoundBends(const Line& stretch) {
    Line rounded{stretch.front()};
    for (size_t i = 1; i + 1 < stretch.size(); ++i) {
        const Vec2 corner = stretch[i];
        const auto towards = [&](Vec2 neighbour) {
            // The cap of 0.45 keeps the bends at both ends of a short segment from overlapping: on
            // one 4 units long, each takes 1.8 units instead of 2.5.
            return lerp(corner, neighbour, std::min(kBendReach / glm::distance(corner, neighbour), 0.45f));
        };
        // A quadratic curve with the corner as its control point, giving five points per corner.
        // Halfway it lies at half the corner plus a quarter of each end.
        for (int step = 0; step <= kBendSegments; ++step) {
            const float t = static_cast<float>(step) / kBendSegments;
            rounded.push_back(
                lerp(lerp(towards(stretch[i - 1]), corner, t), lerp(corner, towards(stretch[i + 1]), t), t));
        }
    }
    rounded.push_back(stretch.back());
    return rounded;
}

std::string asText(const Line& line) {
    std::string text;
    for (const Vec2 point : line) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", point.x, point.y);
    return text;
}

}  // namespace

void Ground::describe(Type<Ground>& type) {
    type.field("outline", &Ground::outline);
    type.field("scenery", &Ground::scenery);
}

void Ground::onCreate() {
    if (outline.size() < 2) fail("a ground outline needs at least two points");
    // Physics takes the outline as it stands, and a point thrown far out would break it.
    const auto sane = [](Vec2 point) { return glm::all(glm::lessThanEqual(glm::abs(point), Vec2(kFarthest))); };
    if (!std::ranges::all_of(outline, sane)) fail("a ground outline has a point beyond {} units", kFarthest);
    if (std::ranges::adjacent_find(outline, [](Vec2 a, Vec2 b) { return b.x < a.x; }) != outline.end()) {
        fail("a ground outline runs back to the left");
    }

    Line surface;
    for (const Line& stretch : splitAtCliffs(outline)) {
        if (!surface.empty()) {
            // Both points share an x, and the ends of a stretch are not rounded, so the face meets
            // the turf exactly.
            const Vec2 from = surface.back();
            const Vec2 to = stretch.front();
            addPart("runner/terrain/cliff", {{"x", fmt::to_string(to.x)},
                                             {"foot", fmt::to_string(std::min(from.y, to.y))},
                                             {"top", fmt::to_string(std::max(from.y, to.y))},
                                             {"side", to.y > from.y ? "1" : "-1"}});
        }
        const Line turf = withRoundBends(stretch);
        addPart("runner/terrain/turf", {{"points", asText(turf)}});
        surface.insert(surface.end(), turf.begin(), turf.end());
    }

    Line body = surface;
    // Closes the polygon from right to left, continuing the direction of the surface so that its
    // edges do not cross.
    body.insert(body.end(), {{surface.back().x, kBottom}, {surface.front().x, kBottom}});
    addPart("runner/terrain/earth", {{"surface", asText(surface)}, {"body", asText(body)}});
}

void Ground::addPart(std::string_view prefab, PrefabParameters parameters) {
    parameters["scenery"] = scenery;
    placePrefab(prefab, object(), parameters);
}

}  // namespace runner

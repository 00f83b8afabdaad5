#include "kelvane/core/hero/fall_line.h"

#include <cmath>
#include <limits>

namespace kelvane {

namespace {

constexpr float kStrip = 6;         ///< Width along x of one strip, as long as a pit's edge.
constexpr int kReach = 2;           ///< Strips on either side that count: a pit 12 wide is ground on both of its sides.
constexpr float kBelowGround = 12;  ///< Under a road's underside, 4 deep: 16 below its top, a second of falling.
constexpr float kLongestCourse = 20000;
constexpr float kNone = std::numeric_limits<float>::infinity();

}  // namespace

FallLine::FallLine(LayerMask ground) {
    std::vector<Bounds> boxes;
    float first = kNone, last = -kNone;
    for (const Ref<Collider3D>& collider : findComponents<Collider3D>()) {
        if (collider->isTrigger() || !collider->enabled() || !ground.contains(collider->object().layer())) continue;
        const Bounds box = collider->bounds();
        boxes.push_back(box);
        first = std::min(first, box.min.x);
        last = std::max(last, box.max.x);
    }
    if (boxes.empty()) return;
    first = std::max(first, -kLongestCourse);
    last = std::min(last, kLongestCourse);
    firstX_ = first;
    lowest_.assign(static_cast<size_t>((last - first) / kStrip) + 1, kNone);
    const auto strip = [&](float x) {
        return static_cast<size_t>(clamp((x - first) / kStrip, 0, static_cast<float>(lowest_.size() - 1)));
    };
    for (const Bounds& box : boxes) {
        for (size_t i = strip(box.min.x); i <= strip(box.max.x); ++i) lowest_[i] = std::min(lowest_[i], box.min.y);
    }
}

float FallLine::at(float x) const {
    if (lowest_.empty()) return -kNone;
    const int count = static_cast<int>(lowest_.size());
    const int here = static_cast<int>(std::floor((x - firstX_) / kStrip));
    const auto lowestAt = [&](int i) { return lowest_[static_cast<size_t>(i)]; };
    float lowest = kNone;
    for (int i = std::max(here - kReach, 0); i <= std::min(here + kReach, count - 1); ++i)
        lowest = std::min(lowest, lowestAt(i));
    if (lowest == kNone) {
        // Over a wider gap, or off either end of the course: the nearest ground on each side.
        float before = kNone, after = kNone;
        for (int i = std::min(here - kReach - 1, count - 1); i >= 0 && before == kNone; --i) before = lowestAt(i);
        for (int i = std::max(here + kReach + 1, 0); i < count && after == kNone; ++i) after = lowestAt(i);
        lowest = std::min(before, after);
    }
    return lowest - kBelowGround;
}

}  // namespace kelvane

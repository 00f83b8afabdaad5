#pragma once

#include <deque>

#include "platform/render/effect.h"
#include "platform/render/particles.h"

namespace platform {

/// A tube along the path that its object took: a ring of vertices at each point, its width following a curve and its
/// colour going from `color` at the head to `endColor` at the tail.
class TubeTrail : public Effect {
public:
    static void describe(Type<TubeTrail>& type);

    /// Forgets the path, as after a jump to another place.
    void clear() { path_.clear(); }

    /// Rings left along the path and held now; the head, which follows the object, comes on top.
    int rings() const { return static_cast<int>(path_.size()); }

    Bounds localBounds() const override;
    void draw(Batcher& batcher) const override;

    float time = 0.5f;               ///< Seconds of game time that a ring lasts.
    float radius = 0.5f;             ///< World units.
    Curve widthCurve;                ///< Multiplies `radius`, from the head to the tail; empty for 1 throughout.
    Color endColor{1, 1, 1, 0};      ///< Multiplies `color` at the tail.
    int divisions = 12;              ///< Vertices around a ring.
    float minVertexDistance = 0.2f;  ///< How far the object moves from the last ring before it leaves another.

private:
    struct Point {
        Vec3 position;
        float age;  ///< Seconds.
    };

    void onEnable() override;
    bool advance() override;

    std::deque<Point> path_;  ///< Newest first.
};

}  // namespace platform

#pragma once

#include <deque>

#include "platform/render/effect.h"

namespace platform {

/// A band along the path that its object took, narrowing and fading with age.
class Trail : public Effect {
public:
    static void describe(Type<Trail>& type);

    /// Forgets the path, as after a jump to another place.
    void clear() { path_.clear(); }

    Bounds localBounds() const override;
    void draw(Batcher& batcher) const override;

    float time = 0.5f;  ///< Seconds of game time that a point lasts.
    float width = 1;
    float endWidth = 0;
    Color endColor{1, 1, 1, 0};  ///< Multiplies `color` at the tail.

private:
    struct Point {
        Vec3 position;
        float age;  ///< Seconds.
    };

    void onEnable() override;
    bool advance() override;
    bool hasLength() const { return time > 0 && path_.size() > 1; }
    float scale() const { return glm::length(Vec3(object().matrix()[1])); }

    std::deque<Point> path_;  ///< Newest first.
};

}  // namespace platform

#pragma once

#include "platform/render/effect.h"

namespace platform {

/// A soft dark disc on the ground below its object, found by a ray cast straight down. It shrinks and fades as the
/// object rises, and is gone beyond `reach`.
class BlobShadow : public Effect {
public:
    static void describe(Type<BlobShadow>& type);

    Bounds localBounds() const override;
    void draw(Batcher& batcher) const override;

    /// Whether the last cast found ground.
    bool grounded() const { return height_ >= 0; }

    float radius = 0.6f;     ///< On the ground, with the object standing on it.
    float reach = 6;         ///< Heights above the ground at which it still shows.
    float strength = 0.45f;  ///< Its darkness at the middle, 0 to 1.
    float start = 0.3f;      ///< The cast begins this far above the object's origin.
    LayerMask ground = LayerMask::all();

private:
    void onEnable() override;
    bool advance() override;

    Vec3 point_{0};
    Vec3 normal_{0, 1, 0};
    float height_ = -1;  ///< Of the object above the point; negative while there is none.
};

}  // namespace platform

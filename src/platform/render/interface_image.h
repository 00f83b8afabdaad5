#pragma once

#include "platform/render/renderer.h"

namespace platform {

/// A picture of the interface that can show only a share of itself, as bars and round timers do. It lies in its
/// object's xy plane; under an interface camera it keeps its share of the screen's height on any screen.
class InterfaceImage : public ImageRenderer {
public:
    enum class Fill { Whole, Horizontal, Vertical, Radial };
    /// Where the shown share starts: an edge for a bar, the direction of the first ray for a radial fill.
    enum class Origin { Left, Right, Bottom, Top };

    static void describe(Type<InterfaceImage>& type);

    Vec2 size() const;
    /// In its own units.
    Box2 rectangle() const;

    /// Held between 0 and 1.
    void setFillAmount(float amount);
    float fillAmount() const { return fillAmount_; }

    Bounds localBounds() const override;
    void draw(Batcher& batcher) const override;

    Vec2 wantedSize{0};  ///< 0 on an axis follows the image.
    Fill fill = Fill::Whole;
    Origin origin = Origin::Left;
    bool clockwise = true;  ///< For a radial fill.

private:
    void drawRadial(Batcher& batcher, const Box2& whole) const;
    Vec2 uvAt(const Box2& whole, Vec2 point) const;

    float fillAmount_ = 1;
    Vec2 pivot_{-1};  ///< Unset: the image's.
};

}  // namespace platform

#pragma once

#include "platform/render/renderer.h"

namespace platform {

/// A rectangle in its object's xy plane that shows an image stretched, nine-sliced or tiled, or else a solid colour.
class Sprite : public ImageRenderer {
public:
    static void describe(Type<Sprite>& type);

    Vec2 size() const;
    void setSize(Vec2 size) { size_ = size; }

    /// In its own units.
    Box2 rectangle() const;

    Bounds localBounds() const override;
    void draw(Batcher& batcher) const override;

    float width = 0;   ///< Unless a size is set; 0 follows the image.
    float height = 0;  ///< Likewise.
    bool flipX = false;
    bool flipY = false;
    float borderScale = 1;
    bool tiled = false;
    Vec2 tileSize{0};

private:
    static constexpr Vec2 kUnset{std::numeric_limits<float>::lowest()};

    void drawSliced(Batcher& batcher, const Box2& whole) const;
    void drawTiled(Batcher& batcher, const Box2& whole) const;
    Box2 unflippedRectangle() const;
    Box2 flipped(const Box2& area) const;

    Vec2 size_ = kUnset;
    Vec2 pivot_ = kUnset;
};

}  // namespace platform

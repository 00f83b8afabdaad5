#pragma once

#include <vector>

#include "platform/render/batcher.h"
#include "platform/render/renderer.h"

namespace platform {

/// A renderer whose triangles follow a list of points. They are worked out when first needed; call `rebuild` after
/// changing any field but the colour.
class Shape : public ImageRenderer {
public:
    static void describe(Type<Shape>& type);

    void rebuild() { built_ = false; }

    Bounds localBounds() const final;
    void draw(Batcher& batcher) const final;

    std::vector<Vec2> points;

protected:
    struct Geometry {
        std::vector<FlatVertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    virtual Geometry build() const = 0;

private:
    void ensureBuilt() const;

    mutable Geometry geometry_;
    mutable Bounds bounds_;
    mutable bool built_ = false;
};

/// A filled outline that does not cross itself.
class Polygon : public Shape {
public:
    static void describe(Type<Polygon>& type);

    Vec2 tileSize{0};
    Color topColor;
    Color bottomColor;

private:
    void onCreate() override;
    Geometry build() const override;
};

/// An image repeated along a line, with its top to the left of the direction of travel.
class Ribbon : public Shape {
public:
    static void describe(Type<Ribbon>& type);

    float width = 0;       ///< 0 for the image's height.
    float tileLength = 0;  ///< 0 keeps the image's proportions.
    float offset = 0;      ///< To the left.
    bool smooth = false;
    bool closed = false;

private:
    Geometry build() const override;
};

}  // namespace platform

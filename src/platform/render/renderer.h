#pragma once

#include "platform/render/image.h"
#include "platform/render/view.h"
#include "platform/scene/type.h"

namespace platform {

class Batcher;

/// Anything that cameras draw. A subclass says how large it is and, when it is in view, gives its triangles to a
/// batcher.
class Renderer : public Component {
public:
    static void describe(Type<Renderer>& type);

    /// In the world; right at once after any change.
    Bounds bounds() const { return localBounds().transformed(toWorld()); }

    /// Whether it is live and within the view of a camera that sees its layer.
    bool isVisible() const;

    /// Where it appears in a view; empty if the view does not see its layer or it has nothing to show.
    Footprint footprint(const View& view) const;

    /// The box around what `draw` gives, or one of no size if that is nothing. Asked every frame: keep it cheap.
    virtual Bounds localBounds() const = 0;

    /// From the space of `localBounds` and `draw` to the world.
    virtual const Mat4& toWorld() const { return object().matrix(); }

    /// The world point whose distance from the camera places it among those of the same layer and order.
    virtual Vec3 sortingPoint() const { return object().position(); }

    /// The batcher applies `toWorld`, `color` and the tints above. It may be called for several cameras in a frame, or
    /// for none, so it changes nothing but caches.
    virtual void draw(Batcher& batcher) const = 0;

    Color color;
    int sortingLayer = 0;
    int order = 0;
    bool additive = false;
    /// Not drawn by a camera farther than this from its bounds; 0 leaves it to the camera's distance for its layer.
    float cullDistance = 0;

protected:
    // An override calls these too.
    void onEnable() override;
    void onDisable() override;

    /// For the `toWorld` of a renderer that works in world space.
    static inline const Mat4 kWorldSpace{1};

private:
    friend class Stage;

    std::size_t stageIndex_ = 0;
    bool watched_ = false;  ///< A behaviour on its object hears when it comes into view and leaves it.
    bool wasVisible_ = false;
};

/// A renderer that shows an image.
class ImageRenderer : public Renderer {
public:
    static void describe(Type<ImageRenderer>& type);

    Image image;
};

/// Multiplies the colour of every renderer on its object and below it.
class Tint : public Component {
public:
    static void describe(Type<Tint>& type);

    Color color;
    float alpha = 1;

private:
    void onEnable() override;
    void onDisable() override;
};

/// `wanted` where it is given; an axis that is 0 keeps the proportions of `natural`.
Vec2 completeSize(Vec2 wanted, Vec2 natural);

}  // namespace platform

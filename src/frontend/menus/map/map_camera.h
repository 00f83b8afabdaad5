#pragma once

#include "frontend/menus/common.h"
#include "frontend/menus/pinch.h"

namespace menus {

/// Drags, glides and zooms a level map's camera. The camera is pitched and sits on the ground, so that its z scrolls
/// the map up and down; the corner markers give that range in their y. docs/maps.md has the geometry.
class MapCamera {
public:
    struct Corners {
        Vec3 doleLevo{0};   ///< Bottom left.
        Vec3 doleDesno{0};  ///< Bottom right.
        Vec3 goreLevo{0};   ///< Top left.
        Vec3 goreDesno{0};  ///< Top right.
    };

    void attach(const Corners& mapCorners);

    /// One frame of input. `free` says that no popup is up; the slides after a pinch run on `owner`.
    void update(Behaviour& owner, bool free);

    /// Puts a point of the ground in view at once, leaving the middle line no further than it must.
    void show(Vec3 point);

    /// Slides sideways to a point, as far as the bounds allow.
    Routine slideToColumn(Vec3 point);

    /// Slides to a point's x and y within a second, and ends inside the bounds.
    Routine slideTo(Vec3 point);

private:
    void measureBounds();
    void drag();
    void glide();
    void pinch(const Pinch& fingers);
    void endZoom(Behaviour& owner);

    /// "Put the camera within the bounds": slides it by the x and y of `rez`.
    Routine PostaviKameruUGranice(Vec3 rez);

    Object& rig() const { return camera->object(); }
    float boundX(float x) const { return clamp(x, levaGranica, desnaGranica); }
    float boundVertical(float value) const { return clamp(value, donjaGranica, gornjaGranica); }

    Ref<Camera> camera;
    Corners corners;
    float levaGranica = 0;    ///< Left bound.
    float desnaGranica = 0;   ///< Right bound.
    float donjaGranica = 0;   ///< Lower bound.
    float gornjaGranica = 0;  ///< Upper bound.

    Vec2 lastPointer{0};
    Vec2 pomeraj{0};        ///< Displacement: the last drag frame's step, and then the glide's speed.
    bool moved = false;     ///< This press has dragged the map.
    bool released = false;  ///< The map glides.
    bool bounce = false;    ///< The glide has yet to meet an edge.
    bool zoom = false;      ///< Two fingers are, or have been, down.
};

}  // namespace menus

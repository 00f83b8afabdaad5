#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/type.h"

namespace platform {

/// Keeps its object at a point of the screen, such as a corner, on every shape of screen: the point is given in the
/// view of the last camera that draws the object's layer, from (0, 0) at the bottom left to (1, 1) at the top right.
class Anchor : public Behaviour {
public:
    static void describe(Type<Anchor>& type);

    /// Places the object at once.
    void place();

    Vec2 point{0.5f};
    Vec2 offset{0};  ///< From that point, in the units of the object's parent.

private:
    void onStart() override { place(); }
    void onLateUpdate() override { place(); }
};

}  // namespace platform

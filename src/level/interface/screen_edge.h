#pragma once

#include "level/common.h"

namespace level {

/// Keeps its object on the left or right edge of the main camera's view, also when the window changes shape.
class ScreenEdge : public Behaviour {
public:
    static void describe(Type<ScreenEdge>& type) {
        type.field("side", &ScreenEdge::side, {"left", "right"});
        type.field("viewHeight", &ScreenEdge::viewHeight);
    }

private:
    enum class Side { Left, Right };

    void onLateUpdate() override {
        if (std::exchange(dockedFor, screenSize()) == screenSize()) return;
        const float edge = side == Side::Left ? 0 : 1;
        if (viewHeight == 0) return object().setX(Camera::main().viewportToWorld({edge, 0, 0}).x);
        Vec3 place = object().localPosition();
        place.x = (edge - 0.5f) * viewHeight * Camera::main().aspect();
        object().setLocalPosition(place);
    }

    Side side = Side::Left;
    /// For a parent that slides, or that another camera sees: the view's height in that parent's units. The object then
    /// keeps to where the edge is while the parent is centred in the view.
    float viewHeight = 0;
    glm::ivec2 dockedFor{0};
};

}  // namespace level

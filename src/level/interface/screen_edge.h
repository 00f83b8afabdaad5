#pragma once

#include "level/common.h"

namespace level {

/// Keeps its object on the left or right edge of the main camera's view, also when the window changes shape.
class ScreenEdge : public Behaviour {
public:
    static void describe(Type<ScreenEdge>& type) { type.field("side", &ScreenEdge::side, {"left", "right"}); }

private:
    enum class Side { Left, Right };

    void onLateUpdate() override {
        if (std::exchange(dockedFor, screenSize()) == screenSize()) return;
        object().setX(Camera::main().viewportToWorld({side == Side::Left ? 0 : 1, 0, 0}).x);
    }

    Side side = Side::Left;
    glm::ivec2 dockedFor{0};
};

}  // namespace level

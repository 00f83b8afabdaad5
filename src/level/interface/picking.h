#pragma once

#include "level/common.h"

namespace level {

/// The object whose collider is under the pointer as `interfaceCamera` sees it or, failing that (or without such a
/// camera), as the main camera does. Empty when there is none.
Ref<Object> pickObject(Ref<Camera> interfaceCamera = {});
Ref<Object> pickObjectAt(Vec2 pixel, Ref<Camera> interfaceCamera = {});

/// The name of that object, or an empty text.
std::string pickName(Ref<Camera> interfaceCamera = {});

/// Whether a release on `released` ends a press that began on an object named `pressedName` at `pressPoint`: it ends
/// on that object, or on one that has come under the press point since, as a popup still sliding in does under a
/// finger that stayed where it was.
bool endsOnPressed(const Ref<Object>& released, std::string_view pressedName, Vec2 pressPoint,
                   Ref<Camera> interfaceCamera = {});

/// Whether the pointer has gone up or down so far since its press that it swipes a list. A row travels with the finger,
/// so a swipe can end on the row that it began on.
inline bool swipedFrom(Vec2 pressPoint) {
    constexpr float kSwipeDistance = 0.03f;  // Screen heights.
    return std::abs(input().pointer().y - pressPoint.y) > kSwipeDistance * screenSize().y;
}

/// Shrinks a button while it is held.
class PressFeedback {
public:
    static constexpr float kPressedScale = 0.8f;

    void press(Object& button, float scale = kPressedScale);

    /// Gives the held button, if there is one, its size back.
    void release();

private:
    Ref<Object> button_;
    Vec3 restingScale_{1};
};

/// Switches an object's 3D collider, and with it whether the object can be tapped.
inline void setTappable(const Object& object, bool tappable) {
    object.get<Collider3D>().setEnabled(tappable);
}

}  // namespace level

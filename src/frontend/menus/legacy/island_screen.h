#pragma once

#include "frontend/menus/common.h"

namespace menus {

/// The older island screen, on its camera: twenty level buttons that only report their taps, and a view that jumps by
/// the length of a swipe.
class IslandHolderManager : public Behaviour {
private:
    void onCreate() override;
    void onUpdate() override;
    void release();
    void PomeriKameru(Vec2 force);           ///< "Move the camera".
    Routine UcitajOstrvo(std::string name);  ///< "Load the island": a scene, behind the clouds.

    Ref<Object> Kamera;
    std::string KliknutoNa;  ///< "Clicked on": the name under the last press.
    Vec2 start{0};           ///< Of that press, in pixels.
};

/// Zooms an orthographic camera in coarse steps while two fingers pinch.
class KameraZoom : public Behaviour {
public:
    static void describe(Type<KameraZoom>& type);

private:
    void onUpdate() override;

    Ref<Camera> selectedCamera;
    int speed = 4;                  ///< Of the camera's size, a frame.
    float minPinchSpeed = 5;        ///< Pixels a second.
    float varianceInDistances = 5;  ///< Pixels a frame by which the fingers may close and still count as parting.
};

}  // namespace menus

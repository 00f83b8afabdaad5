#pragma once

#include "runner/common.h"

namespace runner {

/// A picture behind the level that comes round again once its right border has left the view. It can keep its height
/// on screen, slide back when the hero is stopped, and switch itself off far behind the view.
class ScrollingLayer : public Behaviour {
public:
    static void describe(Type<ScrollingLayer>& type);

    /// "Work out the offset": notes the height above the main camera, and the speed.
    void izracunajOffset();

    /// The slide back, which eases in over ten seconds.
    Routine SmoothMovePlan();

protected:
    static constexpr std::string_view kSlideBack = "SmoothMovePlan";

    /// What every layer does in a frame, after its own movement.
    void followHeroAndCamera();

    float speed = 5;  ///< A fifth of the units a second that a layer scrolls, if it moves by itself.
    float startSpeed = 0;
    bool smoothMove = false;   ///< Slides back when the hero is next stopped.
    Ref<Object> desnaGranica;  ///< The right border.

private:
    bool FollowCameraHeight = false;
    bool IskljuciKadIzadjeIzKadra = false;  ///< Switches off once out of view.
    float offset = 0;
};

/// One of two layers that leapfrog in front of the still camera tagged "bgCamera". Something else has to move them.
class RunWithSpeed : public ScrollingLayer {
public:
    static void describe(Type<RunWithSpeed>& type);

private:
    void onCreate() override;
    void onStart() override { izracunajOffset(); }
    void onUpdate() override;

    Ref<Camera> bgCamera;
    float bgCameraX = 0;
};

/// "One camera": a layer that moves itself while the hero runs, and re-enters at the right of the main camera's view.
class RunWithSpeed_jednakamera : public ScrollingLayer {
public:
    static void describe(Type<RunWithSpeed_jednakamera>& type);

    void startSpeedDaj() { dovoljno = true; }

    bool dovoljno = false;  ///< "Enough": has been under way for a moment.

private:
    void onCreate() override;
    void onUpdate() override;

    bool continueMoving = false;  ///< Also while the hero does not run.
    bool smooth = false;          ///< Scrolling arms the slide back.
};

}  // namespace runner

#pragma once

#include "frontend/menus/common.h"
#include "level/interface/vertical_scroll.h"

namespace menus {

/// Shrinks and darkens whatever is pressed, for as long as it is held.
class ButtonsScript : public Behaviour {
public:
    static constexpr int kPressed = 1;
    static constexpr int kReleased = 2;

    /// `Onoff` is `kPressed`; any other value undoes that.
    void AnimateButton(Object& btn, int Onoff);

    /// The name of what "Main Camera" sees at a pixel, or an empty text.
    static std::string RaycastFunct(Vec2 pixel);

private:
    void onUpdate() override;

    std::string clickedOn;
    Color save;  ///< The held button's own colour.
    Vec3 scaleSave{1};
};

/// Fades its label out when Q is released.
class FadeText : public Behaviour {
public:
    /// `step` is the opacity lost each frame.
    Routine FadeOut(float step);

private:
    void onStart() override { tm = get<TextLabel>(); }
    void onUpdate() override;

    Ref<TextLabel> tm;
};

/// Pushes a row of a `VerticalScroll` to the right while it passes the middle of the screen.
class ItemIndent : public Behaviour {
private:
    void onStart() override;
    void onUpdate() override;

    Ref<VerticalScroll> parentScript;
    float centerOfScreen = 0;  ///< Its world y.
    float startPosX = 0;
};

}  // namespace menus

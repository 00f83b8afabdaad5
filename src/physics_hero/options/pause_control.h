#pragma once

#include "physics_hero/common.h"
#include "platform/render/slider.h"

namespace roller {

class BraskCamera;

/// The pause panel of a stage and its options panel: the volumes of music and effects, the camera's sensitivity and
/// the inversion of either of its axes, kept in the preferences. "Start" opens this panel; Escape opens the level's
/// own pause menu. With a pad or the keys, "A" opens the options and "B" closes them; up and down pick a slider and
/// left and right move it.
class PauseCotrol : public Behaviour {
public:
    static void describe(Type<PauseCotrol>& type);

    /// Shows or hides the pause panel, and stops or restarts time with it.
    void PauseToggle();
    /// Shows or hides the pause panel, leaving time alone.
    void PauseToggleUnscaled();
    void Resume() { PauseToggle(); }
    /// Closes the panel and returns to the hero's title.
    void Quit();
    void OptionsToggle();
    /// Flips the stored inversion of the camera's x axis (or its y axis), its icon and the camera.
    void InvetInput(bool isX);
    void SetInvertIcons(bool activate, bool isX);
    /// Stores the four sliders' values and sets the mix and the camera from them.
    void SetVolume();
    void InitialSetSliders();
    void InitialIconsSet();

    Ref<BraskCamera> Cam;
    Ref<Object> Pause, OptionsMenu;
    Ref<Slider> MusicSlider, SfxSlider, SensX, SensY;

    /// Lets the pad move `slider` from now on, if it is one of the four.
    void focusOn(const Slider& slider);
    Ref<Object> Xinvert, Yinvert;
    Ref<Camera> InterfaceCamera;  ///< That draws the panels and takes their taps.

private:
    struct TapCommand {
        std::string_view name;
        void (*run)(PauseCotrol&);
    };
    static const TapCommand* findCommand(std::string_view name);

    void onStart() override;
    void onUpdate() override;
    void readPointer();
    void readPad();

    std::string pressed_;   ///< The button under the finger when it went down.
    int focus_ = 0;         ///< The slider that a pad moves: music, effects, then the two sensitivities.
    bool picking_ = false;  ///< The stick is still up or down from the last pick.
};

}  // namespace roller

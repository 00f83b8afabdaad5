#pragma once

#include "physics_hero/common.h"
#include "physics_hero/screens/screen_taps.h"

namespace roller {

/// The rolling hero's title: it fades in, and "Start", "A" or a tap on the prompt plays the press sound, quickens the
/// prompt and fades out to the character select. The back key quits at any time.
class TitleScreenControl : public Behaviour {
public:
    static void describe(Type<TitleScreenControl>& type);

    Ref<Sprite> BlackFade;
    Ref<Animator> PressStartAnim;
    float PressStartIncreaceSpeed = 3;
    float EndStageAt = 0.5f;
    Ref<AudioSource> Source;
    bool End = false;
    float counter = 0;
    Ref<Camera> InterfaceCamera;

    static constexpr float kFadeIn = 3, kFadeOut = 8;
    static constexpr float kLeaveAfter = 1.5f;  ///< Seconds past `EndStageAt`.

private:
    void onStart() override;
    void onUpdate() override;

    ScreenTaps taps_;
    bool leaving_ = false;
};

}  // namespace roller

#pragma once

#include "physics_hero/common.h"
#include "physics_hero/screens/screen_taps.h"

namespace roller {

/// The stage select: it fades in, a tap on a stage's button names the stage for the loading screen and fades out to
/// it, and the back button returns to the character select, dropping the choice of hero.
class StageSelectControl : public Behaviour {
public:
    static void describe(Type<StageSelectControl>& type);

    bool End = false;
    float Counter = 0;
    Ref<Sprite> BlackFade;
    float EndAt = 1;
    std::string LevelToGo = "Stage Loading";
    Ref<AudioSource> MenuSounds;
    std::string move, Click;  ///< Clips.
    Ref<Camera> InterfaceCamera;

    static constexpr float kFadeRate = 4;

    /// Loads a scene of the game's list after the fade.
    void GoToLoading(std::string scene);
    /// Chooses one of the hero's own stages for the loading screen, and fades out.
    void GoToLevel(int index);
    /// The two lines of the stage's name on the loading screen.
    void SetStageNameLeft(std::string name);
    void SetStageNameRight(std::string name);
    void MoveSound();
    void ClickSound();
    void LoadPastScene();

private:
    void onStart() override;
    void onUpdate() override;

    ScreenTaps taps_;
};

}  // namespace roller

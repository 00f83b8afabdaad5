#pragma once

#include <string>
#include <vector>

#include "kelvane/core/records.h"

namespace kelvane {

/// The fast hero's own title menu: four screens (main, options, stage select, credits) that one camera visits, an
/// options screen that shows and changes the game manager's settings, menu sounds, a voice test, and two fades that
/// end in "Test Stage" or in quitting.
class MainMenu : public Behaviour {
public:
    static void describe(Type<MainMenu>& type);

    // Menu states; one runs every frame.
    void StateFadeOutAndLoad();
    void StateFadeOutAndQuit();
    void Zero() {}

    /// One step of the camera towards a screen's pose.
    void MoveCamera(const Object& target);

    void PlayNavigateSound() { playEffect(navigateSound); }
    void PlayAcceptSound() { playEffect(acceptSound); }
    void PlayReturnSound() { playEffect(returnSound); }
    /// One of the test lines of the voice set in the settings, never the last of the list.
    void PlayTestVoice();

    // What the volume sliders call, with their value from -100 to 100.
    void SetEffectsVolume(float shown);
    void SetMusicVolume(float shown);
    void SetVoiceVolume(float shown);

    static constexpr std::string_view kStage = "Test Stage";

    Ref<Object> mainMenuCamera, optionsCamera, stageSelectCamera, creditsCamera;
    float cameraTransitionTime = 2;  ///< Of the remaining way, a second.
    int menuIndex = 0;
    int maxMenuIndex = 3;
    Ref<Camera> camera;
    Ref<TextLabel> voiceTypeText, hudTypeText, ambientOcclusion, motionBlur, bloom, colorGrading, vibrationText,
        invertFlightControlsText;
    Ref<Slider> effectsVolume, musicVolume, voiceVolume;
    Ref<AudioSource> effectsAudioSource, musicAudioSource, voiceAudioSource;
    SoundName navigateSound, acceptSound, returnSound, effectVolumeTestClip;
    std::vector<SoundName> voiceVolumeTestAudioClipsOriskel, voiceVolumeTestAudioClipsBrevane;

private:
    using MenuState = void (MainMenu::*)();

    struct TapCommand {
        std::string_view name;
        void (MainMenu::*run)();
    };
    static const TapCommand* findCommand(std::string_view name);

    void onCreate() override;
    void onUpdate() override;
    void refreshOptions();
    void readPointer();
    void playEffect(const SoundName& clip);
    void changeSettings(void (*change)(Settings&));

    // What the taps do.
    void toMainScreen();
    void toOptions();
    void toStageSelect();
    void toCredits();
    void play();
    void quit();
    void nextVoice();
    void testEffects();
    void goTo(Ref<Object> screen);
    void MoveToScreen();

    MenuState menuState = &MainMenu::MoveToScreen;
    Ref<Object> screen_;  ///< Whose pose the camera moves to.
    std::string pressed_;
};

}  // namespace kelvane

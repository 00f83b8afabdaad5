/*
 * Runs the two panels and keeps the sliders, the stored preferences and the live mixer and camera
 * in step. At the start the store fills the sliders; after that the sliders lead, as each update
 * writes their values to the store and applies them. The sliders must therefore be filled before
 * the first update, or the scene's values would replace the saved ones. Inversions have no slider:
 * they go from the store to the icons and the camera at the start and then change through
 * InvetInput.
 */
#include "physics_hero/options/pause_control.h"

#include "physics_hero/camera/follow_camera.h"
#include "physics_hero/options/stored_options.h"
#include "physics_hero/screens/own_scenes.h"

namespace roller {
namespace {

float axisSign(bool inverted) {
    return inverted ? -1.f : 1.f;
}

}  // namespace

void PauseCotrol::describe(Type<PauseCotrol>& type) {
    type.field("Cam", &PauseCotrol::Cam);
    type.field("Pause", &PauseCotrol::Pause);
    type.field("OptionsMenu", &PauseCotrol::OptionsMenu);
    type.field("MusicSlider", &PauseCotrol::MusicSlider);
    type.field("SfxSlider", &PauseCotrol::SfxSlider);
    type.field("SensX", &PauseCotrol::SensX);
    type.field("SensY", &PauseCotrol::SensY);
    type.field("Xinvert", &PauseCotrol::Xinvert);
    type.field("Yinvert", &PauseCotrol::Yinvert);
    type.field("InterfaceCamera", &PauseCotrol::InterfaceCamera);
    type.operation("PauseToggle", &PauseCotrol::PauseToggle);
    type.operation("PauseToggleUnscaled", &PauseCotrol::PauseToggleUnscaled);
    type.operation("Resume", &PauseCotrol::Resume);
    type.operation("Quit", &PauseCotrol::Quit);
    type.operation("OptionsToggle", &PauseCotrol::OptionsToggle);
    type.operation("InvetInput", &PauseCotrol::InvetInput);
    type.operation("SetVolume", &PauseCotrol::SetVolume);
}

void PauseCotrol::onStart() {
    Pause->setActive(false);
    OptionsMenu->setActive(false);
    // On a first run the sliders' own values from the scene become the stored ones.
    if (!prefs().has(kMusicVolume.key)) {
        kMusicVolume.write(1);
        // SetVolume stores all four sliders, so on a first run this also replaces the 1 just
        // written and fills the other keys that the checks below look for.
        SetVolume();
    }
    if (!prefs().has(kEffectsVolume.key)) {
        kEffectsVolume.write(1);
        SetVolume();
    }
    for (const StoredFloat& sensitivity : {kSensitivityX, kSensitivityY}) {
        if (!prefs().has(sensitivity.key)) sensitivity.write(1);
    }
    for (const std::string_view key : {kInvertX, kInvertY}) {
        if (!prefs().has(key)) prefs().setInt(key, 0);
    }
    InitialSetSliders();
    InitialIconsSet();
}

void PauseCotrol::onUpdate() {
    if (controls().pressed(Control::Start)) {
        OptionsMenu->setActive(false);
        PauseToggle();
    }
    // Options opened while time runs last no longer than the next update.
    if (timeScale() != 0) OptionsMenu->setActive(false);
    readPointer();
    readPad();
    // Comes after the pointer and the pad, so a slider moved in this frame is stored and applied
    // in the same frame.
    SetVolume();
}

void PauseCotrol::PauseToggle() {
    PauseToggleUnscaled();
    // Read after the flip: a panel now shown stops time, one now hidden restarts it.
    setTimeScale(Pause->activeSelf() ? 0 : 1);
}

void PauseCotrol::PauseToggleUnscaled() {
    Pause->setActive(!Pause->activeSelf());
}

void PauseCotrol::Quit() {
    // Expects the panel to be up: hiding it sets time running again before the title loads.
    PauseToggle();
    loadOwnScene(0);
}

void PauseCotrol::OptionsToggle() {
    OptionsMenu->setActive(!OptionsMenu->activeSelf());
}

void PauseCotrol::InvetInput(bool isX) {
    const std::string_view key = isX ? kInvertX : kInvertY;
    const bool wasInverted = prefs().getInt(key) != 0;
    prefs().setInt(key, wasInverted ? 0 : 1);
    SetInvertIcons(!wasInverted, isX);
    (isX ? Cam->InvertedX : Cam->InvertedY) = axisSign(!wasInverted);
}

void PauseCotrol::SetInvertIcons(bool activate, bool isX) {
    (isX ? Xinvert : Yinvert)->setActive(activate);
}

void PauseCotrol::SetVolume() {
    kMusicVolume.write(MusicSlider->value());
    kEffectsVolume.write(SfxSlider->value());
    applyStoredVolumes();
    kSensitivityX.write(SensX->value());
    kSensitivityY.write(SensY->value());
    // Read back from the store rather than taken from the slider, so the camera gets a value held
    // between 0.1 and 3.
    Cam->SensiX = kSensitivityX.read();
    Cam->SensiY = kSensitivityY.read();
}

void PauseCotrol::InitialSetSliders() {
    MusicSlider->setValue(kMusicVolume.read());
    SfxSlider->setValue(kEffectsVolume.read());
    SensX->setValue(kSensitivityX.read());
    SensY->setValue(kSensitivityY.read());
    Cam->SensiX = kSensitivityX.read();
    Cam->SensiY = kSensitivityY.read();
}

void PauseCotrol::InitialIconsSet() {
    Cam->SensiX = kSensitivityX.read();
    Cam->SensiY = kSensitivityY.read();
    const bool invertY = prefs().getInt(kInvertY) != 0, invertX = prefs().getInt(kInvertX) != 0;
    Cam->InvertedY = axisSign(invertY);
    SetInvertIcons(invertY, false);
    Cam->InvertedX = axisSign(invertX);
    SetInvertIcons(invertX, true);
}

}  // namespace roller

/*
 * Checks how the pause menu ties stored options, sliders, mixer and camera together. On opening, a
 * stored value is brought into the slider's range and a missing one is filled from the slider;
 * from there it goes to the mixer or the camera. Later slider moves and axis flips reach the store
 * as well. Values meant to be found in the store must be written before open(), which builds the
 * menu and runs its first frame. The last test has LoadSound in place of the menu.
 */
#include <gmock/gmock.h>

#include <limits>

#include "physics_hero/camera/follow_camera.h"
#include "physics_hero/options/pause_control.h"
#include "physics_hero/options/stored_options.h"
#include "platform/audio/mixer.h"
#include "support/whole_game.h"

using namespace platform;
using namespace roller;

namespace {

/// The hero's rig with a pause panel, an options panel and its four sliders.
struct PausedStage : WholeGame {
    void open(float musicValue = -20) {
        load(fmt::format(R"(
            <object name="Floor" position="0 -0.5 0"><BoxCollider size="400 1 400"/></object>
            <object name="Rig" prefab="roller/rig"/>
            <object name="Menu">
              <PauseCotrol Cam="/Rig/Main Camera" Pause="Pause" OptionsMenu="Options" MusicSlider="Options/Music"
                           SfxSlider="Options/Effects" SensX="Options/Sens X" SensY="Options/Sens Y"
                           Xinvert="Options/X Inverted" Yinvert="Options/Y Inverted"/>
              <object name="Pause"/>
              <object name="Options">
                <object name="Music" prefab="ui/slider" min="-80" max="0" value="{}"/>
                <object name="Effects" prefab="ui/slider" min="-80" max="0" value="-10"/>
                <object name="Sens X" prefab="ui/slider" min="0.1" max="3" value="1"/>
                <object name="Sens Y" prefab="ui/slider" min="0.1" max="3" value="1"/>
                <object name="X Inverted"/>
                <object name="Y Inverted"/>
              </object>
            </object>)",
                         musicValue));
        frames();
    }
    static PauseCotrol& menu() { return find("Menu").get<PauseCotrol>(); }
    static BraskCamera& camera() { return find("Rig/Main Camera").get<BraskCamera>(); }
    static bool shown(const Ref<Object>& panel) { return panel->activeSelf(); }
    // Held for two frames and released for two, so that a second call is a new press. Frames go on
    // while timeScale() is 0, which is how the same key can resume.
    void pressStart() {
        input().feedKey(Key::Enter, true);
        frames(2);
        input().feedKey(Key::Enter, false);
        frames(2);
    }
};

TEST(PauseOptions, AFirstRunStoresTheSlidersOwnValuesAndSetsTheMixAndTheCamera) {
    PausedStage stage;
    stage.open();
    EXPECT_FALSE(PausedStage::shown(PausedStage::menu().Pause));
    EXPECT_FALSE(PausedStage::shown(PausedStage::menu().OptionsMenu));
    EXPECT_EQ(prefs().getFloat("MUSIC_VOL"), -20);
    EXPECT_EQ(prefs().getFloat("SFX_VOL"), -10);
    EXPECT_EQ(prefs().getFloat("X_SENS"), 1);
    // The fallback of 7 would show if the key had not been written, so 0 here is a stored value.
    EXPECT_EQ(prefs().getInt("X_INV", 7), 0);
    EXPECT_EQ(service<Mixer>().parameter("MusicVolume"), -20);
    EXPECT_EQ(service<Mixer>().parameter("EffectsVolume"), -10);
    EXPECT_EQ(PausedStage::camera().InvertedX, 1);
    EXPECT_EQ(PausedStage::camera().InvertedY, 1);

    // A slider moved while playing reaches the store, the mix and the camera in the same frame.
    PausedStage::menu().SensY->setValue(2.5f);
    PausedStage::menu().MusicSlider->setValue(-35);
    stage.frames();
    EXPECT_EQ(PausedStage::camera().SensiY, 2.5f);
    EXPECT_EQ(prefs().getFloat("Y_SENS"), 2.5f);
    EXPECT_EQ(service<Mixer>().parameter("MusicVolume"), -35);
}

TEST(PauseOptions, StoredValuesOutsideTheSlidersOrNotANumberAreHeldToThem) {
    struct Case {
        // This pair goes into the store; the next one is what must come out.
        float music, sensitivityX;
        float heardMusic, heldSensitivity;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In range, too high, too low, and not a number. The sliders run from -80 to 0 and from 0.1 to
    // 3, so 500 is held to 0 and -4 to 0.1. NaN compares false with both bounds and would slip
    // through a plain clamp; it must end as 0 for the music and 1 for the sensitivity.
    for (const Case& c :
         {Case{-30, 2, -30, 2}, Case{500, 1e9f, 0, 3}, Case{-1e9f, -4, -80, 0.1f}, Case{nan, nan, 0, 1}}) {
        PausedStage stage;
        prefs().setFloat("MUSIC_VOL", c.music);
        prefs().setFloat("SFX_VOL", -5);
        prefs().setFloat("X_SENS", c.sensitivityX);
        // -60 is none of the expected volumes, so a slider left at its own value cannot pass.
        stage.open(-60);
        EXPECT_EQ(PausedStage::menu().MusicSlider->value(), c.heardMusic) << c.music;
        EXPECT_EQ(service<Mixer>().parameter("MusicVolume"), c.heardMusic) << c.music;
        EXPECT_EQ(PausedStage::camera().SensiX, c.heldSensitivity) << c.sensitivityX;
    }
}

TEST(PauseOptions, StartPausesAndResumesAndClosesTheOptionsWithIt) {
    PausedStage stage;
    stage.open();
    stage.pressStart();
    EXPECT_TRUE(PausedStage::shown(PausedStage::menu().Pause));
    EXPECT_EQ(timeScale(), 0);
    PausedStage::menu().OptionsToggle();
    stage.frames();
    EXPECT_TRUE(PausedStage::shown(PausedStage::menu().OptionsMenu));  // Paused, the options stay open.
    stage.pressStart();
    EXPECT_FALSE(PausedStage::shown(PausedStage::menu().Pause));
    EXPECT_FALSE(PausedStage::shown(PausedStage::menu().OptionsMenu));
    EXPECT_EQ(timeScale(), 1);

    // Opened without stopping time, the options close again on the next frame.
    PausedStage::menu().PauseToggleUnscaled();
    PausedStage::menu().OptionsToggle();
    stage.frames();
    EXPECT_TRUE(PausedStage::shown(PausedStage::menu().Pause));
    EXPECT_FALSE(PausedStage::shown(PausedStage::menu().OptionsMenu));
}

TEST(PauseOptions, InvertingAnAxisFlipsItsKeyItsIconAndTheCamera) {
    PausedStage stage;
    prefs().setInt("Y_INV", 5);  // Anything but 0 is inverted.
    stage.open();
    EXPECT_EQ(PausedStage::camera().InvertedY, -1);
    EXPECT_TRUE(PausedStage::shown(PausedStage::menu().Yinvert));
    PausedStage::menu().InvetInput(false);
    // From 5 straight to 0: a flip worked out as 1 - value would store -4, still inverted.
    EXPECT_EQ(prefs().getInt("Y_INV"), 0);
    EXPECT_EQ(PausedStage::camera().InvertedY, 1);
    EXPECT_FALSE(PausedStage::shown(PausedStage::menu().Yinvert));
    // true picks the X axis, as false picked Y above. The key starts out not inverted and
    // alternates 1, 0, 1, with the camera's factor at -1, 1, -1.
    for (const int expected : {1, 0, 1}) {
        PausedStage::menu().InvetInput(true);
        EXPECT_EQ(prefs().getInt("X_INV"), expected);
        EXPECT_EQ(PausedStage::camera().InvertedX, expected ? -1 : 1);
        EXPECT_EQ(PausedStage::shown(PausedStage::menu().Xinvert), expected == 1);
    }
}

TEST(PauseOptions, AStageWithoutThePanelSetsTheStoredVolumesAndOneWithNoneWritesThem) {
    PausedStage stage;
    prefs().setFloat("MUSIC_VOL", -12);
    // load() and not open(), so there is no slider to supply a value or a range.
    stage.load(R"(<object name="Sound"><LoadSound/></object>)");
    stage.frames();
    EXPECT_EQ(service<Mixer>().parameter("MusicVolume"), -12);
    // The store keeps 1, though the mixer is given 0.
    EXPECT_EQ(prefs().getFloat("SFX_VOL"), 1);
    EXPECT_EQ(service<Mixer>().parameter("EffectsVolume"), 0);  // Held within the slider's range.
}

}  // namespace

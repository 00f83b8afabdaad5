// The stage's music: three layers that play together, of which the hero's speed chooses the one heard; and its pause.

#include "kelvane/core/game_manager.h"
#include "kelvane/core/hero/player.h"
#include "kelvane/core/stage.h"

namespace kelvane {

void Stage::onStart() {
    findTheCoursesGates();
    if (GameManager::instance) GameManager::instance->gameState = GameState::Playing;
    // Must come before setUpMusic() and the first onUpdate(), which use the sources without a null
    // test.
    addMusicSources();
    if (playMusicOnStart) setUpMusic();
}

void Stage::onUpdate() {
    if (DrowningAlarm::current && DrowningAlarm::current->drowning()) {
        stopMusic();
    } else if (playMusicOnStart && !audioSource->isPlaying()) {
        // Again after the countdown.
        setUpMusic();
    }
    // Has to follow setUpMusic(), which leaves the layers at volume 0: this raises the chosen one
    // in the same frame.
    followHeroSpeed();
    readPause();
}

void Stage::readPause() {
    const Ref<GameManager> manager = GameManager::instance;
    // Only a stage in play can be paused, so a press during a pause does not ask for another.
    if (!pausing || !manager || manager->gameState != GameState::Playing) return;
    if (controls().pressed("Start") || input().released(Key::Escape)) manager->Pause();
}

void Stage::addMusicSources() {
    audioSource = object().add<AudioSource>();
    audioSourceFast = object().add<AudioSource>();
    audioSourceBoost = object().add<AudioSource>();
}

void Stage::setUpMusic() {
    setUpLayer(*audioSource, start, loop);
    setUpLayer(*audioSourceFast, startFast, loopFast);
    setUpLayer(*audioSourceBoost, startBoost, loopBoost);
}

// Starts a layer silently. The intro plays once and the loop is delayed by the intro's length, so
// that it takes over where the intro ends; without an intro the loop starts at once.
void Stage::setUpLayer(AudioSource& source, const SoundName& intro, const SoundName& loopClip) {
    source.setClip(loopClip.name);
    source.setGroup(MixerGroup::Music);
    source.setLoop(true);
    source.setVolume(0);
    if (intro.name.empty()) return source.play();
    source.playOneShot(intro.name);
    source.playDelayed(service<Mixer>().clipLength(intro.name));
}

void Stage::stopMusic() {
    for (AudioSource* source : {audioSource.get(), audioSourceFast.get(), audioSourceBoost.get()}) source->stop();
}

// Boosting is tested first, so it wins at any speed. A layer without a loop changes the mode but
// not the volumes: at speed 31 with no fast loop, the layer heard before goes on.
void Stage::followHeroSpeed() {
    if (!player) return;
    if (player->isBoosting) {
        musicVelocityModes = MusicVelocityModes::Boost;
        if (!loopBoost.name.empty()) setVolumes(0, 0, 1);
    } else if (player->absoluteVelocity > kFastSpeed) {
        musicVelocityModes = MusicVelocityModes::Fast;
        if (!loopFast.name.empty()) setVolumes(0, 1, 0);
    } else {
        musicVelocityModes = MusicVelocityModes::Normal;
        setVolumes(1, 0, 0);
    }
}

void Stage::setVolumes(float normal, float fast, float boost) {
    audioSource->setVolume(normal);
    audioSourceFast->setVolume(fast);
    audioSourceBoost->setVolume(boost);
}

// The battle clip borrows the normal layer's source. While it plays, onUpdate() finds that source
// busy and does not start the stage's layers again.
void Stage::StartBossBattle() {
    stopMusic();
    audioSource->setClip(bossBattle.name);
    audioSource->play();
}

void Stage::BossDied() {
    // Stopped before addMusicSources() points the member at a new source, after which the battle
    // music could no longer be reached from here.
    audioSource->stop();
    addMusicSources();
    setUpMusic();
    if (goalring) goalring->setActive(true);
}

}  // namespace kelvane

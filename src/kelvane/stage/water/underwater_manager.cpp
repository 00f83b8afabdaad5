/*
 * Counts the hero's time under water and steps through the warnings up to the countdown, while a
 * filter on the sound follows the camera. The two run separately: the air depends on the hero's
 * `underwater` flag, the filter on messages that EnableUnderwater sends by name to the game
 * manager's object. The alert state and its timer are shared with whoever shows or asks about
 * drowning, and must be reset together.
 */
#include "kelvane/stage/water/underwater_manager.h"

#include "kelvane/core/game_manager.h"
#include "kelvane/core/hero/player.h"
#include "kelvane/stage/effects/camera_filters.h"

namespace kelvane {
namespace {

void setLowpass(float cutOff) {
    service<Mixer>().setParameter("Lowpass", cutOff);
}

}  // namespace

void UnderwaterManager::describe(Type<UnderwaterManager>& type) {
    type.field("underwaterAlert1", &UnderwaterManager::underwaterAlert1);
    type.field("underwaterAlert2", &UnderwaterManager::underwaterAlert2);
    type.field("underwaterCountdown", &UnderwaterManager::underwaterCountdown);
    type.field("underwaterAlertState", &UnderwaterManager::underwaterAlertState);
    type.field("audioSource", &UnderwaterManager::audioSource);
    // EnableUnderwater sends "UnderwaterStart" and "UnderwaterEnd" as strings, so these names have
    // to match the ones sent.
    type.operation("UnderwaterStart", &UnderwaterManager::UnderwaterStart);
    type.operation("UnderwaterEnd", &UnderwaterManager::UnderwaterEnd);
    type.operation("UnderwaterReset", &UnderwaterManager::UnderwaterReset);
}

void UnderwaterManager::onCreate() {
    // The copy that a later stage's manager brings goes with that manager.
    if (!instance) instance = this;
    if (!DrowningAlarm::current) DrowningAlarm::current = this;
    sceneId_ = scenes().active().id;
}

void UnderwaterManager::onDestroy() {
    // Only the registered manager clears the references; the end of a duplicate must not unhook
    // the one still in use.
    if (instance.get() == this) instance = {};
    if (DrowningAlarm::current.get() == this) DrowningAlarm::current = {};
}

void UnderwaterManager::startOfStage() {
    const int scene = scenes().active().id;
    // Called from both update hooks, so whichever runs first in a new stage does the clearing and
    // the other finds the ids equal.
    if (scene == sceneId_) return;
    sceneId_ = scene;
    underwaterAlertState = 0;
    underwaterTimer = gameTime();
    if (audioSource) audioSource->stop();
    // The camera may have gone with the old stage while under water, without sending
    // "UnderwaterEnd", which would leave the new stage muffled.
    setLowpass(kOpenCutOff);
}

void UnderwaterManager::onUpdate() {
    startOfStage();
    const GameManager* manager = GameManager::instance.get();
    if (!manager || manager->gameState != GameState::Playing || !Player::instance) return;
    const float now = gameTime();
    if (!Player::instance->underwater) {
        // Above water the start of the interval moves along with the clock, so a dive always
        // begins with a full 10 s. The alert state is kept here; only a reset or a new stage
        // clears it.
        underwaterTimer = now;
        return;
    }
    if (underwaterAlertState >= kCountdownPlayed || now <= underwaterTimer + kWarningInterval) return;
    // States 0 and 1 play the first sound, 2 the second and 3 the countdown. A dive begun at 0 s
    // is warned just after 10, 20, 30 and 40 s.
    const SoundName& warning = underwaterAlertState <= 1   ? underwaterAlert1
                               : underwaterAlertState == 2 ? underwaterAlert2
                                                           : underwaterCountdown;
    if (audioSource && !warning.name.empty()) {
        audioSource->setClip(warning.name);
        audioSource->play();
    }
    // Counted even without an audio source or a sound name, so `drowning` comes true at the same
    // time in a silent setup.
    ++underwaterAlertState;
    underwaterTimer = now;
}

// Leaves the sound filter alone, since a breath can refill the air while the camera stays under
// water.
void UnderwaterManager::UnderwaterReset() {
    underwaterAlertState = 0;
    underwaterTimer = gameTime();
    if (audioSource) audioSource->stop();
}

void UnderwaterManager::UnderwaterStart() {
    setLowpass(kMuffledCutOff);
}

void UnderwaterManager::UnderwaterEnd() {
    setLowpass(kOpenCutOff);
}

void EnableUnderwater::describe(Type<EnableUnderwater>& type) {
    type.field("underwater", &EnableUnderwater::underwater);
}

void EnableUnderwater::onStart() {
    if (!underwater) underwater = object().tryGet<UnderwaterEffect>();
}

void EnableUnderwater::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() != "Underwater") return;
    if (underwater) underwater->setEnabled(true);
    if (GameManager::instance) GameManager::instance->object().trySend("UnderwaterStart");
}

void EnableUnderwater::onTriggerExit3D(Collider3D& other) {
    if (other.object().tag() != "Underwater") return;
    if (underwater) underwater->setEnabled(false);
    if (GameManager::instance) GameManager::instance->object().trySend("UnderwaterEnd");
}

void UnderwaterBubble::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() == "Underwater") get<Particles>().play();
}

void UnderwaterBubble::onTriggerExit3D(Collider3D& other) {
    if (other.object().tag() == "Underwater") get<Particles>().stop();
}

}  // namespace kelvane

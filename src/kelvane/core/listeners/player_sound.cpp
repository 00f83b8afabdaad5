/*
 * Gives the hero a voice through three sources: audioSource, made here, for one-shots and the
 * rail, drift and slide loops, and two assigned ones for the boost and the board. Footsteps,
 * landings and brakes first ask groundEntries which clips suit the ground. The frame update bends
 * the pitch of a grind and fades the boost out. The four small helpers at the end are the tools of
 * the message handlers, and since those share audioSource, one that changes its pitch or loop has
 * to put it back.
 */
#include "kelvane/core/listeners/player_sound.h"

#include <algorithm>

#include "kelvane/core/game_manager.h"
#include "kelvane/core/hero/player.h"
#include "kelvane/core/listeners/random_clip.h"

namespace kelvane {

namespace {

using Clip = SoundName PlayerSound::*;

// Pairs each clip's registered name with a pointer to its member, so describe can register them
// all in one loop. A new clip needs a row here as well as a member, or it will not become a field.
constexpr std::pair<std::string_view, Clip> kClips[] = {
    {"allRight", &PlayerSound::allRight},
    {"jumpSound", &PlayerSound::jumpSound},
    {"ballSound", &PlayerSound::ballSound},
    {"grindStart", &PlayerSound::grindStart},
    {"grindSound", &PlayerSound::grindSound},
    {"homingStart", &PlayerSound::homingStart},
    {"lostRing", &PlayerSound::lostRing},
    {"stompStart", &PlayerSound::stompStart},
    {"stompLand", &PlayerSound::stompLand},
    {"hurt", &PlayerSound::hurt},
    {"boostStart1", &PlayerSound::boostStart1},
    {"boostStart2", &PlayerSound::boostStart2},
    {"boostStart3", &PlayerSound::boostStart3},
    {"boostLoop", &PlayerSound::boostLoop},
    {"die", &PlayerSound::die},
    {"bubbleBreath", &PlayerSound::bubbleBreath},
    {"drift", &PlayerSound::drift},
    {"slidingStart", &PlayerSound::slidingStart},
    {"sliding", &PlayerSound::sliding},
    {"quickStep", &PlayerSound::quickStep},
    {"powerBrake", &PlayerSound::powerBrake},
    {"fallDead", &PlayerSound::fallDead},
    {"chargeDash", &PlayerSound::chargeDash},
    {"chargeDashRelease", &PlayerSound::chargeDashRelease},
    {"rollStart", &PlayerSound::rollStart},
    {"wallStick", &PlayerSound::wallStick},
    {"changeStart", &PlayerSound::changeStart},
    {"boardNormal", &PlayerSound::boardNormal},
    {"boardDrift", &PlayerSound::boardDrift},
    {"boardTrick", &PlayerSound::boardTrick},
    {"boardJump", &PlayerSound::boardJump},
    {"boardLand", &PlayerSound::boardLand},
};

}  // namespace

void PlayerSound::describe(Type<PlayerSound>& type) {
    type.field("boardAudioSource", &PlayerSound::boardAudioSource);
    type.field("boostAudioSource", &PlayerSound::boostAudioSource);
    type.field("audioMixerGroup", &PlayerSound::audioMixerGroup);
    type.field("defaultMaterial", &PlayerSound::defaultMaterial);
    type.field("groundMaterials", &PlayerSound::groundMaterials);
    for (const auto& [name, clip] : kClips) type.field(name, clip);
    type.operation("Footstep", &PlayerSound::Footstep);
    type.operation("Land", &PlayerSound::Land);
    describeMessages(type);
}

void PlayerSound::onCreate() {
    AudioSource& source = object().add<AudioSource>();
    source.setLoop(false);
    // The group is read once, at creation; changing the field later does not reach the source.
    source.setGroup(audioMixerGroup);
    source.setDistances(2, 100);
    source.setSpatial(true);
    source.setVolume(0.8f);
    // Must be set before onEnable runs, since a source that is still empty gets no pause hooks
    // there.
    audioSource = source;
    player = object().tryGet<Player>();
}

void PlayerSound::onEnable() {
    for (const Ref<AudioSource>& source : {audioSource, boostAudioSource}) {
        if (!source) continue;
        // The two sources need different names under the same owner, so that onDisable can take
        // each hook away by name. A name changed here must be changed there too.
        const std::string_view pause = source == audioSource ? "pauseSound" : "pauseBoost";
        const std::string_view resume = source == audioSource ? "resumeSound" : "resumeBoost";
        // The hook keeps its own copy of the reference, because the loop variable is gone when the
        // game pauses. It is tested again then, as the source may have been destroyed.
        GameManager::OnPause.add(*this, pause, [source] {
            if (source) source->pause();
        });
        GameManager::OnResume.add(*this, resume, [source] {
            if (source) source->unpause();
        });
    }
}

void PlayerSound::onDisable() {
    for (const std::string_view name : {"pauseSound", "pauseBoost"}) GameManager::OnPause.remove(*this, name);
    for (const std::string_view name : {"resumeSound", "resumeBoost"}) GameManager::OnResume.remove(*this, name);
}

// Matching is by part of the name, so a ground called "WetStone" yields both a "Wet" and a "Stone"
// entry, and both are heard. A named ground that fits no entry yields an empty list and therefore
// silence, not the default. The pointers lead into groundMaterials and this object, so use them at
// once and do not store them.
std::vector<const GroundMaterial*> PlayerSound::groundEntries() {
    std::vector<const GroundMaterial*> entries;
    if (player && player->IsGrounded()) {
        const Hit3D ground = player->GetGroundInformation();
        if (ground.collider && !ground.collider->material().name.empty()) {
            for (const GroundMaterial& entry : groundMaterials) {
                if (ground.collider->material().nameContains(entry.physicMaterial)) entries.push_back(&entry);
            }
            return entries;
        }
    }
    entries.push_back(&defaultMaterial);
    return entries;
}

void PlayerSound::Footstep() {
    for (const GroundMaterial* entry : groundEntries()) playPicked(audioSource.get(), entry->footstep);
}

void PlayerSound::Land() {
    for (const GroundMaterial* entry : groundEntries()) oneShot(entry->land);
}

void PlayerSound::StateBrakeStart() {
    if (!player) return;
    // The speed picks the sound: at 30 the ground's brake clips play, at 60 powerBrake does
    // whatever the ground, and at 20 there is none.
    const float speed = player->absoluteVelocity;
    if (speed > 21 && speed < 50) {
        for (const GroundMaterial* entry : groundEntries()) oneShot(entry->brake);
    } else if (speed > 50) {
        oneShot(powerBrake);
    }
}

void PlayerSound::onUpdate() {
    if (!player) return;
    if (audioSource && player->stateMachine.currentStateName() == "StateGrind" && player->rigidbody) {
        // The faster the grind, the higher the pitch: 0.3 at rest, 1 at a speed of 35 and 1.3 at
        // 50. StateGrindEnd sets it back to 1.
        audioSource->setPitch(length(player->rigidbody->velocity) / 50 + 0.3f);
    }
    if (boostAudioSource && !player->isBoosting) {
        const float volume = boostAudioSource->volume();
        // Moves the volume a share of the way to zero each frame. At 0.02 seconds a frame the
        // share is 0.2, so 1 becomes 0.8, then 0.64, and falls below 0.01 after about 21 frames.
        // The clamp keeps a frame longer than 0.1 seconds from overshooting into negative volume.
        boostAudioSource->setVolume(volume + (0 - volume) * std::clamp(10 * deltaTime(), 0.0f, 1.0f));
        if (boostAudioSource->volume() < 0.01f) boostAudioSource->stop();
    }
}

void PlayerSound::oneShot(const SoundName& clip) {
    if (audioSource && !clip.name.empty()) audioSource->playOneShot(clip.name);
}

void PlayerSound::board(const SoundName& clip) {
    if (!boardAudioSource) return;
    // Replaces whatever the board was playing. The loop flag is not touched, so whether the clip
    // repeats is up to the source's own setting.
    boardAudioSource->setClip(clip.name);
    boardAudioSource->play();
}

void PlayerSound::loop(const SoundName& clip) {
    if (!audioSource) return;
    audioSource->setClip(clip.name);
    // The flag stays on the shared source until stopLoop clears it, so each loop needs a matching
    // end message.
    audioSource->setLoop(true);
    audioSource->play();
}

void PlayerSound::stopLoop() {
    if (!audioSource) return;
    audioSource->setLoop(false);
    audioSource->stop();
}

}  // namespace kelvane

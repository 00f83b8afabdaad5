/*
 * Gives the hero a voice by turning state messages into spoken lines. Creation adds an audio
 * source to the hero's object, and each message then goes through a lookup of the current voice
 * set to a random pick played on that source. The choice follows this component's own `voiceType`,
 * looked up afresh at each message, so a change takes effect from the next line. Board tricks skip
 * the lookup.
 */
#include "kelvane/core/listeners/player_voice.h"

#include "kelvane/core/hero/player.h"
#include "kelvane/core/listeners/random_clip.h"

namespace kelvane {

void PlayerVoice::describe(Type<PlayerVoice>& type) {
    // The value names stand in the order of the `VoiceType` enum, Oriskel as 0 and Brevane as 1.
    type.field("voiceType", &PlayerVoice::voiceType, {"Oriskel", "Brevane"});
    type.field("audioMixerGroup", &PlayerVoice::audioMixerGroup);
    type.field("oriskelJump", &PlayerVoice::oriskelJump);
    type.field("brevaneJump", &PlayerVoice::brevaneJump);
    type.field("oriskelBoost", &PlayerVoice::oriskelBoost);
    type.field("brevaneBoost", &PlayerVoice::brevaneBoost);
    type.operation("StateBoostStart", &PlayerVoice::StateBoostStart);
    type.operation("StateJumpStart", &PlayerVoice::StateJumpStart);
    type.operation("StateGrindJumpStart", &PlayerVoice::StateGrindJumpStart);
    type.operation("StateGrindSwitchLeftStart", &PlayerVoice::StateGrindSwitchLeftStart);
    type.operation("StateGrindSwitchRightStart", &PlayerVoice::StateGrindSwitchRightStart);
    type.operation("StateJumpCollisionStart", &PlayerVoice::StateJumpCollisionStart);
}

void PlayerVoice::onCreate() {
    // Heard the same wherever the hero is, below every other sound of the hero.
    AudioSource& source = object().add<AudioSource>();
    source.setLoop(false);
    source.setGroup(audioMixerGroup);
    source.setDistances(2, 100);
    source.setVolume(0.5f);
    // Every line is played through this reference; while it is empty, `playPicked` plays nothing
    // and returns an empty name.
    audioSource = source;
}

std::string_view PlayerVoice::PlayRandomSound(const std::vector<SoundName>& clips) {
    return playPicked(audioSource.get(), clips);
}

// The switch has no default because `voiceType` can hold a number outside the enum's names. A
// value of 7, say, falls through to the null return, which `speak` takes as silence.
const std::vector<SoundName>* PlayerVoice::jumpLines() const {
    switch (voiceType) {
        case VoiceType::Oriskel:
            return &oriskelJump;
        case VoiceType::Brevane:
            return &brevaneJump;
    }
    return nullptr;
}

const std::vector<SoundName>* PlayerVoice::boostLines() const {
    switch (voiceType) {
        case VoiceType::Oriskel:
            return &oriskelBoost;
        case VoiceType::Brevane:
            return &brevaneBoost;
    }
    return nullptr;
}

void PlayerVoice::StateJumpCollisionStart() {
    // A board trick cheers in the Oriskel voice, whichever set is in use.
    if (Player::instance && Player::instance->isSnowboarding) PlayRandomSound(oriskelJump);
}

}  // namespace kelvane

#pragma once

#include <string_view>
#include <vector>

#include "kelvane/core/records.h"

namespace kelvane {

/// The fast hero's voice: a line of the chosen voice set when a jump (on foot, off a rail or across rails) or a boost
/// starts, and an Oriskel jump line for a board trick. Lines come from a source of its own on the hero's object.
class PlayerVoice : public Behaviour {
public:
    static void describe(Type<PlayerVoice>& type);

    /// Speaks one line of the list: never its last, which is the spare. The line's name, or empty for none.
    std::string_view PlayRandomSound(const std::vector<SoundName>& clips);

    /// The lines of the voice set in use; none for a voice type that has no set.
    const std::vector<SoundName>* jumpLines() const;
    const std::vector<SoundName>* boostLines() const;

    // The hero's state messages it answers.
    void StateBoostStart() { speak(boostLines()); }
    void StateJumpStart() { speak(jumpLines()); }
    void StateGrindJumpStart() { speak(jumpLines()); }
    void StateGrindSwitchLeftStart() { speak(jumpLines()); }
    void StateGrindSwitchRightStart() { speak(jumpLines()); }
    void StateJumpCollisionStart();

    VoiceType voiceType = VoiceType::Oriskel;
    MixerGroup audioMixerGroup = MixerGroup::Voice;
    std::vector<SoundName> oriskelJump, brevaneJump;
    std::vector<SoundName> oriskelBoost, brevaneBoost;
    Ref<AudioSource> audioSource;

private:
    void onCreate() override;
    void speak(const std::vector<SoundName>* lines) {
        if (lines) PlayRandomSound(*lines);
    }
};

}  // namespace kelvane

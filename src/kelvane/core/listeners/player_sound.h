#pragma once

#include <vector>

#include "kelvane/core/listeners/ground_material.h"

namespace kelvane {

class Player;

/// The fast hero's sounds: one-shots on its state messages, loops for rails, drifts, slides, boosts and the board,
/// and footsteps, landings and brakes that follow the ground under its feet through `groundMaterials`. It pauses
/// with the game and only reads the hero.
///
/// Sources: player_sound.cpp (life, ground, frame), player_sound_messages.cpp (the state messages).
class PlayerSound : public Behaviour {
public:
    static void describe(Type<PlayerSound>& type);

    /// The entries of the ground under the hero, in table order: every one whose material's name lies in the
    /// ground's; `defaultMaterial` off the ground or on a ground without a material.
    std::vector<const GroundMaterial*> groundEntries();

    // Raised by the running animation.
    void Footstep();
    void Land();

    // The hero's state messages it answers.
    void StateJumpStart() { oneShot(jumpSound); }
    void StateWallJumpStart() { oneShot(wallStick); }
    void StateWallJumpEnd();
    void StateBallStart() { oneShot(ballSound); }
    void StateHomingStart() { oneShot(homingStart); }
    void StateStompStart() { oneShot(stompStart); }
    void StateStompEnd() { oneShot(stompLand); }
    void StateAirboostStart() { oneShot(boostStart1); }
    void StateBoostStart();
    void StateBrakeStart();
    void StateGrindStart();
    void StateGrindEnd();
    void StateDriftStart();
    void StateSlidingStart();
    void StateDriftEnd();
    void StateHurtStart();
    void StateDieStart() { oneShot(die); }
    void StateFallDeadStart();
    void StateBubbleBreathStart() { oneShot(bubbleBreath); }
    void StatePulleyStart() { oneShot(allRight); }
    void StateChangeToSuperZandorStart() { oneShot(changeStart); }
    void StateSnowBoardStart() { board(boardNormal); }
    void StateSnowBoardEnd();
    void StateSnowBoardJumpStart();
    void StateSnowBoardFallStart();
    void StateSnowBoardFallEnd();
    void StateSnowBoardDriftStart() { board(boardDrift); }
    void StateSnowBoardDriftEnd() { board(boardNormal); }
    void StateJumpCollisionStart();
    void StateQuickstepStart() { oneShot(quickStep); }
    void StateChargeDashStart() { oneShot(chargeDash); }
    void StateChargeDashEnd();
    void StateRollStart();

    Ref<AudioSource> audioSource, boardAudioSource, boostAudioSource;
    MixerGroup audioMixerGroup = MixerGroup::Effects;
    GroundMaterial defaultMaterial;
    std::vector<GroundMaterial> groundMaterials;
    SoundName allRight, jumpSound, ballSound, grindStart, grindSound, homingStart, lostRing, stompStart, stompLand,
        hurt, boostStart1, boostStart2, boostStart3, boostLoop, die, bubbleBreath, drift, slidingStart, sliding,
        quickStep, powerBrake, fallDead, chargeDash, chargeDashRelease, rollStart, wallStick, changeStart, boardNormal,
        boardDrift, boardTrick, boardJump, boardLand;
    Ref<Player> player;

private:
    static void describeMessages(Type<PlayerSound>& type);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

    void oneShot(const SoundName& clip);
    void board(const SoundName& clip);
    void loop(const SoundName& clip);
    void stopLoop();
};

}  // namespace kelvane

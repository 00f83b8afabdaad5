/*
 * Binds the state messages to sounds and holds the handlers that do more than play one clip.
 * Related messages share a handler: jumps from ground or rail, rail and board grinds, the ends of
 * drifts and slides. Rail, drift and slide loops run on audioSource and the ride on
 * boardAudioSource, so a jump clip can sound while the ride is stopped. Several handlers ask the
 * hero's next or last state, or his flags, because the message alone does not tell why a state
 * ended.
 */
#include "kelvane/core/hero/player.h"
#include "kelvane/core/listeners/player_sound.h"

namespace kelvane {

void PlayerSound::describeMessages(Type<PlayerSound>& type) {
    // Every jump off the ground or a rail sounds the same.
    for (const std::string_view name : {"StateJumpStart", "StateHurdleStart", "StateGrindJumpStart",
                                        "StateGrindSwitchLeftStart", "StateGrindSwitchRightStart"}) {
        // The names differ but the handler is the same, so it cannot tell which jump it was called
        // for.
        type.operation(name, &PlayerSound::StateJumpStart);
    }
    type.operation("StateWallJumpStart", &PlayerSound::StateWallJumpStart);
    type.operation("StateWallJumpEnd", &PlayerSound::StateWallJumpEnd);
    type.operation("StateBallStart", &PlayerSound::StateBallStart);
    type.operation("StateHomingStart", &PlayerSound::StateHomingStart);
    type.operation("StateStompStart", &PlayerSound::StateStompStart);
    type.operation("StateStompEnd", &PlayerSound::StateStompEnd);
    type.operation("StateAirboostStart", &PlayerSound::StateAirboostStart);
    type.operation("StateBoostStart", &PlayerSound::StateBoostStart);
    type.operation("StateBrakeStart", &PlayerSound::StateBrakeStart);
    type.operation("StateGrindStart", &PlayerSound::StateGrindStart);
    type.operation("StateSnowBoardGrindStart", &PlayerSound::StateGrindStart);
    type.operation("StateGrindEnd", &PlayerSound::StateGrindEnd);
    type.operation("StateSnowBoardGrindEnd", &PlayerSound::StateGrindEnd);
    type.operation("StateDriftStart", &PlayerSound::StateDriftStart);
    type.operation("StateSlidingStart", &PlayerSound::StateSlidingStart);
    type.operation("StateDriftEnd", &PlayerSound::StateDriftEnd);
    // Drift and slide both loop on audioSource, so one handler can end either.
    type.operation("StateSlidingEnd", &PlayerSound::StateDriftEnd);
    type.operation("StateHurtStart", &PlayerSound::StateHurtStart);
    type.operation("GrindDamage", &PlayerSound::StateHurtStart);
    type.operation("StateDieStart", &PlayerSound::StateDieStart);
    type.operation("StateFallDeadStart", &PlayerSound::StateFallDeadStart);
    type.operation("StateBubbleBreathStart", &PlayerSound::StateBubbleBreathStart);
    type.operation("StatePulleyStart", &PlayerSound::StatePulleyStart);
    type.operation("StateChangeToSuperZandorStart", &PlayerSound::StateChangeToSuperZandorStart);
    type.operation("StateSnowBoardStart", &PlayerSound::StateSnowBoardStart);
    type.operation("StateSnowBoardEnd", &PlayerSound::StateSnowBoardEnd);
    type.operation("StateSnowBoardJumpStart", &PlayerSound::StateSnowBoardJumpStart);
    type.operation("StateSnowBoardFallStart", &PlayerSound::StateSnowBoardFallStart);
    type.operation("StateSnowBoardFallEnd", &PlayerSound::StateSnowBoardFallEnd);
    type.operation("StateSnowBoardDriftStart", &PlayerSound::StateSnowBoardDriftStart);
    type.operation("StateSnowBoardDriftEnd", &PlayerSound::StateSnowBoardDriftEnd);
    type.operation("StateJumpCollisionStart", &PlayerSound::StateJumpCollisionStart);
    type.operation("StateQuickstepLeftStart", &PlayerSound::StateQuickstepStart);
    type.operation("StateQuickstepRightStart", &PlayerSound::StateQuickstepStart);
    type.operation("StateChargeDashStart", &PlayerSound::StateChargeDashStart);
    type.operation("StateChargeDashEnd", &PlayerSound::StateChargeDashEnd);
    type.operation("StateRollStart", &PlayerSound::StateRollStart);
}

void PlayerSound::StateWallJumpEnd() {
    // Sounds only when he leaves the wall into StateFall; with any other next state this handler
    // is silent.
    if (player && player->stateMachine.nextStateName() == "StateFall") oneShot(jumpSound);
}

void PlayerSound::StateBoostStart() {
    if (!boostAudioSource) return;
    // Started again while it fades, it comes back at full volume with its three starts.
    boostAudioSource->setVolume(1);
    // Stops the old loop before the new starts are played on the same source; stopping afterwards
    // could cut them off.
    boostAudioSource->stop();
    // The three starts are layered, not played in turn, and an empty slot is passed over.
    for (const SoundName* start : {&boostStart1, &boostStart2, &boostStart3}) {
        if (!start->name.empty()) boostAudioSource->playOneShot(start->name);
    }
    boostAudioSource->setLoop(true);
    boostAudioSource->setClip(boostLoop.name);
    boostAudioSource->play();
}

void PlayerSound::StateGrindStart() {
    // The strike of the rail and the loop begin together on one source. From then on onUpdate sets
    // the pitch by speed.
    oneShot(grindStart);
    loop(grindSound);
}

void PlayerSound::StateGrindEnd() {
    // audioSource also plays jumps, hits and footsteps. Left alone, a grind that ended at a speed
    // of 60 would leave it at a pitch of 1.5.
    if (audioSource) audioSource->setPitch(1);
    stopLoop();
}

void PlayerSound::StateDriftStart() {
    loop(drift);
}

void PlayerSound::StateSlidingStart() {
    if (!audioSource) return;
    // The loop is prepared first and delayed by the length of the start clip: a start of 0.4
    // seconds puts the loop at 0.4. With no start clip the mixer is not asked and the loop begins
    // at once.
    audioSource->setClip(sliding.name);
    audioSource->setLoop(true);
    // The loop follows its start without a gap.
    audioSource->playDelayed(slidingStart.name.empty() ? 0 : service<Mixer>().clipLength(slidingStart.name));
    oneShot(slidingStart);
}

void PlayerSound::StateDriftEnd() {
    // Takes the clip away as well, so the shared source no longer holds the drift or slide sound.
    if (audioSource) audioSource->setClip("");
    stopLoop();
}

void PlayerSound::StateHurtStart() {
    oneShot(lostRing);
    oneShot(hurt);
}

void PlayerSound::StateFallDeadStart() {
    // Silent when he drowns; that case is left to the animation's "Drown" trigger.
    if (player && !player->drown) oneShot(fallDead);
}

void PlayerSound::StateSnowBoardEnd() {
    // Leaving the board state for another one on the board keeps the ride sounding; it stops only
    // once isSnowboarding is false.
    if (boardAudioSource && player && !player->isSnowboarding) boardAudioSource->stop();
}

void PlayerSound::StateSnowBoardJumpStart() {
    // The ride falls silent in the air. The jump clip goes through audioSource, so this stop does
    // not touch it.
    if (boardAudioSource) boardAudioSource->stop();
    oneShot(boardJump);
}

void PlayerSound::StateSnowBoardFallStart() {
    if (boardAudioSource) boardAudioSource->stop();
}

void PlayerSound::StateSnowBoardFallEnd() {
    oneShot(boardLand);
    // Brings back the ride that StateSnowBoardFallStart stopped, while the landing clip plays on
    // the other source.
    board(boardNormal);
}

void PlayerSound::StateJumpCollisionStart() {
    // This goes straight to the board's source instead of through oneShot, so it has to test for
    // an empty name itself.
    if (boardAudioSource && player && player->isSnowboarding && !boardTrick.name.empty()) {
        boardAudioSource->playOneShot(boardTrick.name);
    }
}

void PlayerSound::StateChargeDashEnd() {
    if (audioSource) {
        // The stop and the pitch reset come before the release clip, which plays on the same
        // source and must be neither cut off nor bent.
        audioSource->stop();
        audioSource->setPitch(1);
    }
    oneShot(chargeDashRelease);
}

void PlayerSound::StateRollStart() {
    // After a charge dash the release clip has its own handler, StateChargeDashEnd, so the roll
    // adds no second start sound.
    if (player && player->stateMachine.lastStateName() != "StateChargeDash") oneShot(rollStart);
}

}  // namespace kelvane

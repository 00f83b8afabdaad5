/*
 * Plays the hero's sounds by giving a clip to one of four audio sources. The public methods choose
 * clip and source, and all of them end in play, which replaces whatever that source held. Sounds
 * on different sources can overlap, while two on the same source cannot, so the choice of source
 * decides what may cut what. Callers that hold only the hero's object go through heroSound.
 */
#include "physics_hero/feedback/zandor_sounds_control.h"

#include "physics_hero/motor/player_motor.h"

namespace roller {
namespace {

/// Any one of `clips`; empty for none.
std::string anyOf(const std::vector<std::string>& clips) {
    // Must come first, as an empty list has no valid index. The upper bound of randomInt is left
    // out of the draw, so three clips give 0, 1 or 2.
    if (clips.empty()) return {};
    return clips[static_cast<std::size_t>(randomInt(0, static_cast<int>(clips.size())))];
}

}  // namespace

void ZandorSoundsControl::describe(Type<ZandorSoundsControl>& type) {
    type.field("Source2", &ZandorSoundsControl::Source2);
    type.field("Source3", &ZandorSoundsControl::Source3);
    type.field("Source4", &ZandorSoundsControl::Source4);
    type.field("FootSteps", &ZandorSoundsControl::FootSteps);
    type.field("Jumping", &ZandorSoundsControl::Jumping);
    type.field("AirDash", &ZandorSoundsControl::AirDash);
    type.field("HomingAttack", &ZandorSoundsControl::HomingAttack);
    type.field("Skidding", &ZandorSoundsControl::Skidding);
    type.field("Spin", &ZandorSoundsControl::Spin);
    type.field("ChargeDash", &ZandorSoundsControl::ChargeDash);
    type.field("ChargeDashRelease", &ZandorSoundsControl::ChargeDashRelease);
    type.field("BounceStart", &ZandorSoundsControl::BounceStart);
    type.field("BounceImpact", &ZandorSoundsControl::BounceImpact);
    type.field("StompImpact", &ZandorSoundsControl::StompImpact);
    type.field("RingLoss", &ZandorSoundsControl::RingLoss);
    type.field("Die", &ZandorSoundsControl::Die);
    type.field("Spiked", &ZandorSoundsControl::Spiked);
    type.field("CombatVoiceClips", &ZandorSoundsControl::CombatVoiceClips);
    type.field("JumpingVoiceClips", &ZandorSoundsControl::JumpingVoiceClips);
    type.field("PainVoiceClips", &ZandorSoundsControl::PainVoiceClips);
    type.field("pitchBendingRate", &ZandorSoundsControl::pitchBendingRate);
    type.operation("FootStepSoundPlay", &ZandorSoundsControl::FootStepSoundPlay);
    type.operation("CombatVoicePlay", &ZandorSoundsControl::CombatVoicePlay);
    type.operation("JumpingVoicePlay", &ZandorSoundsControl::JumpingVoicePlay);
    type.operation("PainVoicePlay", &ZandorSoundsControl::PainVoicePlay);
    type.operation("Test", &ZandorSoundsControl::Test);
}

// Only the footstep source is looked up on this object; the other three are fields of the scene.
void ZandorSoundsControl::onCreate() {
    Player = object().tryGet<PlayerMotor>();
    Source = object().tryGet<AudioSource>();
}

void ZandorSoundsControl::play(const Ref<AudioSource>& source, const std::string& clip) {
    // Returning before setClip means that a move with no clip leaves the previous sound on that
    // source running.
    if (!source || clip.empty()) return;
    source->setClip(clip);
    source->play();
}

void ZandorSoundsControl::voice(const std::vector<std::string>& clips) {
    if (!clips.empty()) play(Source4, anyOf(clips));
}

// Silences the move source alone; a voice line or a hurt sound already started plays on.
void ZandorSoundsControl::stopMoveSound() {
    if (Source2) Source2->stop();
}

// A source apart from the moves, so a step does not cut off a jump or a dash.
void ZandorSoundsControl::FootStepSoundPlay() {
    if (!FootSteps.empty()) play(Source, anyOf(FootSteps));
}

// Voice and effect go to separate sources and sound together, so the order of the two calls does
// not matter.
void ZandorSoundsControl::JumpSound() {
    voice(JumpingVoiceClips);
    play(Source2, Jumping);
}

void ZandorSoundsControl::HomingAttackSound() {
    play(Source2, HomingAttack);
    voice(CombatVoiceClips);
}

void ZandorSoundsControl::RingLossSound() {
    voice(PainVoiceClips);
    play(Source3, RingLoss);
}

// Shares its source with RingLossSound and SpikedSound, so a death cuts either of them short, and
// its cry replaces any voice line still playing.
void ZandorSoundsControl::DieSound() {
    voice(PainVoiceClips);
    play(Source3, Die);
}

// This and the plain move sounds below use Source2 without a voice. A release therefore replaces
// the charge sound, and a bounce impact replaces its start, with no call to stopMoveSound.
void ZandorSoundsControl::SkiddingSound() {
    play(Source2, Skidding);
}
void ZandorSoundsControl::AirDashSound() {
    play(Source2, AirDash);
}
void ZandorSoundsControl::SpinningSound() {
    play(Source2, Spin);
}
void ZandorSoundsControl::ChargeDashSound() {
    play(Source2, ChargeDash);
}
void ZandorSoundsControl::ChargeDashReleaseSound() {
    play(Source2, ChargeDashRelease);
}
void ZandorSoundsControl::BounceStartSound() {
    play(Source2, BounceStart);
}
void ZandorSoundsControl::BounceImpactSound() {
    play(Source2, BounceImpact);
}
void ZandorSoundsControl::StompImpactSound() {
    play(Source2, StompImpact);
}
// Plays on the hurt source with no cry of its own; PainVoicePlay gives one separately.
void ZandorSoundsControl::SpikedSound() {
    play(Source3, Spiked);
}
// The three voice calls share Source4, so a new line replaces the one being spoken.
void ZandorSoundsControl::CombatVoicePlay() {
    voice(CombatVoiceClips);
}
void ZandorSoundsControl::JumpingVoicePlay() {
    voice(JumpingVoiceClips);
}
void ZandorSoundsControl::PainVoicePlay() {
    voice(PainVoiceClips);
}

// Takes a pointer to a member, as in heroSound(hero, &ZandorSoundsControl::JumpSound), which
// spares each caller the lookup and the null test. The pointer itself is not tested and must not
// be null.
void heroSound(const Object& hero, void (ZandorSoundsControl::*sound)()) {
    if (const Ref<ZandorSoundsControl> sounds = hero.tryGet<ZandorSoundsControl>()) (sounds.get()->*sound)();
}

}  // namespace roller

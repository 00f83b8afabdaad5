#pragma once

#include <vector>

#include "physics_hero/common.h"

namespace roller {

class PlayerMotor;

/// The hero's voice and the sounds of its moves. Footsteps play on the object's own source; every move shares a
/// second, so a new move cuts the last; hurts have a third and the voice a fourth. A list left empty stays silent.
class ZandorSoundsControl : public Behaviour {
public:
    static void describe(Type<ZandorSoundsControl>& type);

    void FootStepSoundPlay();
    void JumpSound();
    void SkiddingSound();
    void HomingAttackSound();
    void AirDashSound();
    void SpinningSound();
    void ChargeDashSound();
    void ChargeDashReleaseSound();
    void BounceStartSound();
    void BounceImpactSound();
    void StompImpactSound();
    void RingLossSound();
    void DieSound();
    void SpikedSound();
    void CombatVoicePlay();
    void JumpingVoicePlay();
    void PainVoicePlay();
    void Test(std::string) {}

    /// Stops the move now sounding, as a charge let go too soon does.
    void stopMoveSound();

    Ref<PlayerMotor> Player;
    Ref<AudioSource> Source;   ///< Feet, on the hero's own object.
    Ref<AudioSource> Source2;  ///< Moves.
    Ref<AudioSource> Source3;  ///< Hurts.
    Ref<AudioSource> Source4;  ///< Voice.
    std::vector<std::string> FootSteps;
    std::string Jumping, AirDash, HomingAttack, Skidding, Spin, ChargeDash, ChargeDashRelease;
    std::string BounceStart, BounceImpact, StompImpact, RingLoss, Die, Spiked;
    std::vector<std::string> CombatVoiceClips, JumpingVoiceClips, PainVoiceClips;
    float pitchBendingRate = 1;

private:
    void onCreate() override;

    static void play(const Ref<AudioSource>& source, const std::string& clip);
    void voice(const std::vector<std::string>& clips);
};

/// Plays one of the sounds of the hero on `hero`, if it has them.
void heroSound(const Object& hero, void (ZandorSoundsControl::*sound)());

}  // namespace roller

/*
 * Gives eight particle systems, and the methods that set them off, string names under which a
 * caller that knows only the name can reach them. The triggers work in two ways: some ask for a
 * fixed number of particles with emit, the others call play and leave the amount to the system's
 * own settings. One operation touches no particles at all; it passes a message on to the object
 * tagged Monkey, and OlderMonkey registers an operation of that name.
 */
#pragma once

#include "runner/common.h"

namespace runner {

/// On the hero's model: the particles that its animation events set off.
class MonkeyParticles : public Behaviour {
public:
    static void describe(Type<MonkeyParticles>& type) {
        type.field("doubleJump", &MonkeyParticles::doubleJump);
        type.field("doubleJumpEffect", &MonkeyParticles::doubleJumpEffect);
        type.field("blast", &MonkeyParticles::blast);
        type.field("death", &MonkeyParticles::death);
        type.field("deathDrag", &MonkeyParticles::deathDrag);
        type.field("hitBlast", &MonkeyParticles::hitBlast);
        type.field("hitSmoke", &MonkeyParticles::hitSmoke);
        type.field("grabDust", &MonkeyParticles::grabDust);

        // The string is the contract here: the C++ method may be renamed freely, but an event that
        // carries the old string needs it unchanged.
        type.operation("particleDoubleJump", &MonkeyParticles::particleDoubleJump);
        type.operation("particleDoubleJumpEffect", &MonkeyParticles::particleDoubleJumpEffect);
        type.operation("particleBlast", &MonkeyParticles::particleBlast);
        type.operation("particleDeath", &MonkeyParticles::particleDeath);
        type.operation("particleDeathDrag", &MonkeyParticles::particleDeathDrag);
        type.operation("particleHitBlast", &MonkeyParticles::particleHitBlast);
        type.operation("particleHitSmoke", &MonkeyParticles::particleHitSmoke);
        type.operation("particleGrabDust", &MonkeyParticles::particleGrabDust);
        type.operation("StartClimbing", &MonkeyParticles::StartClimbing);
    }

private:
    void particleDoubleJump() { doubleJump->emit(25); }
    void particleDoubleJumpEffect() { doubleJumpEffect->emit(1); }
    void particleBlast() { blast->emit(1); }
    void particleDeath() { death->emit(100); }
    void particleDeathDrag() { deathDrag->play(); }
    void particleHitBlast() { hitBlast->emit(100); }
    void particleHitSmoke() { hitSmoke->play(); }
    void particleGrabDust() { grabDust->play(); }

    /// Only the older heroes climb.
    void StartClimbing() { findTagged("Monkey").send("climb"); }

    // Filled under the names given in describe; the triggers use them without a null check, so
    // each must be set before its event comes.
    Ref<Particles> doubleJump, doubleJumpEffect, blast, death, deathDrag, hitBlast, hitSmoke, grabDust;
};

}  // namespace runner

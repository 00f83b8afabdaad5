/*
 * Throws the hero back once, then waits for it to recover. InitialEvents sets the velocity, the
 * physics step decides when control returns, and the frame update drives the animator and times
 * the fall of a dead hero. A dead hero is not handed back from here.
 */
#include "physics_hero/actions/hurt.h"

#include "physics_hero/hurt/hurt_control.h"
#include "physics_hero/motor/player_motor.h"

namespace roller {

void Action04_Hurt::describe(Type<Action04_Hurt>& type) {
    type.field("CharacterAnimator", &Action04_Hurt::CharacterAnimator);
    type.field("KnockbackUpwardsForce", &Action04_Hurt::KnockbackUpwardsForce);
    type.field("KnockbackForce", &Action04_Hurt::KnockbackForce);
    type.field("ResetSpeedOnHit", &Action04_Hurt::ResetSpeedOnHit);
}

void Action04_Hurt::onCreate() {
    Player = object().get<PlayerMotor>();
    Actions = object().get<ActionManager>();
    // May be missing; the hero then counts as alive throughout.
    Hurt = object().tryGet<HurtControl>();
}

void Action04_Hurt::InitialEvents() {
    Body3D& body = *Player->p_rigidbody;
    if (ResetSpeedOnHit) {
        const Vec3 forward = object().rotation() * kForward;
        // Facing (0, 0, 1) with both forces at 10, the hero leaves at (0, 10, -10).
        body.velocity = {-forward.x * KnockbackForce, KnockbackUpwardsForce, -forward.z * KnockbackForce};
    } else {
        body.velocity = {body.velocity.x * 0.5f, KnockbackUpwardsForce, body.velocity.z * 0.5f};
    }
}

void Action04_Hurt::onFixedUpdate() {
    ++counter;
    // The step count keeps a hero still touching the ground at the moment of the hit from
    // recovering at once; step 21 is the first that can.
    if (counter > kRecoverySteps && Player->Grounded && !(Hurt && Hurt->isDead)) {
        Actions->ChangeAction(kRegular);
        counter = 0;
    }
}

void Action04_Hurt::onUpdate() {
    const HeroModel hero{CharacterAnimator, {}, {}};
    hero.setInt("Action", 4);
    if (!Hurt || !Hurt->isDead) return;
    deadCounter += deltaTime();
    // A hero killed in the air does not lie down until it lands.
    if (deadCounter > kLieDownAfter && Player->Grounded) hero.setBool("Dead", true);
}

}  // namespace roller

/*
 * Drops the hero and bounces it off the ground, one speed further along a list each time.
 * InitialEvents starts the fall, and onUpdate then watches the motor's Grounded flag: touching
 * down calls Bounce, and leaving the ground again hands the hero to the regular action.
 * BounceCount outlives the action, so a new drop carries on at the next speed until ResetValues,
 * Stomp or the landing of a jump zeroes it.
 */
#include "physics_hero/actions/bounce.h"

#include "physics_hero/feedback/zandor_sounds_control.h"
#include "physics_hero/motor/player_motor.h"

namespace roller {

void Action06_Bounce::describe(Type<Action06_Bounce>& type) {
    type.field("CharacterAnimator", &Action06_Bounce::CharacterAnimator);
    type.field("HomingTrailContainer", &Action06_Bounce::HomingTrailContainer);
    type.field("HomingTrail", &Action06_Bounce::HomingTrail);
    type.field("DropSpeed", &Action06_Bounce::DropSpeed);
    type.field("BounceUpSpeeds", &Action06_Bounce::BounceUpSpeeds);
    type.field("BounceUpMaxSpeed", &Action06_Bounce::BounceUpMaxSpeed);
    type.field("BounceHaltFactor", &Action06_Bounce::BounceHaltFactor);
    type.operation("Stomp", &Action06_Bounce::Stomp);
    type.operation("ResetValues", &Action06_Bounce::ResetValues);
}

void Action06_Bounce::onCreate() {
    Player = object().get<PlayerMotor>();
    Action = object().get<ActionManager>();
}

void Action06_Bounce::InitialEvents() {
    heroSound(object(), &ZandorSoundsControl::BounceStartSound);
    BounceAvailable = false;
    HasBounced = false;
    Body3D& body = *Player->p_rigidbody;
    // Vertical speed is discarded, so the drop starts equally fast from a rise or a fall: (30, 12,
    // 0) with a halt factor of 2 and a drop speed of 40 becomes (15, -40, 0).
    body.velocity =
        Vec3(divideSafely(body.velocity.x, BounceHaltFactor), 0, divideSafely(body.velocity.z, BounceHaltFactor));
    body.velocity += Vec3(0, -DropSpeed, 0);
    // Only an empty container gets a trail, so trails do not pile up.
    if (HomingTrailContainer && HomingTrail && HomingTrailContainer->children().empty()) {
        copyObject(*HomingTrail, HomingTrailContainer->position()).setParent(HomingTrailContainer);
    }
    model().setInt("Action", 1);
    model().setBool("isRolling", false);
}

void Action06_Bounce::onUpdate() {
    // While the hero is grounded with HasBounced set, neither branch runs, so one touchdown gives
    // one bounce even if Grounded stays true for several frames.
    if (!Player->Grounded && HasBounced) {
        HasBounced = false;
        Action->ChangeAction(kRegular);
    } else if (Player->Grounded && !HasBounced) {
        Bounce();
    }
}

void Action06_Bounce::Bounce() {
    // With no speeds to bounce at, the hero simply lands.
    if (BounceUpSpeeds.empty()) {
        Action->ChangeAction(kRegular);
        return;
    }
    HasBounced = true;
    const int last = static_cast<int>(BounceUpSpeeds.size()) - 1;
    // With speeds 20, 30, 40 and a maximum of 35, bounces in a row rise at 20, 30, 35 and then 35
    // again, as the count stops at the last index.
    CurrentBounceAmount = std::min(BounceUpSpeeds[std::clamp(BounceCount, 0, last)], BounceUpMaxSpeed);
    Body3D& body = *Player->p_rigidbody;
    body.velocity.y = CurrentBounceAmount;
    // On a slope this also pushes the hero sideways, away from the surface.
    body.velocity += Player->GroundNormal;
    heroSound(object(), &ZandorSoundsControl::BounceImpactSound);
    if (HomingTrailContainer) leaveTrailsBehind(*this, *HomingTrailContainer);
    model().setInt("Action", 1);
    model().setBool("isRolling", false);
    if (BounceCount < last) ++BounceCount;
}

void Action06_Bounce::Stomp() {
    Player->p_rigidbody->velocity = Vec3(0);
    BounceCount = 0;
    model().setInt("Action", 6);
    heroSound(object(), &ZandorSoundsControl::StompImpactSound);
    model().setBool("isRolling", false);
    callLater(kStompRecovery, [this] { Action->ChangeAction(kRegular); });
}

}  // namespace roller

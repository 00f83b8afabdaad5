/*
 * Takes the hero through a hold and a launch, each a state of the cannon run by the hero's state
 * machine. The hold pins the hero in place and asks for the failure launch with a delay of
 * `InputTmie`. The failure launch sets the velocity once and then waits for ground before asking
 * for StateIdle. `selectCanonID` carries the chosen direction from the hold to its End method and
 * to the success states, which launch differently for kStraightDown.
 */
#include "kelvane/stage/gimmicks/select_cannon.h"

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

constexpr float kLandedWait = 2.8f;  ///< Seconds after the failure launch before the hero may stand up.
constexpr int kStraightDown = 5;     ///< The chosen direction that drops the hero where it is.

}  // namespace

void SelectCanon::describe(Type<SelectCanon>& type) {
    KelvaneObject::describe(type);
    type.field("InputTmie", &SelectCanon::InputTmie);
    type.field("OutOfControl", &SelectCanon::OutOfControl);
    type.field("OutOfControl_Fail", &SelectCanon::OutOfControl_Fail);
    type.field("ShotForce", &SelectCanon::ShotForce);
    type.field("ShotForce_Fail", &SelectCanon::ShotForce_Fail);
    type.field("SuccessDir", &SelectCanon::SuccessDir);
    type.field("start", &SelectCanon::start);
    type.field("select", &SelectCanon::select);
    type.field("loop", &SelectCanon::loop);
    type.field("end", &SelectCanon::end);
    type.field("fail", &SelectCanon::fail);
    type.operation("StateSelectCanon", &SelectCanon::StateSelectCanon);
    type.operation("StateSelectCanonStart", &SelectCanon::StateSelectCanonStart);
    type.operation("StateSelectCanonEnd", &SelectCanon::StateSelectCanonEnd);
    type.operation("StateSelectCanonSuccess", &SelectCanon::StateSelectCanonSuccess);
    type.operation("StateSelectCanonSuccessStart", &SelectCanon::StateSelectCanonSuccessStart);
    type.operation("StateSelectCanonSuccessEnd", &SelectCanon::StateSelectCanonSuccessEnd);
    type.operation("StateSelectCanonFail", &SelectCanon::StateSelectCanonFail);
    type.operation("StateSelectCanonFailStart", &SelectCanon::StateSelectCanonFailStart);
    type.operation("StateSelectCanonFailEnd", &SelectCanon::StateSelectCanonFailEnd);
}

void SelectCanon::onStart() {
    animator = object().tryGet<Animator>();
    audioSource = object().tryGet<AudioSource>();
    if (audioSource) audioSource->setClip(loop.name);
    objectState = StateMachine::State(*this, "StateSelectCanon");
}

void SelectCanon::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() == "Player" && !HandOff::liveHero(other)) return;
    KelvaneObject::onTriggerEnter3D(other);
}

void SelectCanon::onUpdate() {
    // Closes a share of the remaining gap each frame: at 0.02 s a frame it covers a fifth. The
    // clamp makes a frame of 0.1 s or longer land exactly on the target instead of overshooting
    // it.
    waitShot += (waitShotTarget - waitShot) * clamp01(10 * deltaTime());
    if (animator) animator->setFloat("WaitShot", waitShot);
}

void SelectCanon::StateSelectCanonStart() {
    Player& hero = *player;
    // Without this, gravity would pull at the hero between the resets of velocity and position in
    // the hold.
    hero.rigidbody->useGravity = false;
    hero.rigidbody->velocity = Vec3(0);
    hero.object().setRotation(object().rotation());
    HandOff::playAfter(audioSource, start);
}

void SelectCanon::StateSelectCanon() {
    Player& hero = *player;
    hero.rigidbody->velocity = Vec3(0);  // Held weightless and still, as the cannon does.
    hero.object().setRotation(object().rotation());
    waitShotTarget = 0;
    selectCanonID = 0;
    audioPlayed = false;
    // Half a unit below the cannon's origin along world up, whichever way the cannon is turned.
    hero.object().setPosition(object().position() - 0.5f * kUp);
    // No direction is read, so the hold always runs out into the failure launch.
    hero.stateMachine.ChangeState(StateMachine::State(*this, "StateSelectCanonFail"), object(), InputTmie);
}

void SelectCanon::StateSelectCanonEnd() {
    HandOff::freeBody(*player->rigidbody);
    // Tells the hero which direction was chosen; after a plain hold this is the 0 that
    // StateSelectCanon wrote.
    player->object().trySend("StateSelectCanonEndID", selectCanonID);
    if (animator) animator->setTrigger("Select Canon End");
}

void SelectCanon::StateSelectCanonFailStart() {
    // Must precede launch(), which reads the cannon's rotation. With the local turn cleared, the
    // shot follows the parent's down axis: under an unturned parent the default force gives (0,
    // -20, 0).
    object().setLocalRotation(kNoRotation);
    // Stops the source before the failure sound is played on it, so that the stop cannot cut that
    // sound off.
    if (audioSource) audioSource->stop();
    HandOff::playOnce(audioSource, fail);
    player->rigidbody->velocity = launch(ShotForce_Fail);
}

void SelectCanon::StateSelectCanonFail() {
    if (player->IsGrounded()) {
        // Asked for only once the hero is on the ground, so the wait is added to the time in
        // flight, however long that was.
        player->stateMachine.ChangeState(player->state("StateIdle"), object(), kLandedWait);
    }
}

void SelectCanon::StateSelectCanonSuccessStart() {
    if (audioSource) audioSource->stop();
    HandOff::playOnce(audioSource, end);
    // This direction gets its speed once and is then left to physics; the others get theirs in
    // StateSelectCanonSuccess.
    if (selectCanonID == kStraightDown) player->rigidbody->velocity = launch(ShotForce);
}

void SelectCanon::StateSelectCanonSuccess() {
    Player& hero = *player;
    if (selectCanonID == kStraightDown) {
        if (hero.IsGrounded()) HandOff::giveBack(*this, "StateIdle");
        return;
    }
    // Set on every run of the state, which holds the speed steady until the delayed change to
    // StateTransition takes over after `OutOfControl` seconds.
    hero.rigidbody->velocity = launch(ShotForce);
    hero.stateMachine.ChangeState(hero.state("StateTransition"), object(), OutOfControl);
}

}  // namespace kelvane

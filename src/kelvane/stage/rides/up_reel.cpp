/*
 * Runs a handle between a low point and the reel every frame and carries a hero who grabs it.
 * `onTriggerEnter3D` raises `pullUp` once the grab has put the hero into StateUpReel; `onUpdate`
 * then drives the handle to the top and clears the flag there, and StateUpReel hands the hero back
 * when it finds the flag cleared. StateUpReelStart and StateUpReelEnd are a pair: the second
 * undoes the parenting and the gravity change of the first.
 */
#include "kelvane/stage/rides/up_reel.h"

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

constexpr float kLeaveTilt = 0.9f;  ///< Of the way from the hero's forward axis to its up axis.

}  // namespace

void UpReel::describe(Type<UpReel>& type) {
    KelvaneObject::describe(type);
    type.field("impulseVelocity", &UpReel::impulseVelocity);
    type.field("length", &UpReel::length);
    type.field("outOfControl", &UpReel::outOfControl);
    type.field("upSpeedMax", &UpReel::upSpeedMax);
    type.field("handle", &UpReel::handle);
    type.field("wire", &UpReel::wire);
    type.field("start", &UpReel::start);
    type.field("loop", &UpReel::loop);
    type.field("playerOffset", &UpReel::playerOffset);
    type.field("wireLength", &UpReel::wireLength);
    type.field("wireGap", &UpReel::wireGap);
    type.operation("StateUpReel", &UpReel::StateUpReel);
    type.operation("StateUpReelStart", &UpReel::StateUpReelStart);
    type.operation("StateUpReelEnd", &UpReel::StateUpReelEnd);
}

void UpReel::onStart() {
    sphereCollider = object().tryGet<SphereCollider>();
    audioSource = object().tryGet<AudioSource>();
    if (audioSource) audioSource->setClip(loop.name);
    // Taken through the object's matrix, so the drop turns and scales with the reel. Both ends are
    // read once, here: a reel moved later keeps its old ones.
    startPosition = transformPoint(object().matrix(), Vec3(0, -length, 0));
    endPosition = object().position();
    objectState = StateMachine::State(*this, "StateUpReel");
}

void UpReel::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = HandOff::liveHero(other);
    if (!hero) return;
    KelvaneObject::onTriggerEnter3D(other);
    // Only a grab that took the hero reels up.
    if (player == hero && hero->stateMachine.currentStateName() == "StateUpReel") pullUp = true;
}

void UpReel::onUpdate() {
    if (!handle) return;
    targetPosition = !active || pullUp ? endPosition : startPosition;
    const Vec3 at = handle->position();
    // Compares squares, so the handle counts as arrived within 0.00001 units.
    if (glm::distance(at, targetPosition) * glm::distance(at, targetPosition) < 1e-10f) {
        if (audioSource) audioSource->stop();
    } else {
        handle->setPosition(moveTowards(at, targetPosition, upSpeedMax * deltaTime()));
        if (sphereCollider) sphereCollider->setCenter(handle->localPosition());
    }
    // A handle that is up lets go of its hero, also one grabbed while it rested there.
    if (nearlyEqual(handle->position(), endPosition)) pullUp = false;
    if (wire) {
        const float distance = glm::distance(handle->position(), endPosition);
        const Vec3 scale = wire->localScale();
        // With a distance of 8, a gap of 0.5 and a mesh length of 1 the scale is 7.5. The two
        // limits prevent a negative scale and a division by zero.
        wire->setLocalScale({scale.x, std::max(distance - wireGap, 0.0f) / std::max(wireLength, 0.01f), scale.z});
    }
}

void UpReel::StateUpReelStart() {
    Player& hero = *player;
    hero.rigidbody->useGravity = false;
    hero.rigidbody->velocity = Vec3(0);
    // Read before `setParent` replaces it.
    heroParent_ = hero.object().parent();
    hero.object().setParent(handle);
    hero.object().setRotation(lookRotation(-(handle->rotation() * kForward)));
    hero.object().setLocalPosition(playerOffset);
    HandOff::playAfter(audioSource, start);
}

void UpReel::StateUpReel() {
    player->rigidbody->velocity = Vec3(0);  // It hangs; the handle carries it.
    if (!pullUp) HandOff::giveBack(*this, "StateTransition");
}

void UpReel::StateUpReelEnd() {
    // However the ride ends, the hero leaves the handle and has its weight back.
    Player& hero = *player;
    hero.canHomming = true;
    // A hero that has been given another parent meanwhile keeps it.
    if (hero.object().parent().get() == handle.get()) hero.object().setParent(heroParent_);
    hero.rigidbody->useGravity = true;
    const Vec3 forward = hero.object().rotation() * kForward;
    const Vec3 up = hero.object().rotation() * kUp;
    // At 18 this gives 1.8 forward and 16.2 up.
    hero.rigidbody->velocity = impulseVelocity * (forward + (up - forward) * kLeaveTilt);
}

}  // namespace kelvane

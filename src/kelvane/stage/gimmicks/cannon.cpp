#include "kelvane/stage/gimmicks/cannon.h"

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

constexpr float kDrawInSpeed = 10;  ///< Of the hero into the seat, a second.
constexpr float kAimSpeed = 60;     ///< Of the aim marker, a second.
constexpr float kNear = 0.5f;       ///< Each phase ends this close to its point.

}  // namespace

void Cannon::describe(::platform::Type<Cannon>& type) {
    OriskelObject::describe(type);
    type.field("AutoShot", &Cannon::AutoShot);
    type.field("BaseVel", &Cannon::BaseVel);
    type.field("CameraEaseTime_Enter", &Cannon::CameraEaseTime_Enter);
    type.field("CameraEaseTime_Keep", &Cannon::CameraEaseTime_Keep);
    type.field("CameraEaseTime_Leave", &Cannon::CameraEaseTime_Leave);
    type.field("CameraID", &Cannon::CameraID);
    type.field("ModeChange", &Cannon::ModeChange);
    type.field("MoveBarrel", &Cannon::MoveBarrel);
    type.field("StaticPercent", &Cannon::StaticPercent);
    type.field("Type", &Cannon::Type);
    type.field("UseFloorModel", &Cannon::UseFloorModel);
    type.field("VelRatio", &Cannon::VelRatio);
    type.field("DebugShotTimeLength", &Cannon::DebugShotTimeLength);
    type.field("OutOfControl", &Cannon::OutOfControl);
    type.field("shot", &Cannon::shot);
    type.field("start", &Cannon::start);
    type.field("loop", &Cannon::loop);
    type.field("stop", &Cannon::stop);
    type.field("target", &Cannon::target);
    type.field("cannon", &Cannon::cannon);
    type.field("barrel", &Cannon::barrel);
    type.field("enterPosition", &Cannon::enterPosition);
    type.field("shotPosition", &Cannon::shotPosition);
    type.operation("StateCanon", &Cannon::StateCanon);
    type.operation("StateCanonStart", &Cannon::StateCanonStart);
    type.operation("StateCanonEnd", &Cannon::StateCanonEnd);
}

void Cannon::onCreate() {
    objectState = StateMachine::State(*this, "StateCanon");
}

void Cannon::onStart() {
    audioSource = object().tryGet<AudioSource>();
    if (audioSource) {
        audioSource->setLoop(true);
        audioSource->setClip(loop.name);
    }
    if (target) DstPos = target->position();
}

void Cannon::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() == "Player" && !HandOff::liveHero(other)) return;
    KelvaneObject::onTriggerEnter3D(other);
}

void Cannon::onUpdate() {
    if (!target || !barrel || !cannon || !shotPosition) return;
    const Vec3 rest(barrel->position().x, DstPos.y, barrel->position().z);
    target->setPosition(moveTowards(target->position(), aimCannon ? DstPos : rest, kAimSpeed * deltaTime()));
    const Vec3 aim = target->position();
    cannon->setRotation(lookRotation(Vec3(aim.x, cannon->position().y, aim.z) - cannon->position()));
    barrel->setRotation(lookRotation(aim - barrel->position()));
    if (cannonState != CannonState::Shot) {
        const float now = gameTime();
        duration = now + (BaseVel > 0 ? glm::distance(shotPosition->position(), aim) / BaseVel : 0);
        outOfControl = now + OutOfControl;
    }
}

void Cannon::StateCanonStart() {
    Player& hero = *player;
    hero.rigidbody->useGravity = false;
    hero.rigidbody->velocity = Vec3(0);
    cannonState = CannonState::EnteringUp;
    hero.bezierPath = {};
}

bool Cannon::drawIn(Object& to) {
    Object& hero = player->object();
    hero.setPosition(moveTowards(hero.position(), to.position(), kDrawInSpeed * deltaTime()));
    return glm::distance(hero.position(), to.position()) < kNear;
}

void Cannon::fire() {
    Player& hero = *player;
    if (hero.object().parent().get() == shotPosition.get()) hero.object().setParent(heroParent_);
    HandOff::freeBody(*hero.rigidbody);
    cannonState = CannonState::Shot;
    HandOff::playOnce(audioSource, shot);
}

void Cannon::StateCanon() {
    Player& hero = *player;
    // The cannon holds the hero still until the shot. A weightless body at rest does that as a kinematic one would,
    // and a kinematic one that slept before the ride stays frozen once it is a body again.
    if (cannonState != CannonState::Shot) hero.rigidbody->velocity = Vec3(0);
    switch (cannonState) {
        case CannonState::EnteringUp:
            if (!enterPosition || drawIn(*enterPosition)) cannonState = CannonState::EnteringDown;
            break;
        case CannonState::EnteringDown:
            if (!shotPosition) {
                fire();  // Nowhere to sit: the hero is let go as it is.
                break;
            }
            if (drawIn(*shotPosition)) {
                heroParent_ = hero.object().parent();
                hero.object().setParent(shotPosition);
                hero.object().setRotation(kNoRotation);
                cannonState = CannonState::AimCanon;
                HandOff::playAfter(audioSource, start);
            }
            break;
        case CannonState::AimCanon:
            aimCannon = true;
            if (!target || glm::distance(target->position(), DstPos) < kNear) {
                cannonState = CannonState::Wait;
                if (audioSource) audioSource->stop();
                HandOff::playOnce(audioSource, stop);
            }
            break;
        case CannonState::Wait:
            // Without the automatic shot the player fires the cannon; otherwise nothing would let the hero out.
            if (AutoShot || controls().pressed("Jump")) fire();
            break;
        case CannonState::Shot:
            if (gameTime() < duration && shotPosition) {
                hero.rigidbody->velocity = (shotPosition->rotation() * kForward) * BaseVel;
            }
            if (hero.IsGrounded()) HandOff::giveBack(*this, "StateMove3D");
            HandOff::face(hero.object(), hero.rigidbody->velocity);
            break;
    }
}

void Cannon::StateCanonEnd() {
    aimCannon = false;
    cannonState = CannonState::Wait;
    // However the ride ends, the hero is a free body again and no longer sits in the barrel.
    Player& hero = *player;
    HandOff::freeBody(*hero.rigidbody);
    if (shotPosition && hero.object().parent().get() == shotPosition.get()) hero.object().setParent(heroParent_);
}

}  // namespace kelvane

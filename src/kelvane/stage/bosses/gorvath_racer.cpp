/*
 * Drives a boss car along a path and launches pairs of missiles that steer themselves once copied.
 * Each frame the racer is put on its path, turned to the path's tangent, and only then given a
 * velocity from that rotation, so those steps must keep their order. One timestamp serves both the
 * range check and the volley interval.
 */
#include "kelvane/stage/bosses/gorvath_racer.h"

namespace kelvane {

void GorvathRacer::describe(Type<GorvathRacer>& type) {
    type.field("bezierPath", &GorvathRacer::bezierPath);
    type.field("rockShock", &GorvathRacer::rockShock);
    type.field("missile", &GorvathRacer::missile);
    type.field("missilePosA", &GorvathRacer::missilePosA);
    type.field("missilePosB", &GorvathRacer::missilePosB);
    type.operation("OnBossDestroy", &GorvathRacer::OnBossDestroy);
}

void GorvathRacer::onStart() {
    rigidbody = object().get<Body3D>();
    audioSource = object().tryGet<AudioSource>();
    player = tryFindTagged("Player");
}

void GorvathRacer::OnBossDestroy() {
    wrecked_ = true;
    // onUpdate rewrites the velocity every frame, so this zero lasts only because the flag is set
    // too.
    rigidbody->velocity = Vec3(0);
}

void GorvathRacer::onUpdate() {
    // The wreck neither races nor fires; the hull lets it fall.
    if (wrecked_) return;
    if (bezierPath) {
        std::optional<BezierKnot> frame;
        bezierPath->PutOnPath(object(), PutOnPathMode::BinormalAndNormal, frame);
        if (frame) object().setRotation(lookRotation(frame->tangent, frame->normal));
    }
    rigidbody->velocity = object().rotation() * kForward * kSpeed;
    if (!player) return;
    if (glm::length(player->position() - object().position()) >= kRange) {
        // Out of range the clock restarts every frame: a hero who comes within range at 10 s meets
        // the first volley just after 13 s.
        playerInRange = gameTime();
        return;
    }
    if (gameTime() <= playerInRange + kVolleyInterval) return;
    // While either missile lives nothing is launched, yet the clock still restarts below, so the
    // next try comes an interval later.
    if (!missileA && !missileB && missile) {
        if (missilePosA) missileA = copyObject(*missile, missilePosA->position(), missilePosA->rotation());
        if (missilePosB) missileB = copyObject(*missile, missilePosB->position(), missilePosB->rotation());
    }
    playerInRange = gameTime();
}

void GorvathRacer::onCollisionEnter3D(const Collision3D& /*collision*/) {
    if (audioSource && !rockShock.name.empty()) audioSource->playOneShot(rockShock.name);
}

void GorvathMissile::describe(Type<GorvathMissile>& type) {
    type.field("speed", &GorvathMissile::speed);
    type.field("angularSpeed", &GorvathMissile::angularSpeed);
}

void GorvathMissile::onStart() {
    rigidbody = object().get<Body3D>();
    target = tryFindTagged("Player");
    startTime = gameTime();
}

void GorvathMissile::onUpdate() {
    const Vec3 ahead = object().rotation() * kForward;
    rigidbody->velocity = ahead * speed;
    if (!target || gameTime() <= startTime + kStraightTime) return;
    const Quat onto = fromToRotation(ahead, target->position() - object().position()) * object().rotation();
    // At 60 frames a second the factor is 30 / 60 = 0.5: half the remaining angle closes each
    // frame.
    object().setRotation(slerp(object().rotation(), onto, kTurnRate * deltaTime()));
}

void GorvathMissile::meet(Object& other) {
    if (other.tag() == "Player") object().destroy();
}

}  // namespace kelvane

/*
 * Flies three kinds of projectile, each of which leaves a burst, if one is set, and destroys its
 * own object on a hit. Shot and PindlopMissile write the velocity of a Body3D and react to solid
 * collisions, while Bullet moves its object directly and reacts to particle hits. Shot damages the
 * hero itself, Bullet sends a message to what it struck, and the missile leaves only its
 * explosion. The missile stays inert until its Shot operation sets the flag that its update and
 * collision handlers test.
 */
#include "kelvane/stage/hazards/projectiles.h"

#include "kelvane/core/hero/extension_methods.h"
#include "kelvane/core/hero/player.h"

namespace kelvane {

namespace {

// Searches by tag on each call and keeps nothing, so a missile that asks every frame works with
// the heroes present in that frame.
std::vector<Ref<Object>> heroes() {
    std::vector<Ref<Object>> found;
    for (Object* object : findAllTagged("Player")) found.emplace_back(*object);
    return found;
}

}  // namespace

void Shot::describe(Type<Shot>& type) {
    type.field("velocity", &Shot::velocity);
    type.field("maxDuration", &Shot::maxDuration);
    type.field("shotExplosion", &Shot::shotExplosion);
}

void Shot::onStart() {
    rigidbody = object().get<Body3D>();
    // The timer holds a Ref to the object, not this component: a hit may have destroyed the shot
    // before the time is up, and the test then skips a second destroy.
    const Ref<Object> self = object();
    callLater(maxDuration, [self] {
        if (self) self->destroy();
    });
}

void Shot::onUpdate() {
    rigidbody->velocity = object().rotation() * kForward * velocity;
}

void Shot::onCollisionEnter3D(const Collision3D& collision) {
    Object& other = collision.object();
    if (other.tag() == "Player") {
        if (const Ref<IDamageable> hero = other.tryGet<IDamageable>()) hero->TakeDamage(object());
    }
    // A collision may carry no contact points; the burst then goes to the shot's own position.
    const Vec3 at = collision.contacts.empty() ? object().position() : collision.contacts.front().point;
    if (shotExplosion) copyObject(*shotExplosion, at);
    object().destroy();
}

void PindlopMissile::describe(Type<PindlopMissile>& type) {
    type.field("velocity", &PindlopMissile::velocity);
    type.field("keepVelocityDistance", &PindlopMissile::keepVelocityDistance);
    type.field("explosion", &PindlopMissile::explosion);
    type.field("missileShot", &PindlopMissile::missileShot);
    type.field("missileShotLoop", &PindlopMissile::missileShotLoop);
    type.field("isHoming", &PindlopMissile::isHoming);
    type.field("particle", &PindlopMissile::particle);
    type.operation("Shot", &PindlopMissile::Shot);
}

void PindlopMissile::onCreate() {
    audioSource = object().tryGet<AudioSource>();
    rigidbody = object().get<Body3D>();
}

void PindlopMissile::Shot(bool /*fired*/) {
    shot = true;
    // Off its parent, the missile no longer moves with the rail. The body must also stop being
    // kinematic, or the velocity written in onUpdate would not drive it as a simulated body, and
    // gravity would bend the path.
    object().setParent({});
    rigidbody->setKinematic(false);
    rigidbody->useGravity = false;
    rigidbody->wakeUp();
    if (audioSource && !missileShotLoop.name.empty()) {
        audioSource->setClip(missileShotLoop.name);
        audioSource->setLoop(true);
        // The loop waits for the launch sound: a launch clip of 1.5 s delays it by 1.5 s, and
        // without one it begins at once.
        audioSource->playDelayed(missileShot.name.empty() ? 0 : service<Mixer>().clipLength(missileShot.name));
    }
    if (audioSource && !missileShot.name.empty()) audioSource->playOneShot(missileShot.name);
    if (particle) particle->play();
}

void PindlopMissile::onUpdate() {
    if (!shot) {
        // Follows the clock while waiting, so after launch it holds the time of the last waiting
        // frame, from which the powered stretch is measured.
        lastStateTime = gameTime();
        return;
    }
    target = ExtensionMethods::Closest(object().position(), heroes(), 0, kHomingRange, true);
    const Vec3 ahead = object().rotation() * kForward;
    if (isHoming) {
        if (target) {
            const Ref<Collider3D> body = target->tryGet<Collider3D>();
            const Vec3 aim = body ? body->bounds().center() : target->position();
            // Turns by a share of the remaining angle: at 60 frames a second 3 / 60 = 0.05 of it
            // each frame, so the missile curves toward its aim instead of snapping to it.
            object().setRotation(
                lerp(object().rotation(), lookRotation(aim - object().position()), kHomingTurnRate * deltaTime()));
        }
        rigidbody->velocity = object().rotation() * kForward * velocity;
    } else if (velocity > 0 && gameTime() < lastStateTime + keepVelocityDistance / velocity) {
        // Power lasts keepVelocityDistance / velocity seconds, 10 / 8 = 1.25 with the defaults;
        // the test for a positive velocity comes first and keeps zero out of the division.
        rigidbody->velocity = ahead * velocity;
    } else if (const Vec3 along = normalized(rigidbody->velocity); along != Vec3(0)) {
        // While coasting, the nose follows the body's own velocity; without any motion there is no
        // direction to look along and the rotation stays.
        object().setRotation(lookRotation(along));
    }
}

void PindlopMissile::onCollisionEnter3D(const Collision3D& collision) {
    if (!shot || collision.collider.object().tag() == "Missile") return;
    if (explosion) copyObject(*explosion, object().position(), object().rotation());
    object().destroy();
}

void Bullet::describe(Type<Bullet>& type) {
    type.field("velocity", &Bullet::velocity);
    type.field("explosion", &Bullet::explosion);
}

void Bullet::onUpdate() {
    object().translate(kForward * velocity * deltaTime());
}

void Bullet::onParticleCollision(Object& other) {
    if (explosion) copyObject(*explosion, object().position(), object().rotation());
    // No tag is tested here: whatever the particles strike is sent the message.
    other.trySend("Damage");
    object().destroy();
}

}  // namespace kelvane

/*
 * Turns a logo when something enters its trigger, and spins a figure that hops at random.
 */
#include "frontend/menus/legacy/ornaments.h"

namespace menus {
namespace {

constexpr float kSoundDelay = 0.15f;  ///< Seconds.
constexpr float kSpin = 500;          ///< Degrees a second.
constexpr int kHopChance = 4;         ///< In 99, each frame on the ground.
constexpr Vec2 kHopForce{0, 15000};

}  // namespace

void RotateLogo::describe(Type<RotateLogo>& type) {
    type.operation("AnimationDone", &RotateLogo::AnimationDone);
    type.operation("PlaySound", &RotateLogo::PlaySound);
}

void RotateLogo::onStart() {
    callLater(kSoundDelay, &RotateLogo::PlaySound);
}

void RotateLogo::onTriggerEnter3D(Collider3D& /*other*/) {
    // Off before the turn starts, so a second touch cannot restart it.
    get<Collider3D>().setEnabled(false);
    get<Animator>().play("RotateLogo_v2");
}

void RotationInfinity::onUpdate() {
    Object& figure = child(0);
    // Normalized each frame, or rounding would build up in the rotation.
    figure.setLocalRotation(glm::normalize(figure.localRotation() * fromEuler(kUp * kSpin * deltaTime())));
    if (randomInt(1, 100) <= kHopChance && landed) {
        // `landed` falls with it, so no second hop starts before the ground is met again.
        jump = true;
        landed = false;
    }
}

void RotationInfinity::onFixedUpdate() {
    // Taking the flag back gives one push for each hop, however many fixed steps a frame holds.
    if (std::exchange(jump, false)) get<Body2D>().addForce(kHopForce);
}

void RotationInfinity::onCollisionEnter(const Collision2D& collision) {
    if (collision.object().tag() == "Footer") landed = true;
}

}  // namespace menus

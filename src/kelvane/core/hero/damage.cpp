/*
 * Settles what a hit costs the hero: without rings he dies, even on a rail, and with rings he is
 * hurt and thrown back. `TakeDamage` also opens a spell in which further hits are ignored, which a
 * routine ends after `ignoreDamageTime`.
 */
#include "kelvane/core/hero/player.h"

namespace kelvane {

namespace {

constexpr float kKnockBackSpeed = 15;

}  // namespace

void Player::TakeDamage(Object& sender) {
    if (ignoreDamage || isAttacking) return;
    IgnoreDamage();
    if (rings() <= 0) {
        bezierPath = {};
        requestState("StateDie");
    } else if (isGrinding) {
        object().send("GrindDamage");  // The hero stays on the rail.
        return;
    } else {
        requestState("StateHurt");
    }
    // Points from the hero to the sender, so he faces it while the negated speed drives him back.
    const Vec3 away =
        normalized(Vec3(sender.position().x, object().position().y, sender.position().z) - object().position());
    object().setRotation(lookRotation(away));
    rigidbody->velocity = -kKnockBackSpeed * away;
}

void Player::IgnoreDamage() {
    ignoreDamage = true;
    startRoutine(invulnerability(ignoreDamageTime));
}

Routine Player::invulnerability(float seconds) {
    co_await platform::seconds(seconds);
    ignoreDamage = false;
}

void Player::DoDamageOrDie() {
    requestState(rings() <= 0 ? "StateDie" : "StateHurt");
}

}  // namespace kelvane

/*
 * Follows the target from behind with an eased heading and height, placing the camera late in the
 * frame so that it sees where the hero ended up.
 */
#include "kelvane/core/hero/hero_follow_camera.h"

namespace kelvane {

void HeroFollowCamera::describe(Type<HeroFollowCamera>& type) {
    type.field("target", &HeroFollowCamera::target);
    type.field("distance", &HeroFollowCamera::distance);
    type.field("height", &HeroFollowCamera::height);
    type.field("lookHeight", &HeroFollowCamera::lookHeight);
    type.field("turnRate", &HeroFollowCamera::turnRate);
    type.order(1000);  // After everything that moves the hero.
}

void HeroFollowCamera::onStart() {
    if (target) ground_ = target->position().y;
    // A blend of 1 takes the target's heading at once, so the view opens in place.
    place(1);
}

void HeroFollowCamera::onLateUpdate() {
    place(turnRate * kFrameTime);
}

void HeroFollowCamera::place(float blend) {
    if (!target) return;
    const Vec3 ahead = target->rotation() * kForward;
    const Vec3 flat = normalized(Vec3(ahead.x, 0, ahead.z));
    // A target facing straight up or down has no level heading, so the last one is kept.
    if (glm::dot(flat, flat) > 0) heading_ = normalized(lerp(heading_, flat, blend));
    // It rises and falls behind the hero, so that a jump shows.
    const Vec3 feet = target->position();
    ground_ = lerp(ground_, feet.y, blend);
    object().setPosition(Vec3(feet.x, ground_, feet.z) - heading_ * distance + kUp * height);
    object().setRotation(lookRotation(feet + kUp * lookHeight - object().position()));
}

}  // namespace kelvane

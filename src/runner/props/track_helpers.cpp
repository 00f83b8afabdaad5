/*
 * Turns touches around the hero into calls on it or changes to its collider. CheckGroundUp makes
 * that collider a trigger to let the hero through a platform and solid again afterwards; the
 * finish and the vine look the hero up by tag and call it.
 */
#include "runner/props/track_helpers.h"

#include "runner/hero/monkey_controller.h"

namespace runner {
namespace {

constexpr float kSwingTime = 0.6f;  // Seconds.

MonkeyController2D& taggedHero() {
    return findTagged("Monkey").get<MonkeyController2D>();
}

}  // namespace

void CheckGroundUp::onCreate() {
    player = object().parent()->get<MonkeyController2D>();
}

void CheckGroundUp::onTriggerEnter(Collider2D& other) {
    using enum MonkeyController2D::State;
    const Object& platform = other.object();
    const bool airborne = player->state == jumped || player->state == climbUp || player->state == wasted;
    if (!airborne || player->isSliding || platform.tag() == "Finish") return;

    const Object& underside = platform.childCount() > 0 ? platform.child("TriggerPositionDown") : platform;
    const bool overPlatform = player->triggerCheckDownTrigger || player->triggerCheckDownBehind;
    // With the hero at 2, an underside at 3 lets it through. One at 1 stays solid if either probe
    // has found ground, and lets it through if neither has.
    if (underside.position().y > player->position().y || !overPlatform) player->collider().setTrigger(true);
}

void CheckGroundUp::onTriggerExit(Collider2D& /*other*/) {
    // While the front probe still finds something, the collider stays a trigger, and solidity is
    // left to other rules such as the oldest hero's meetPlatform.
    if (!player->triggerCheckDownTrigger) player->collider().setTrigger(false);
}

void FinishEvent::onTriggerEnter(Collider2D& other) {
    if (other.object().tag() != "Monkey" || taggedHero().state == MonkeyController2D::State::wasted) return;
    // Switched off first, so that one finish is reported once.
    get<Collider2D>().setEnabled(false);
    taggedHero().Finish();
}

void LianaAnimationEvent::describe(Type<LianaAnimationEvent>& type) {
    type.field("lijanaTarget", &LianaAnimationEvent::lijanaTarget);
    type.operation("OtkaciMajmuna", &LianaAnimationEvent::OtkaciMajmuna);
}

Routine LianaAnimationEvent::OtkaciMajmuna() {
    co_await seconds(kSwingTime);
    taggedHero().OtkaciMajmuna();
}

}  // namespace runner

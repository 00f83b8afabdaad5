#include "kelvane/stage/gimmicks/homing_target.h"

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

void HomingTarget::describe(Type<HomingTarget>& type) {
    type.field("returnTime", &HomingTarget::returnTime);
    type.field("look", &HomingTarget::look);
    type.field("target", &HomingTarget::target);
    type.field("pop", &HomingTarget::pop);
    type.field("popSound", &HomingTarget::popSound);
}

void HomingTarget::onStart() {
    audioSource_ = object().tryGet<AudioSource>();
    collider_ = object().tryGet<Collider3D>();
}

void HomingTarget::TakeDamage(Object& /*sender*/) {
    if (popped_) return;
    startRoutine(popAndReturn());
}

Routine HomingTarget::popAndReturn() {
    popped_ = true;
    HandOff::playOnce(audioSource_, popSound);
    if (pop) pop->play();
    // The strike's bounce is already under way: hide the target after it, so that the hero's next search finds the
    // next one.
    co_await nextFrame();
    if (look) look->setActive(false);
    if (target) target->setActive(false);
    if (collider_) collider_->setEnabled(false);
    co_await seconds(returnTime);
    if (look) look->setActive(true);
    if (target) target->setActive(true);
    if (collider_) collider_->setEnabled(true);
    popped_ = false;
}

}  // namespace kelvane

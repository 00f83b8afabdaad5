/*
 * Puts a hero who touches the trigger on a snowboard and hides the waiting board until that hero
 * is off it again. The trigger remembers the hero, and onUpdate watches the hero's isSnowboarding
 * flag, which this code reads but does not set.
 */
#include "kelvane/stage/vehicles/snowboard_start.h"

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

void SnowBoardStart::describe(Type<SnowBoardStart>& type) {
    OriskelObject::describe(type);
    type.field("canCancelState", &SnowBoardStart::canCancelState);
    type.field("snowboard", &SnowBoardStart::snowboard);
    type.field("boardGet", &SnowBoardStart::boardGet);
}

void SnowBoardStart::onStart() {
    audioSource = object().tryGet<AudioSource>();
}

void SnowBoardStart::onUpdate() {
    if (snowboard && !snowboard->activeSelf() && player && !player->isSnowboarding) snowboard->setActive(true);
}

void SnowBoardStart::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = HandOff::liveHero(other);
    if (!hero) return;
    // Recorded even for a hero already riding, so a hidden board waits for the latest one to step
    // off.
    player = hero;
    if (hero->isSnowboarding) return;
    HandOff::playOnce(audioSource, boardGet);
    if (snowboard) snowboard->setActive(false);
    // Handed over before the change, so the snowboard state starts with it.
    hero->canCancelState = canCancelState;
    hero->stateMachine.ChangeState(hero->state("StateSnowBoard"));
}

}  // namespace kelvane

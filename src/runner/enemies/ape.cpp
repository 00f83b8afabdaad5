/*
 * Holds what the enemy variants share: the fields set by the scene, the test for being near the
 * view, and the effects of a blow on the hero.
 */
#include "runner/enemies/ape.h"

#include "level/sound/sound_bank.h"
#include "runner/view.h"

namespace runner {

void Ape::describe(Type<Ape>& type) {
    type.field("patrol", &Ape::patrol);
    type.field("run", &Ape::run);
    type.field("runAndJump", &Ape::runAndJump);
    type.field("jump", &Ape::jump);
    type.field("fly", &Ape::fly);
    type.field("IdleUdaranje", &Ape::IdleUdaranje);
    type.field("animateInstantly", &Ape::animateInstantly);
    type.field("distance", &Ape::distance);
    type.field("player", &Ape::player);
    type.field("bureRaketa", &Ape::bureRaketa);
    type.field("oblak", &Ape::oblak);
    type.operation("SobaliJump", &Ape::SobaliJump);
    type.operation("OdvaliJump", &Ape::OdvaliJump);
    type.operation("Patrol", &Ape::Patrol);
}

Routine Ape::Patrol() {
    co_await nextFrame();
}

// A negative value asks for more than being visible: with -30, the ape must be over 30 units left
// of the right edge.
bool Ape::isInside(float beyond) const {
    return object().position().x < rightOfView() + beyond;
}

void Ape::pushHero(float force) const {
    // Setting the velocity first makes each push start from the same speed, however fast the hero
    // was falling.
    player->body().velocity = {player->maxSpeedX, 0};
    player->body().addForce({0, force});
}

void Ape::endHeroGlide() const {
    player->body().drag = 0;
    player->canGlide = false;
}

void Ape::killHero() const {
    playSound(PlaySounds::Play_SmashBaboon);
    oblak->play();
    player->body().velocity = Vec2(0);
    player->killed = true;
    // The death depends on whether the hero was running when hit.
    heroRuns() ? player->majmunUtepan() : player->majmunUtepanULetu();
}

}  // namespace runner

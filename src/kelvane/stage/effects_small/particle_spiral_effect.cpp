/*
 * Holds a spiral's settings and places copies of a particle effect under its own object, which it
 * turns about its up axis. Timed spawns from onLateUpdate and immediate ones from resetEffect,
 * which randomizeEffect also goes through, both end in spawnNow, so they share one clock and one
 * count. A direct call to SpawnEffect places a copy without touching either.
 */
#include "kelvane/stage/effects_small/particle_spiral_effect.h"

namespace kelvane {

void ParticleSpiralEffect::describe(Type<ParticleSpiralEffect>& type) {
    type.field("particleEffect", &ParticleSpiralEffect::particleEffect);
    type.field("numberOfArms", &ParticleSpiralEffect::numberOfArms);
    type.field("particlesPerArm", &ParticleSpiralEffect::particlesPerArm);
    type.field("particleSeparation", &ParticleSpiralEffect::particleSeparation);
    type.field("turnDistance", &ParticleSpiralEffect::turnDistance);
    type.field("verticalTurnDistance", &ParticleSpiralEffect::verticalTurnDistance);
    type.field("originOffset", &ParticleSpiralEffect::originOffset);
    type.field("turnSpeed", &ParticleSpiralEffect::turnSpeed);
    type.field("fadeValue", &ParticleSpiralEffect::fadeValue);
    type.field("sizeValue", &ParticleSpiralEffect::sizeValue);
    type.field("numberOfSpawns", &ParticleSpiralEffect::numberOfSpawns);
    type.field("spawnRate", &ParticleSpiralEffect::spawnRate);
    type.operation("killCurrentEffects", &ParticleSpiralEffect::killCurrentEffects);
    type.operation("SpawnEffect", &ParticleSpiralEffect::SpawnEffect);
}

// Values are matched to SpiralSettings by position alone, so a moved field must move here too; two
// swapped floats would still compile.
SpiralSettings ParticleSpiralEffect::getSettings() const {
    return {numberOfArms, particlesPerArm, particleSeparation, turnDistance, verticalTurnDistance,
            originOffset, turnSpeed,       fadeValue,          sizeValue};
}

SpiralSettings ParticleSpiralEffect::resetEffect(bool /*killCurrent*/, const SpiralSettings& settings) {
    numberOfArms = settings.numArms;
    particlesPerArm = settings.numPPA;
    particleSeparation = settings.partSep;
    turnDistance = settings.turnDist;
    verticalTurnDistance = settings.vertDist;
    originOffset = settings.originOffset;
    turnSpeed = settings.turnSpeed;
    fadeValue = settings.fade;
    sizeValue = settings.size;
    // The new copy comes at once, without checking spawnRate or numberOfSpawns, yet it counts
    // towards the limit and restarts the wait for the next timed one.
    spawnNow();
    return getSettings();
}

SpiralSettings ParticleSpiralEffect::randomizeEffect(bool killCurrent) {
    const SpiralSettings drawn{randomInt(Min_numArms, Max_numArms + 1),
                               randomInt(Min_numPPA, Max_numPPA + 1),
                               randomFloat(Min_partSep, Max_partSep),
                               randomFloat(Min_turnDist, Max_turnDist),
                               randomFloat(Min_vertDist, Max_vertDist),
                               randomFloat(Min_originOffset, Max_originOffset),
                               randomFloat(Min_turnSpeed, Max_turnSpeed),
                               randomFloat(Min_fade, Max_fade),
                               randomFloat(Min_size, Max_size)};
    return resetEffect(killCurrent, drawn);
}

void ParticleSpiralEffect::SpawnEffect() {
    if (!particleEffect) return;
    Object& copy = copyObject(*particleEffect, object().position(), object().rotation());
    // As a child, the copy turns along with this object in onUpdate.
    copy.setParent(object());
}

void ParticleSpiralEffect::spawnNow() {
    SpawnEffect();
    timeOfLastSpawn = gameTime();
    ++spawnCount;
}

void ParticleSpiralEffect::onUpdate() {
    const Vec3 axis = object().rotation() * kUp;
    // The step scales with the frame's time: a turnSpeed of 90 over 0.02 seconds gives a factor of
    // -1.8 on the axis.
    object().setRotation(fromEuler(axis * (-turnSpeed * deltaTime())) * object().rotation());
}

void ParticleSpiralEffect::onLateUpdate() {
    // The starting time of -1000 makes the first copy due straight away. With a spawnRate of 5, a
    // copy made at 12.3 seconds puts the next at 17.3 or the first frame after it; missed
    // intervals are not made up.
    if (gameTime() - timeOfLastSpawn >= spawnRate && spawnCount < numberOfSpawns) spawnNow();
}

}  // namespace kelvane

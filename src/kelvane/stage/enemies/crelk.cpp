/*
 * Runs a wheeled enemy and its picture, sound and particles. Crelk lets the base class prepare
 * each frame and then steps its state machine, which goes from idle to moving when the enemy has a
 * waypoint route. The animation, audio and effect behaviours hold no reference to Crelk: their
 * methods are registered by name as operations, and each keeps its own state, such as the tire's
 * speed and angle or the source that carries the loop.
 */
#include "kelvane/stage/enemies/crelk.h"

#include "kelvane/core/listeners/random_clip.h"

namespace kelvane {

void Crelk::describe(Type<Crelk>& type) {
    Enemy::describe(type);
    type.operation("StateIdle", &Crelk::StateIdle);
    type.operation("StateMove", &Crelk::StateMove);
}

void Crelk::startStep() {
    Enemy::startStep();
    // The base step comes first because it finds the body and reads the route that StateMove
    // depends on.
    stateMachine.Initialize(*this, state("StateIdle"));
}

void Crelk::frameStep() {
    Enemy::frameStep();
    // Running after the base step, the state sees this frame's ground and target.
    stateMachine.OnUpdate();
}

void Crelk::StateIdle() {
    // Other movement types stay idle, and no state here leads back from StateMove.
    if (movementType == EnemyMovementType::Waypoint) changeState("StateMove");
}

void CrelkAnimation::describe(Type<CrelkAnimation>& type) {
    type.field("animator", &CrelkAnimation::animator);
    type.field("tireSpeed", &CrelkAnimation::tireSpeed);
    type.field("tire", &CrelkAnimation::tire);
    type.operation("StateIdleStart", &CrelkAnimation::StateIdleStart);
    type.operation("StateMoveStart", &CrelkAnimation::StateMoveStart);
    type.operation("StateStoreStart", &CrelkAnimation::StateStoreStart);
    type.operation("StateRushStart", &CrelkAnimation::StateRushStart);
    type.operation("StateBrakeStart", &CrelkAnimation::StateBrakeStart);
    type.operation("StateClashStart", &CrelkAnimation::StateClashStart);
}

void CrelkAnimation::StateStoreStart() {
    animator->setTrigger("Excite");
    // StateRushStart leaves this speed alone, so a rush that follows a charge keeps the tire at 20
    // degrees a frame.
    tireSpeed = kChargingTireSpeed;
}

void CrelkAnimation::StateBrakeStart() {
    animator->setTrigger("Brake");
    tireSpeed = 0;
}

void CrelkAnimation::StateClashStart() {
    animator->setTrigger("Clash");
    tireSpeed = 0;
}

void CrelkAnimation::onUpdate() {
    if (animator) animator->setFloat("Velocity", kShownVelocity);
    // The step is per frame, not per second: at 6 degrees a full turn takes 60 frames. fmod drops
    // whole turns from the step, so 370 would add 10, while the summed angle itself goes on
    // growing.
    tireRotationSpeed += std::fmod(tireSpeed, 360.0f);
}

void CrelkAnimation::onLateUpdate() {
    // The rotation is built afresh from the summed angle, so it replaces whatever local rotation
    // the tire had.
    if (tire) tire->setLocalRotation(angleAxis(tireRotationSpeed, kRight));
}

void CrelkAudio::describe(Type<CrelkAudio>& type) {
    type.field("audioSource", &CrelkAudio::audioSource);
    type.field("audioSourceLoop", &CrelkAudio::audioSourceLoop);
    type.field("brake", &CrelkAudio::brake);
    type.field("excite", &CrelkAudio::excite);
    type.field("clash", &CrelkAudio::clash);
    type.field("move", &CrelkAudio::move);
    type.field("rush", &CrelkAudio::rush);
    type.field("rushLoop", &CrelkAudio::rushLoop);
    type.field("seek", &CrelkAudio::seek);
    type.field("store", &CrelkAudio::store);
    type.field("storeLoop", &CrelkAudio::storeLoop);
    type.field("damages", &CrelkAudio::damages);
    type.field("explosions", &CrelkAudio::explosions);
    type.operation("Brake", &CrelkAudio::Brake);
    type.operation("Clash", &CrelkAudio::Clash);
    type.operation("Seek", &CrelkAudio::Seek);
    type.operation("Rush", &CrelkAudio::Rush);
    type.operation("Store", &CrelkAudio::Store);
    type.operation("Excite", &CrelkAudio::Excite);
    type.operation("IdleMove", &CrelkAudio::IdleMove);
    type.operation("StateDamageStart", &CrelkAudio::StateDamageStart);
}

void CrelkAudio::once(const SoundName& clip) {
    if (audioSource && !clip.name.empty()) audioSource->playOneShot(clip.name);
}

void CrelkAudio::stopLoop() {
    if (audioSourceLoop) audioSourceLoop->stop();
}

void CrelkAudio::startLoop(const SoundName& clip, float delay) {
    // Without a clip this returns and leaves the current loop as it was, so a caller that wants
    // the old loop gone must call stopLoop first, as Rush does.
    if (!audioSourceLoop || clip.name.empty()) return;
    audioSourceLoop->setClip(clip.name);
    audioSourceLoop->setLoop(true);
    audioSourceLoop->playDelayed(delay);
}

void CrelkAudio::Brake() {
    stopLoop();
    once(brake);
}

void CrelkAudio::Clash() {
    stopLoop();
    once(clash);
}

void CrelkAudio::Rush() {
    stopLoop();
    once(rush);
    // No delay is given, so the loop begins together with the one-shot and plays beneath it.
    startLoop(rushLoop);
}

void CrelkAudio::Store() {
    once(store);
    // The loop waits for the one-shot to end: a store clip of 1.2 seconds starts it 1.2 seconds
    // later. With no store clip it starts at once.
    startLoop(storeLoop, store.name.empty() ? 0 : service<Mixer>().clipLength(store.name));
}

void CrelkAudio::Excite() {
    stopLoop();
    once(excite);
}

void CrelkAudio::IdleMove() {
    // The check lets this be called repeatedly without restarting the sound. It also means that a
    // different loop already playing is not replaced.
    if (audioSourceLoop && !audioSourceLoop->isPlaying()) startLoop(move);
}

void CrelkAudio::StateDamageStart() {
    // Both sources are silenced first, so that the damage sound is not mixed with earlier
    // one-shots or a loop.
    if (audioSource) audioSource->stop();
    stopLoop();
    playPicked(audioSource.get(), damages);
}

void CrelkEffect::describe(Type<CrelkEffect>& type) {
    type.field("store", &CrelkEffect::store);
    type.field("rush", &CrelkEffect::rush);
    type.operation("StateStoreStart", &CrelkEffect::StateStoreStart);
    type.operation("StateStoreEnd", &CrelkEffect::StateStoreEnd);
    type.operation("StateRushStart", &CrelkEffect::StateRushStart);
    type.operation("StateRushEnd", &CrelkEffect::StateRushEnd);
}

void CrelkEffect::play(const Ref<Particles>& particles) {
    if (!particles) return;
    // Starts the systems on the whole tree below the given one, so an effect built from nested
    // systems plays as a unit; stop walks the same tree.
    particles->object().forTree([](Object& part) { part.forEach<Particles>([](Particles& each) { each.play(); }); });
}

void CrelkEffect::stop(const Ref<Particles>& particles) {
    if (!particles) return;
    particles->object().forTree([](Object& part) { part.forEach<Particles>([](Particles& each) { each.stop(); }); });
}

}  // namespace kelvane

/*
 * Small independent behaviours for dressing a scene: most act once, when their object starts,
 * appears or is switched on, while RotateObject works every frame. They share no state, and the
 * describe methods register the fields and operations of each under fixed names.
 */
#include "kelvane/stage/effects_small/scene_helpers.h"

#include "kelvane/core/listeners/random_clip.h"

namespace kelvane {

namespace {

constexpr float kCornerDepth = 10;
constexpr float kExplosionLift = 0.1f;

}  // namespace

void CornerAnchor::onStart() {
    const Ref<Camera> camera = object().tryGet<Camera>();
    // Placement happens once, so a camera that moves later does not take the corner with it unless
    // the object is attached to it.
    if (!camera || !obj) return;
    obj->setPosition(camera->viewportToWorld({1, 1, kCornerDepth}));
}

void AddExplosionForce::describe(Type<AddExplosionForce>& type) {
    type.field("explosionForce", &AddExplosionForce::explosionForce);
    type.field("explosionRadius", &AddExplosionForce::explosionRadius);
    type.field("layerMask", &AddExplosionForce::layerMask);
}

void AddExplosionForce::onStart() {
    for (const Ref<Collider3D>& near : overlapSphere(object().position(), explosionRadius, layerMask)) {
        // Colliders without a body have nothing to push and are passed over.
        if (Body3D* body = near ? near->attachedBody() : nullptr) {
            body->addExplosionForce(explosionForce, object().position(), explosionRadius, kExplosionLift);
        }
    }
}

void DestroyOnEnable::onEnable() {
    // The callback holds a reference to the object and tests it, since something else may have
    // destroyed the object during the delay. Switching the object off again does not cancel the
    // call.
    const Ref<Object> self = object();
    callLater(delay, [self] {
        if (self) self->destroy();
    });
}

void PlayParticleOnAnimationEvent::describe(Type<PlayParticleOnAnimationEvent>& type) {
    type.field("particleSystem", &PlayParticleOnAnimationEvent::particleSystem);
    type.operation("PlayParticle", &PlayParticleOnAnimationEvent::PlayParticle);
}

void PlayRandomSoundOnAwake::onCreate() {
    playPicked(object().tryGet<AudioSource>().get(), sounds);
}

void RotateObject::describe(Type<RotateObject>& type) {
    type.field("rotationSpeed", &RotateObject::rotationSpeed);
    type.field("target", &RotateObject::target);
}

void RotateObject::onUpdate() {
    // Multiplying on the right applies the step in the target's own axes. A speed of 90 about one
    // axis over 0.02 seconds adds 1.8 degrees. onStart must have run first, as it fills in a
    // missing target.
    target->setLocalRotation(target->localRotation() * fromEuler(rotationSpeed * deltaTime()));
}

void SetAnimationSpeed::onStart() {
    _animation = object().tryGet<ClipPlayer>();
    if (_animation) _animation->setClipSpeed({}, animSpeed);
}

void ScaleObject::describe(Type<ScaleObject>& type) {
    type.field("multiplyScale", &ScaleObject::multiplyScale);
    type.field("duration", &ScaleObject::duration);
    type.field("speed", &ScaleObject::speed);
}

void SceneObjectPlacer::describe(Type<SceneObjectPlacer>& type) {
    type.field("placed", &SceneObjectPlacer::placed);
    type.field("alignWithNormal", &SceneObjectPlacer::alignWithNormal);
    type.field("randomRotation", &SceneObjectPlacer::randomRotation);
}

}  // namespace kelvane

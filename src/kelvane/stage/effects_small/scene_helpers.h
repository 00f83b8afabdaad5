#pragma once

#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

/// Puts `obj` at the screen's top-right corner, ten units in front of the camera on this object.
class CornerAnchor : public Behaviour {
public:
    static void describe(Type<CornerAnchor>& type) { type.field("obj", &CornerAnchor::obj); }
    Ref<Object> obj;

private:
    void onStart() override;
};

/// Blows the bodies about it away once, as it starts.
class AddExplosionForce : public Behaviour {
public:
    static void describe(Type<AddExplosionForce>& type);
    float explosionForce = 10;
    float explosionRadius = 2;
    LayerMask layerMask = LayerMask::all();

private:
    void onStart() override;
};

/// Its object goes `delay` seconds after each time it is switched on.
class DestroyOnEnable : public Behaviour {
public:
    static void describe(Type<DestroyOnEnable>& type) { type.field("delay", &DestroyOnEnable::delay); }
    float delay = 0;

private:
    void onEnable() override;
};

/// Lets a clip's event start a particle system.
class PlayParticleOnAnimationEvent : public Behaviour {
public:
    static void describe(Type<PlayParticleOnAnimationEvent>& type);
    void PlayParticle() {
        if (particleSystem) particleSystem->play();
    }
    Ref<Particles> particleSystem;
};

/// Plays one of its clips once as it appears; the last clip of a longer list is kept spare.
class PlayRandomSoundOnAwake : public Behaviour {
public:
    static void describe(Type<PlayRandomSoundOnAwake>& type) { type.field("sounds", &PlayRandomSoundOnAwake::sounds); }
    std::vector<SoundName> sounds;

private:
    void onCreate() override;
};

/// Turns its target steadily about its own axes.
class RotateObject : public Behaviour {
public:
    static void describe(Type<RotateObject>& type);
    Vec3 rotationSpeed{0};  ///< Degrees a second.
    Ref<Object> target;

private:
    void onStart() override {
        if (!target) target = object();
    }
    void onUpdate() override;
};

/// Sets the speed of its clip player's default clip.
class SetAnimationSpeed : public Behaviour {
public:
    static void describe(Type<SetAnimationSpeed>& type) { type.field("animSpeed", &SetAnimationSpeed::animSpeed); }
    Ref<ClipPlayer> _animation;
    float animSpeed = 1;

private:
    void onStart() override;
};

// Placed by stages for their tools; they do nothing in play.
class PlaySoundOnTriggerEnter : public Behaviour {
public:
    static void describe(Type<PlaySoundOnTriggerEnter>& type) {
        type.field("audioSource", &PlaySoundOnTriggerEnter::audioSource);
    }
    Ref<AudioSource> audioSource;
};

class ScaleObject : public Behaviour {
public:
    static void describe(Type<ScaleObject>& type);
    float multiplyScale = 10, duration = 10, speed = 10;
};

class SceneObjectPlacer : public Behaviour {
public:
    static void describe(Type<SceneObjectPlacer>& type);
    Ref<Object> placed;
    bool alignWithNormal = true, randomRotation = true;
};

class OpeningStage : public Behaviour {};

}  // namespace kelvane

#pragma once

#include "kelvane/core/hero/player.h"

namespace kelvane {

/// The homing reticle: while the hero is in the air and may home, it sits over the closest target on the display,
/// springs from five times its size to its own on each new target with a sound, and its two parts spin apart.
class LockOn : public Behaviour {
public:
    static void describe(Type<LockOn>& type);

    Ref<Object> lockon;  ///< The reticle, with its two parts.
    Ref<Object> circle, arrow;
    SoundName lockOnSound;
    float rotationSpeed = 100;  ///< Degrees a second.
    float lockVelocity = 50;    ///< How fast it shrinks onto the target, a second.
    Vec3 startLockOnOffset{5, 5, 5};
    Vec3 lockedOffset{1, 1, 1};
    Ref<Camera> interfaceCamera;  ///< The camera that shows the reticle.
    Ref<Player> player;

    Ref<Object> lastTarget, currentTarget;
    bool enableLockOn = false;

private:
    void onCreate() override;
    void onLateUpdate() override;
    void place(const Object& target) const;
    void hide();

    Ref<AudioSource> audioSource_;
};

}  // namespace kelvane

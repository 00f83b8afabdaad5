#pragma once

#include "frontend/menus/common.h"

namespace menus {

/// "Level manager": keeps its object through scene loads.
class NivoManager : public Behaviour {
private:
    void onCreate() override { object().persist(); }
};

/// The splash logo: it sounds its first child, and twirls when it runs into a trigger.
class RotateLogo : public Behaviour {
public:
    static void describe(Type<RotateLogo>& type);

    static inline bool animationDone = false;

    void AnimationDone() { animationDone = true; }
    void PlaySound() { child(0).get<AudioSource>().play(); }

private:
    void onStart() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

/// Spins its first child, and now and then hops off the ground tagged "Footer".
class RotationInfinity : public Behaviour {
private:
    void onUpdate() override;
    void onFixedUpdate() override;
    void onCollisionEnter(const Collision2D& collision) override;

    bool jump = false;  ///< A hop is due at the next physics step.
    bool landed = true;
};

}  // namespace menus

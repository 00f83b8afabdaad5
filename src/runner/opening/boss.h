#pragma once

#include "runner/common.h"

namespace runner {

/// The great ape that drops in at the start of a level, stamps, and sets the hero running. It is the slower of the
/// two, and gives up once it has dropped out of view.
class BossScript : public Behaviour {
public:
    static void describe(Type<BossScript>& type);
    static Ref<BossScript> Instance() { return cachedOrFound(instance); }

    void comeIntoTheWorld() { startRoutine(ShowUp()); }

    /// Starts the hero, and the chase.
    void goPlayer();

private:
    void onCreate() override;
    void onFixedUpdate() override;
    Routine ShowUp();

    static inline Ref<BossScript> instance;

    float maxSpeedX = 16;  ///< Units a second.
    float moveForce = 500;
    bool stop = false;  ///< Suspends the force and its cap.

    Ref<Animator> anim;
    bool run = false;
};

/// "Acceleration test": pushes its body upwards, harder at every step.
class UbrzanjeTest : public Behaviour {
public:
    static void describe(Type<UbrzanjeTest>& type) { type.field("force", &UbrzanjeTest::force); }

private:
    void onFixedUpdate() override;

    float force = 100;
};

}  // namespace runner

#pragma once

#include "kelvane/core/common.h"

namespace kelvane {

/// The nine settings of a spiral, in the spawner's order.
struct SpiralSettings {
    int numArms = 0;
    int numPPA = 0;  ///< Particles per arm.
    float partSep = 0, turnDist = 0, vertDist = 0, originOffset = 0, turnSpeed = 0, fade = 0, size = 0;
};

/// Turns about its own up axis and, every `spawnRate` seconds up to `numberOfSpawns` times, places a copy of its
/// particle effect beneath itself. The settings are kept for scenes and clips that read or change them.
class ParticleSpiralEffect : public Behaviour {
public:
    static void describe(Type<ParticleSpiralEffect>& type);

    SpiralSettings getSettings() const;
    SpiralSettings resetEffect(bool killCurrent, const SpiralSettings& settings);
    SpiralSettings resetEffectToDefaults(bool killCurrent) { return resetEffect(killCurrent, defaultSettings); }
    SpiralSettings randomizeEffect(bool killCurrent);
    void killCurrentEffects() {}
    void SpawnEffect();

    Ref<Object> particleEffect;
    int numberOfArms = 1;
    int particlesPerArm = 200;
    float particleSeparation = 0.05f;
    float turnDistance = 0.5f;
    float verticalTurnDistance = 0;
    float originOffset = 0;
    float turnSpeed = 0;
    float fadeValue = 0;
    float sizeValue = 0;
    int numberOfSpawns = 9999999;
    float spawnRate = 5;  ///< Seconds between copies.
    float timeOfLastSpawn = -1000;
    int spawnCount = 0;
    int totParticles = 0;
    SpiralSettings defaultSettings;

    // The ranges of the settings.
    static constexpr int Min_numArms = 1, Max_numArms = 20, Min_numPPA = 1, Max_numPPA = 800;
    static constexpr float Min_partSep = -1, Max_partSep = 1, Min_turnDist = -1, Max_turnDist = 1;
    static constexpr float Min_vertDist = -1, Max_vertDist = 1, Min_originOffset = -10, Max_originOffset = 10;
    static constexpr float Min_turnSpeed = -200, Max_turnSpeed = 200, Min_fade = 0, Max_fade = 1;
    static constexpr float Min_size = -0.1f, Max_size = 0.1f;

private:
    void onStart() override { defaultSettings = getSettings(); }
    void onUpdate() override;
    void onLateUpdate() override;
    void spawnNow();
};

}  // namespace kelvane

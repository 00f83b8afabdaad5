#pragma once

#include <vector>

#include "kelvane/core/hero/player.h"

namespace kelvane {

/// Cycles the pictures on a panel's lights, one step every `interval` seconds.
class PanelLights : public Behaviour {
public:
    static void describe(Type<PanelLights>& type);

    void ResetTimer() { lastStateTime = gameTime(); }

    float interval = 0.5f;
    std::vector<Material*> lightMaterials;
    std::vector<Image> lightTextures;
    float lastStateTime = 0;
    int textureIndex = 0;
    int maxTextureIndex = 0;

private:
    void onStart() override;
    void onUpdate() override;
};

/// A prop that bursts into loose parts when something hits it harder than `breakForce`.
class PhysicsBreakable : public Behaviour {
public:
    static void describe(Type<PhysicsBreakable>& type);

    float breakForce = 20;  ///< Units a second of relative speed, which a hit must exceed.
    float bounceForce = 18;
    SoundName breakSound;
    Ref<Object> objectToBreak;
    std::vector<Ref<Object>> parts;

private:
    void onCollisionEnter3D(const Collision3D& collision) override;

    bool broken_ = false;
};

enum class RenderMode { Billboard, VerticalBillboard };

/// Keeps facing the main camera, or only turns about its vertical towards it.
class BillboardMesh : public Behaviour {
public:
    static void describe(Type<BillboardMesh>& type);

    RenderMode renderMode = RenderMode::Billboard;
    Vec3 targetPosition{0};

private:
    void onLateUpdate() override;
};

/// Plays a cut-scene when the hero enters it, holding the hero still (and, with `lockPlayerControls`, its state)
/// until the timeline calls `AnimationFinished`. It plays again each time it is entered.
class CutsceneTrigger : public Behaviour {
public:
    static void describe(Type<CutsceneTrigger>& type);

    void AnimationFinished();

    Ref<TimelinePlayer> timelinePlayer;
    Ref<Object> playerPositionAfterAnimationIsFinished;
    bool lockPlayerControls = true;
    Ref<Player> player;

private:
    void onTriggerEnter3D(Collider3D& other) override;
};

/// Turns the sky's layers: each of the four either at fixed angles or turning at its speed, in degrees a second.
/// The matrices go to the shared material "Skybox".
class TimeCycle : public Behaviour {
public:
    static constexpr std::string_view kSkyMaterial = "Skybox";

    static void describe(Type<TimeCycle>& type);

    bool skyDayStatic = true, skyNightStatic = false, layer1Static = false, layer2Static = false;
    Vec3 skyDaySpeed{0}, skyNightSpeed{0}, layer1Speed{0}, layer2Speed{0};

private:
    void onUpdate() override;
    void onDisable() override;  ///< The sky stands still again for the next scene.
};

}  // namespace kelvane

#pragma once

#include <string>
#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

/// The water's trigger volume (tagged "Underwater"): the hero splashes at the surface as he goes in and where he is
/// as he comes out. Coming out, he is let go of whatever carried him and the surface he may have run on becomes
/// water he can sink into.
class WaterSurface : public Behaviour {
public:
    static void describe(Type<WaterSurface>& type);

    static constexpr float kSplashHeight = 0.1f;  ///< Over the water object's own height.

    Ref<BoxCollider> surface;  ///< The solid top that a fast hero runs across.
    Ref<Object> waterSplash;   ///< The splash template, which removes itself.

private:
    void onTriggerEnter3D(Collider3D& other) override;
    void onTriggerExit3D(Collider3D& other) override;
};

/// A breathable bubble that wells up from the bed every `duration` seconds: it rises from one second into its cycle
/// (`particleStart` plays then) until the cycle's end (`particleEnd`), or until it bursts on something. Bursting on
/// the hero gives him a breath and a splash that faces the camera.
class BreathBubble : public Behaviour {
public:
    static void describe(Type<BreathBubble>& type);

    static constexpr float kReleaseTime = 1;      ///< Seconds into a cycle.
    static constexpr float kStartWindow = 0.02f;  ///< The rise sound plays within this much of the release.
    static constexpr float kEndWindow = 0.01f;    ///< The pop plays in the cycle's last moment.

    SoundName particleStart, particleEnd;
    Ref<Object> waterSplash;  ///< Template of the splash at a breath.
    Ref<Object> bubble;       ///< The bubble itself, a child that rises.
    float duration = 5;       ///< Seconds of a cycle.
    float riseSpeed = 1.2f;   ///< Units a second.
    float radius = 0.45f;     ///< Of the bubble, for what it bursts on.
    Ref<AudioSource> audioSource;
    Vec3 particlePosition{0};  ///< Where the bubble is.

    /// Seconds into the current cycle.
    float playbackTime() const { return time_; }

private:
    void onStart() override;
    void onUpdate() override;
    /// The bubble met that collider.
    void burst(const Collider3D& other);
    void showBubble(bool shown);

    float time_ = 0;
    bool rising_ = false;
};

/// Gives the materials that draw things under water the water's height, as "_UnderwaterLevel", every frame.
class UnderwaterLevel : public Behaviour {
public:
    static void describe(Type<UnderwaterLevel>& type);

    std::vector<std::string> materials;  ///< Shared materials, by name.

private:
    void onUpdate() override;
};

/// A splash of water, placed as a copy: it plays its particles and its sound when made and goes after `lifetime`.
class WaterSplash : public Behaviour {
public:
    static void describe(Type<WaterSplash>& type);

    float lifetime = 1;  ///< Seconds of game time.

private:
    void onStart() override;
};

}  // namespace kelvane

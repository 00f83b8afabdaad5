#pragma once

#include "kelvane/core/hero/kelvane_object.h"
#include "kelvane/core/stage.h"

namespace kelvane {

/// A checkpoint gate: two posts with a blinking laser between them. The hero passing it while it is active makes it
/// the run's last checkpoint (where a reloaded stage puts the hero), switches it off, and the first time grants the
/// checkpoint achievement.
class PointMarker : public KelvaneObject, public Checkpoint {
public:
    static void describe(Type<PointMarker>& type);

    /// The whole number that passing the gate records, so that the stage finds the gate again by it.
    float checkpointNumber() const override { return static_cast<float>(static_cast<int>(PointMarkerID)); }

    void Deactivate() override;

    static constexpr Color kPassedColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr float kBlinkRate = 25;  ///< Of the laser's ping-pong, a second: one blink each 0.08 s.

    float Width = 1.4f;
    float Height = 5;
    float PointMarkerID = 2;  ///< Whole numbers; stored as one.
    float DimensionType = 0, StageType = 0;
    Ref<Animator> pointMarkerLeft, pointMarkerRight;
    Ref<Object> laser;
    float laserLength = 1;  ///< Of the beam's mesh at scale 1.
    SoundName checkpoint;
    Ref<MeshRenderer> laserRenderer;
    Color laserColor{1, 1, 1, 1};
    Ref<BoxCollider> boxCollider;
    Ref<AudioSource> audioSource;
    Ref<MeshRenderer> skinnedMeshRendererLeft, skinnedMeshRendererRight;  ///< The posts' lights.

protected:
    void onEdit() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

}  // namespace kelvane

/*
 * Fits a checkpoint gate to its size, blinks its laser and records the hero's passing. `onEdit`
 * derives the trigger box, the beam and the posts from `Width` and `Height`, and `onStart` finds
 * the components that the later methods use. While `active` holds, updates fade the laser and the
 * trigger waits for the player. A pass plays the effects and switches the gate off before it
 * touches the game manager, so the gate reacts even without one.
 */
#include "kelvane/stage/gates/point_marker.h"

#include "kelvane/core/achievements.h"
#include "kelvane/core/game_manager.h"
#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

constexpr float kDepth = 0.1f;  ///< Of the gate's trigger.

void setAnimatorBool(const Ref<Animator>& animator, std::string_view name, bool value) {
    if (animator) animator->setBool(name, value);
}

}  // namespace

void PointMarker::describe(Type<PointMarker>& type) {
    KelvaneObject::describe(type);
    type.field("Width", &PointMarker::Width);
    type.field("Height", &PointMarker::Height);
    type.field("PointMarkerID", &PointMarker::PointMarkerID);
    type.field("DimensionType", &PointMarker::DimensionType);
    type.field("StageType", &PointMarker::StageType);
    type.field("pointMarkerLeft", &PointMarker::pointMarkerLeft);
    type.field("pointMarkerRight", &PointMarker::pointMarkerRight);
    type.field("laser", &PointMarker::laser);
    type.field("laserLength", &PointMarker::laserLength);
    type.field("checkpoint", &PointMarker::checkpoint);
    type.field("laserRenderer", &PointMarker::laserRenderer);
    type.field("skinnedMeshRendererLeft", &PointMarker::skinnedMeshRendererLeft);
    type.field("skinnedMeshRendererRight", &PointMarker::skinnedMeshRendererRight);
}

void PointMarker::onEdit() {
    if (const Ref<BoxCollider> box = object().tryGet<BoxCollider>()) {
        box->setTrigger(true);
        box->setSize({Width, Height, kDepth});
        // Half the height up, so that the box stands on the gate's origin: at height 5 it spans 0
        // to 5.
        box->setCenter({0, Height * 0.5f, 0});
    }
    // Stretches the beam to the gate's width: 1.4 over a mesh 2 long gives a scale of 0.7. The
    // lower bound prevents a division by zero.
    if (laser) laser->setLocalScale({Width / std::max(laserLength, 0.01f), 1, 1});
    // The posts are the gate's children of those names, whichever object holds their animators.
    if (const Ref<Object> left = object().tryChild("pointMarkerLeft")) left->setLocalPosition({Width * 0.5f, 0, 0});
    if (const Ref<Object> right = object().tryChild("pointMarkerRight")) right->setLocalPosition({-Width * 0.5f, 0, 0});
}

void PointMarker::onStart() {
    // A renderer that is already set wins; the laser's own is just the fallback.
    if (!laserRenderer && laser) laserRenderer = laser->tryGet<MeshRenderer>();
    boxCollider = object().tryGet<BoxCollider>();
    audioSource = object().tryGet<AudioSource>();
    setAnimatorBool(pointMarkerLeft, "Active", active);
    setAnimatorBool(pointMarkerRight, "Active", active);
}

void PointMarker::onUpdate() {
    if (!active) return;
    // Opaque white to clear and back; the beam keeps its white where a renderer draws no see-through colour.
    const float v = 1 - pingPong(gameTime() * kBlinkRate, 1);
    // Alpha is 1 at time 0, 0 at 0.04 s and 1 again at 0.08 s.
    laserColor = {1, 1, 1, v};
    if (laserRenderer) laserRenderer->color = laserColor;
}

void PointMarker::onTriggerEnter3D(Collider3D& other) {
    if (!active || other.object().tag() != "Player") return;
    if (pointMarkerLeft) pointMarkerLeft->setTrigger("Checkpoint");
    // Both fields may name one animator, which must then get the trigger once.
    if (pointMarkerRight && pointMarkerRight != pointMarkerLeft) pointMarkerRight->setTrigger("Checkpoint");
    HandOff::playOnce(audioSource, checkpoint);
    Deactivate();
    GameManager* manager = GameManager::instance.get();
    if (!manager) return;
    // The cast drops any fraction just as `checkpointNumber` does, so the two numbers agree: 2.7
    // gives 2 in both.
    manager->lastCheckpoint = static_cast<int>(PointMarkerID);
    // The grant shows the banner once, and writes the save data so that it holds after a restart.
    manager->Grant(Achievements::getCheckpoint);
}

void PointMarker::Deactivate() {
    KelvaneObject::Deactivate();
    if (skinnedMeshRendererLeft) skinnedMeshRendererLeft->color = kPassedColor;
    if (skinnedMeshRendererRight) skinnedMeshRendererRight->color = kPassedColor;
    if (laser) laser->setActive(false);
    if (boxCollider) boxCollider->setEnabled(false);
}

}  // namespace kelvane

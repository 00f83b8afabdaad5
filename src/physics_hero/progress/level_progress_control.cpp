/*
 * Keeps the pose the hero resumes from and takes the stage to its end. Touching a trigger leads to
 * checkpoint(), which moves the resume pose, or to goal(), which clears rings and shield, loads
 * the complete screen and sets readyForNextStage. From then on each update runs finish(), which
 * holds the hero still, fades the screen and at last loads the stage selection.
 */
#include "physics_hero/progress/level_progress_control.h"

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/camera/camera_control.h"
#include "physics_hero/camera/follow_camera.h"
#include "physics_hero/hurt/hurt_control.h"
#include "physics_hero/interaction/monitors_interactions.h"
#include "physics_hero/interaction/objects_interaction.h"
#include "physics_hero/motor/player_motor.h"
#include "physics_hero/progress/check_point_data.h"
#include "physics_hero/screens/loading_screen_control.h"
#include "physics_hero/screens/own_scenes.h"

namespace roller {

void LevelProgressControl::describe(Type<LevelProgressControl>& type) {
    type.field("LampDone", &LevelProgressControl::LampDone);
    type.field("NextLevelNameLeft", &LevelProgressControl::NextLevelNameLeft);
    type.field("NextLevelNameRight", &LevelProgressControl::NextLevelNameRight);
    type.field("GoalRingTouchingSound", &LevelProgressControl::GoalRingTouchingSound);
    type.operation("ResetToCheckPoint", &LevelProgressControl::ResetToCheckPoint);
}

void LevelProgressControl::onCreate() {
    Cam = object().tryGet<CameraControl>();
    Actions = object().get<ActionManager>();
    Player = object().get<PlayerMotor>();
}

void LevelProgressControl::onStart() {
    // Where the stage put the hero, after whatever placed it there; a reset before any checkpoint returns here.
    ResumePosition = object().position();
    ResumeRotation = object().rotation();
}

void LevelProgressControl::onLateUpdate() {
    // exchange returns the flag's old value and leaves it true, so the pose below is restored at
    // most once, after that frame's updates.
    if (std::exchange(firstime, true)) return;
    object().setPosition(ResumePosition);
    object().setRotation(ResumeRotation);
}

void LevelProgressControl::onTriggerEnter3D(Collider3D& other) {
    Object& touched = other.object();
    if (touched.tag() == CheckPointData::kTag) checkpoint(touched);
    if (touched.tag() == kGoalTag) goal(touched);
}

void LevelProgressControl::checkpoint(Object& checkpoint) {
    const Ref<CheckPointData> data = checkpoint.tryGet<CheckPointData>();
    // A lit checkpoint is ignored, so running back through an earlier one does not move the resume
    // point back.
    if (!data || data->IsOn) return;
    data->IsOn = true;
    // Lit lamps share LampDone itself, so the one offset set in onUpdate scrolls them all.
    if (data->Renderer && LampDone) data->Renderer->setSharedMaterial(LampDone);
    if (const Ref<AudioSource> sound = checkpoint.tryGet<AudioSource>()) sound->play();
    SetCheckPoint(data->CheckPos ? *data->CheckPos : checkpoint);
    CurrentCheckPoint = Ref<Object>(checkpoint);
}

void LevelProgressControl::SetCheckPoint(Object& marker) {
    // The pose is taken now; a marker that moves later does not take the resume point with it.
    ResumePosition = marker.position();
    ResumeRotation = marker.rotation();
    ResumeTransform = Ref<Object>(marker);
}

void LevelProgressControl::goal(Object& ring) {
    // The ring may be touched again before the scene changes, and that must not ask for a second
    // load.
    if (readyForNextStage) return;
    readyForNextStage = true;
    // Rings and shield are static and would otherwise outlast the stage.
    Objects_Interaction::RingAmount = 0;
    Monitors_Interactions::HasShield = false;
    scenes().load(std::string(kCompleteScene));
    if (const Ref<AudioSource> sound = ring.tryGet<AudioSource>()) {
        if (!GoalRingTouchingSound.empty()) sound->setClip(GoalRingTouchingSound);
        sound->setLoop(false);
        sound->play();
    }
}

void LevelProgressControl::onUpdate() {
    if (LampDone) {
        const Vec2 offset{0, kLampScroll * gameTime()};
        LampDone->setTextureOffset("_MainTex", offset);
        LampDone->setTextureOffset("_EmissionMap", offset);
    }
    if (readyForNextStage) finish();
}

void LevelProgressControl::finish() {
    // The stage-complete screen replaces the stage and this hero with it, so this runs only for a hero that a
    // scene keeps through loads.
    Player->MoveInput = Vec3(0);
    readyCount += deltaTime();
    // readyCount is the seconds since the goal. Nothing below runs until kFadeAfter has passed, so
    // the stage cannot be left before then, whatever kLeaveAfter is.
    if (readyCount <= kFadeAfter) return;
    const Ref<HurtControl> hurt = object().tryGet<HurtControl>();
    if (hurt) hurt->setEnabled(false);
    if (hurt && hurt->FadeOutImage) {
        Color& color = hurt->FadeOutImage->color;
        color = lerp(color, kBlack, gameTime() * 0.1f);
    }
    // left_ is touched only once kLeaveAfter has passed; it lets the first such frame through and
    // stops later ones from loading again.
    if (readyCount <= kLeaveAfter || std::exchange(left_, true)) return;
    // Static fields carry the names across the scene change, so they are set before the load.
    LoadingScreenControl::StageName1 = NextLevelNameLeft;
    LoadingScreenControl::StageName2 = NextLevelNameRight;
    loadOwnScene(kOwnStageSelect);
}

// Checkpoints stay lit through a reset, so one already passed cannot be taken again.
void LevelProgressControl::ResetToCheckPoint() {
    Objects_Interaction::RingAmount = 0;
    Monitors_Interactions::HasShield = false;
    object().setPosition(ResumePosition);
    object().setRotation(ResumeRotation);
    if (BraskCamera* camera = CameraControl::of(object())) {
        // Holds the camera still for a moment, as a pit does.
        camera->moveSpeed = -9;
        camera->rotSpeed = -0.9f;
    }
}

}  // namespace roller

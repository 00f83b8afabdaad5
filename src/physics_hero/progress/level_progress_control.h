#pragma once

#include "physics_hero/common.h"

namespace roller {

class ActionManager;
class CameraControl;
class PlayerMotor;

/// The hero's way through a stage: checkpoints light and keep the resume point, and the goal ring ends the stage with
/// the stage-complete screen.
class LevelProgressControl : public Behaviour {
public:
    static void describe(Type<LevelProgressControl>& type);

    /// Takes `marker`'s pose as the resume point.
    void SetCheckPoint(Object& marker);
    /// Puts the hero back on the resume point without its rings or shield. A dead hero stays dead.
    void ResetToCheckPoint();

    Ref<CameraControl> Cam;
    Ref<ActionManager> Actions;
    Ref<PlayerMotor> Player;

    Vec3 ResumePosition{0};
    Quat ResumeRotation = kNoRotation;
    Ref<Object> ResumeTransform;                        ///< The last checkpoint's marker.
    Ref<Object> CurrentCheckPoint;                      ///< The last checkpoint touched.
    Material* LampDone = nullptr;                       ///< A lit lamp; its light scrolls.
    std::string NextLevelNameLeft, NextLevelNameRight;  ///< The next stage's name, for the loading screen.
    std::string GoalRingTouchingSound;                  ///< Clip.

    bool readyForNextStage = false;  ///< The goal ring was touched.
    float readyCount = 0;            ///< Seconds since.
    bool firstime = false;           ///< The start point is recorded.

    static constexpr std::string_view kGoalTag = "GoalRing";
    static constexpr std::string_view kCompleteScene = "StageCompleteScreen";
    static constexpr float kFadeAfter = 1.5f;  ///< Seconds after the goal ring, where the hero outlives its stage.
    static constexpr float kLeaveAfter = 2.6f;
    static constexpr float kLampScroll = -3;  ///< Texture lengths a second.

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;

    void checkpoint(Object& checkpoint);
    void goal(Object& ring);
    void finish();

    bool left_ = false;  ///< The finish has asked for the stage select.
};

}  // namespace roller

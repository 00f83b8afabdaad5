#pragma once

#include "physics_hero/common.h"

namespace roller {

class ActionManager;
class PlayerMotor;

/// Turns the on-screen stick, which the keys and pads steer too, into the hero's move vector: relative to the camera
/// and to the ground under the hero, in the hero's own frame, and smoothed. Springs, pads and the line dash lock it
/// for a number of frames.
class PlayerMoveInput : public Behaviour {
public:
    static void describe(Type<PlayerMoveInput>& type);

    /// Takes the stick away for `frames` frames, and for as long as an action other than the regular one lasts.
    void LockInputForAWhile(float frames, bool lockCam);

    KeyedCurve InputLerpingRateOverSpeed;  ///< Per second.
    bool QelvorTurning = false;            ///< Qelvor: the second, gentler smoothing.
    KeyedCurve QelvorInputLerpingRateOverSpeed;
    float QelvorIntensity = 0;  ///< On the second rate while the stick is centred.
    Ref<ScreenStick> screenStick;

    Ref<PlayerMotor> Player;
    Ref<ActionManager> Actions;
    Ref<Object> cam;
    Vec3 move{0};  ///< Hero-local, y = 0.
    float InputLerpSpeed = 0;
    float QelvorLerpingSpeed = 0;
    Vec3 QelvorInput{0};
    bool LockInput = false;
    float LockedTime = 0;     ///< Frames.
    float LockedCounter = 0;  ///< Frames.
    bool LockCam = false;
    float prevDecel = 0;

    /// Both parts of the move vector within this of zero make it zero.
    static constexpr float kDeadZone = 0.01f;

private:
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    void readStick();
    void lockStep();
};

}  // namespace roller

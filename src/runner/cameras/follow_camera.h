#pragma once

#include "runner/hero/monkey_controller.h"

namespace runner {

/// On the main camera's parent. It trails its target sideways, sits out ordinary jumps, rises when the hero gets high
/// on the screen, and drops with the target at once.
class CameraFollow2D_new : public Behaviour {
public:
    static void describe(Type<CameraFollow2D_new>& type);

    Ref<Object> cameraTarget;
    bool cameraFollowX = true;
    bool transition = false;  ///< A drop does not snap.
    bool stopFollow = false;

private:
    void onStart() override;
    void onLateUpdate() override;
    void easeToTargetHeight(float maxSpeed);
    void rise();
    void drop();

    Ref<MonkeyController2D> playerController;
    float smoothTime = 0.01f;         ///< Seconds.
    float upperLimit = 0.7f;          ///< The share of the screen's height above which a jump is followed.
    bool cameraFollowY = false;       ///< Follows the target's height at all times.
    bool cameraFollowHeight = false;  ///< Otherwise, holds the camera at `cameraHeight`.
    float cameraHeight = 2.5f;

    float velocity = 0;
    bool moveUp = false;
    bool moveDown = false;
};

/// The older rig, which eases after the object named "Player" on both axes.
class CameraFollow : public Behaviour {
public:
    static void describe(Type<CameraFollow>& type);

private:
    void onStart() override;
    void onUpdate() override;
    Routine catchUp();

    Ref<Object> cameraTarget;
    float smoothTime = 0.1f;  ///< Seconds.
    bool cameraFollowX = true;
    bool cameraFollowY = true;
    bool cameraFollowHeight = false;
    float cameraHeight = 2.5f;
    bool changeHeight = false;  ///< Catches up with the target's height, ever faster.

    Vec2 velocity{0};
};

}  // namespace runner

#pragma once

#include "platform/platform.h"

namespace app {

/// The hero of the 3D showcase: a capsule that the on-screen stick drives along a guide line laid down the middle of
/// the course. Forward on the stick runs, sideways steers off the line, "StrikeButton" boosts to full speed and "Jump"
/// jumps away from the ground. Let go, it slows to a stop and stands where it is, on a slope too.
class CourseRunner : public platform::Behaviour {
public:
    static void describe(platform::Type<CourseRunner>& type);

    /// The guide's direction where the hero is, along the run.
    platform::Vec3 courseDirection() const { return direction_; }
    bool grounded() const { return grounded_; }
    int gatesPassed() const { return gates_; }

private:
    void onStart() override;
    void onFixedUpdate() override;
    void onUpdate() override;
    void onTriggerEnter3D(platform::Collider3D& other) override;

    /// Moves `along_` to the guide's segment nearest the hero and gives the hero's offset from it.
    platform::Vec3 followGuide(platform::Vec3 position);
    void senseGround();

    std::vector<platform::Ref<platform::Object>> guide;  ///< Marks down the middle of the road, in running order.
    float runSpeed = 60;                                 ///< Units a second at full stick.
    float boostSpeed = 100;
    float acceleration = 40;  ///< Units a second squared towards the stick's speed.
    float braking = 80;       ///< When the stick asks for less.
    float steerSpeed = 14;    ///< Sideways, at full stick.
    float jumpSpeed = 16;
    float groundReach = 0.9f;  ///< How far the ball under the capsule's middle may go down and still find ground.
    platform::Ref<platform::ScreenStick> stick;  ///< Keys and pads push it too.
    platform::Ref<platform::Body3D> body;
    platform::Ref<platform::Object> figure;  ///< The drawn hero, turned to face the run and stand on the ground.
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::TextLabel> gateCounter;

    std::vector<platform::Vec3> points_;  ///< Where the guide's marks stand.
    size_t along_ = 0;
    float speed_ = 0;
    bool grounded_ = false;
    platform::Vec3 groundNormal_{platform::kUp};
    platform::Vec3 direction_{platform::kRight};
    int gates_ = 0;
};

/// Follows the showcase's hero from behind and above, turning only about the vertical as the course turns, so that
/// a loop is seen from its side.
class ChaseCamera : public platform::Behaviour {
public:
    static void describe(platform::Type<ChaseCamera>& type);

private:
    void onStart() override;
    void onLateUpdate() override;

    platform::Ref<CourseRunner> hero;
    float distance = 7.5f;
    float height = 2.6f;
    float lookAhead = 5;
    float turnTime = 0.35f;   ///< Seconds in which the view swings round to a new direction of the run.
    float sideDistance = 20;  ///< Out to the right of a loop, where the view watches it from.

    platform::Vec3 heading_{platform::kRight};
    platform::Vec3 headingSpeed_{0};
    float side_ = 0;  ///< From behind (0) to beside (1).
    float sideSpeed_ = 0;
};

}  // namespace app

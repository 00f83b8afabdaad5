/*
 * Places the platform anew from the game clock at each fixed step, never from its last position,
 * so rounding errors do not add up, and leaves the step's motion in TranslateVector.
 */
#include "physics_hero/objects/moving_platform_control.h"

namespace roller {

void MovingPlatformControl::describe(Type<MovingPlatformControl>& type) {
    type.field("HorizontalXDistance", &MovingPlatformControl::HorizontalXDistance);
    type.field("HorizontalXSpeed", &MovingPlatformControl::HorizontalXSpeed);
    type.field("HorizontalZDistance", &MovingPlatformControl::HorizontalZDistance);
    type.field("HorizontalZSpeed", &MovingPlatformControl::HorizontalZSpeed);
    type.field("VerticalDistance", &MovingPlatformControl::VerticalDistance);
    type.field("VerticalSpeed", &MovingPlatformControl::VerticalSpeed);
}

void MovingPlatformControl::onStart() {
    InitialPosition = object().position();
    p_rigidbody = object().tryGet<Body3D>();
}

void MovingPlatformControl::onFixedUpdate() {
    const float t = gameTime();
    // With distance 3 and speed 2, x at t = 0.25 is 3 * sin(0.5), about 1.44 from the start. A
    // distance or speed of 0 keeps that axis still.
    const Vec3 next = InitialPosition + Vec3(HorizontalXDistance * std::sin(t * HorizontalXSpeed),
                                             VerticalDistance * std::sin(t * VerticalSpeed),
                                             HorizontalZDistance * std::sin(t * HorizontalZSpeed));
    object().setPosition(next);
    // Nothing came before the first step, so that step carries nothing.
    if (!stepped_) Moving = next;
    stepped_ = true;
    // Has to come before Moving is overwritten. A step from x = 1 to x = 1.5 gives -0.5.
    TranslateVector = Moving - next;
    Moving = next;
}

}  // namespace roller

#pragma once

#include "physics_hero/common.h"

namespace roller {

/// A platform that swings about its start point on a sine curve per axis and carries the hero that stands in its
/// trigger, tagged "MovingPlatform".
class MovingPlatformControl : public Behaviour {
public:
    static void describe(Type<MovingPlatformControl>& type);

    // Amplitude and angular speed (radians per second) of each axis.
    float HorizontalXDistance = 0, HorizontalXSpeed = 0;
    float HorizontalZDistance = 0, HorizontalZSpeed = 0;
    float VerticalDistance = 0, VerticalSpeed = 0;

    Vec3 Moving{0};           ///< Where the last step put it.
    Vec3 TranslateVector{0};  ///< The last step's motion, backwards: the position before minus the position after.
    Vec3 InitialPosition{0};
    Ref<Body3D> p_rigidbody;

    static constexpr std::string_view kTag = "MovingPlatform";

private:
    void onStart() override;
    void onFixedUpdate() override;

    bool stepped_ = false;
};

}  // namespace roller

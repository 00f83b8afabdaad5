#pragma once

#include "kelvane/core/hero/player.h"

namespace kelvane {

/// The default camera, on the main camera's object: after everything else each frame it keeps behind the look-at
/// point along its own view, closer and wider while the hero boosts, holds its pitch within limits, and comes in
/// front of a wall that stands between it and the hero.
class MainCamera : public Behaviour {
public:
    static void describe(Type<MainCamera>& type);

    static inline Ref<MainCamera> instance;

    Ref<Object> target;  ///< The look-at point, the object tagged "Camera Target".
    float distance = 5;
    float distanceWhenBoosting = 2;
    float fieldOfView = 45;  ///< Degrees.
    float fieldOfWhenBoosting = 90;
    float easeIn = 0.5f;                    ///< Seconds for the distance to settle after the camera takes charge.
    float minAngleX = -10, maxAngleX = 45;  ///< Pitch limits, degrees.
    Vec2 sensitivity{10, 10};
    float resetTime = 2;      ///< Seconds after a manual change before the camera aims again.
    float wallMargin = 0.3f;  ///< Kept from a wall in front of which it comes.
    Ref<Player> player;

    Vec3 offset{0};  ///< (0, 0, the current distance).
    float lastStateTime = 0;
    float lastCameraSetTime = 0;

    /// The distance eases anew from where it is.
    void ResetTime() { lastStateTime = gameTime(); }
    void Enable() { setEnabled(true); }
    void Disable() { setEnabled(false); }
    /// The pitch limit: an angle below 0 is taken + 360; above 180 it is held at `from` + 360 at least, otherwise at
    /// `to` at most.
    static float ClampAngle(float angle, float from, float to);
    /// A camera animation has ended: the behaviour takes the camera back.
    void OnCameraAnimationEnd();
    /// Puts the camera at once straight behind the hero's heading, at its pitch and distance: for a stage object
    /// that turns him round, since his run goes where the camera looks.
    void GetBehind();

private:
    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override;
    void findHero();
    bool boosting() const { return player && player->isBoosting; }
    /// How far the camera may stand behind the target along `back` before a wall.
    float clearance(Vec3 back, float wanted) const;
    /// Whether the hero is on the ground between a blow and the end of its invulnerability.
    static bool afterABlow(const Player& hero);
    /// Whether a body of that velocity moves back toward the camera.
    bool comingBack(Vec3 velocity) const;
    /// Places the camera behind the target along `back`, in front of a wall, and never inside or under the hero.
    void placeBehind(Vec3 back);
};

}  // namespace kelvane

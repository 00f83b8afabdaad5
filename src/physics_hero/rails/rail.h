#pragma once

#include <vector>

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/actions/hero_model.h"

namespace roller {

class PlayerMotor;

/// A rail of a stage: a line through waypoints, the children of `WaypointsHolder` in order. Its colliders, children
/// tagged "Rail", mount the hero that touches them; a trigger lets a hero that is let go fall through.
class Rail : public Behaviour {
public:
    static void describe(Type<Rail>& type);

    /// The point at `t` (clamped to 0..1) of the way from waypoint `seg` to the next.
    Vec3 LinearPosition(int seg, float t) const;
    Vec3 LinearRotation(int seg, float t) const;

    Ref<Object> WaypointsHolder;
    std::vector<Vec3> RailPath;  ///< Given waypoints, which the holder's children follow.
    std::vector<Vec3> RailArray;
    std::vector<Vec3> RailRotation;
    std::vector<Vec3> RailRotationArray;

    static constexpr std::string_view kTag = "Rail";

private:
    void onStart() override;
};

/// The hero's side of riding a rail: mounts it on touch, carries the hero along the waypoints at a share of its
/// speed, and lets it jump off.
class Rail_Interaction : public Behaviour {
public:
    static void describe(Type<Rail_Interaction>& type);

    /// The index of the position nearest to `point`, the first of equals.
    static int GetClosestPos(const std::vector<Vec3>& positions, Vec3 point);
    void OnRail(float speed);

    Ref<Rail> rail;
    Ref<PlayerMotor> Player;
    Ref<ActionManager> Actions;
    int currentSeg = 0;
    float transition = 0;
    int railActiveCount = 0;  ///< Steps since the last mount or jump-off.

    static constexpr int kMountRest = 20;    ///< Steps between a mount or jump-off and the next mount.
    static constexpr int kJumpOffRest = 10;  ///< Riding steps before jump lets go.

private:
    void onCreate() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onCollisionEnter3D(const Collision3D& collision) override { mount(collision.object()); }
    void onTriggerEnter3D(Collider3D& other) override { mount(other.object()); }

    void mount(Object& touched);

    /// Lets go of the rail; a hero still riding it goes back to the regular action.
    void release();
};

/// Action 5: riding a rail, which `Rail_Interaction` moves the hero along; this action turns the model ahead.
class Action05_Rail : public HeroAction {
public:
    static void describe(Type<Action05_Rail>& type);
    int number() const override { return kRail; }

    Ref<Animator> CharacterAnimator;
    Ref<Object> PlayerSkinTransform;
    float skinRotationSpeed = 1;
    Quat CharRot = kNoRotation;

private:
    void onUpdate() override;
};

}  // namespace roller

#pragma once

#include "physics_hero/common.h"

namespace roller {

class EnemyMotor;

/// The ground robot: it wanders about its start point, stops short when it notices the hero, then runs at it until
/// the hero gets away. Counted in physics steps.
class TarrixControl : public Behaviour {
public:
    static void describe(Type<TarrixControl>& type);

    enum Mood { kWander = 0, kNotice = 1, kRun = 2 };

    void ChangeAction(int n) {
        MoveTime = RandomTime = 0;
        Action = n;
    }

    Ref<EnemyMotor> Physics;
    Ref<Animator> Anim;  ///< Of the model, which turns to face where the robot goes.
    Ref<Particles> DustParticles;
    int Action = kWander;
    Ref<Object> Player;
    Vec3 Target{0}, InitialPosition{0};

    float WanderDistance = 0;      ///< Around the start point.
    float WanterStillAmmount = 0;  ///< Steps standing.
    float WanderMoveAmmount = 0;   ///< Steps walking.
    float WanderCalmness = 0;      ///< Steps between new places to walk to.
    float PlayerNoticeDistance = 0, PlayerLoseDistance = 0;
    float NoticeReactionTime = 0;  ///< Steps.
    float skinRotationSpeed = 0;

    float MoveTime = 0, RandomTime = 0;
    float distanceToPlayer = 0;

    static constexpr float kNoticeTurnRate = 10;

private:
    void onCreate() override;
    void onFixedUpdate() override;

    void wander();
    void notice();
    void run();
    void turnModel(Vec3 towards, float rate) const;
    void setAction(int n);
};

}  // namespace roller

#pragma once

#include "kelvane/core/spline/bezier_path.h"
#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

/// The water boss: a machine that follows its path dropping bombs, then rises over its whirlpool, sinks to show the
/// target that the hero can strike, and rises again to pull the hero into a swirl that carries it round. The hits are
/// counted by the `GorvathCraft` on the same object, whose "OnBossDestroy" sends this one away upwards.
///
/// The captured hero is handed back, falling, when the swirl ends, when it touches the boss, when the boss is
/// destroyed and when its object goes; whatever ends the capture gives the hero its weight back. While the boss fights
/// on, the swirl first throws him back to `letGo`, on the near side of the yard's wall, where he can reach it again:
/// dropped beyond the wall, he would run on and never meet it.
class MarluneBoss : public OriskelObject {
public:
    static void describe(Type<MarluneBoss>& type);

    // States.
    void StateWait() {}
    void StateMove();
    void StateMoveStart();
    void StateWaterSwirlA();
    void StateWaterSwirlB();
    void StateWaterSwirlBStart();
    void StateWaterSwirl();
    void StateWaterSwirlStart() { timeOnState = gameTime(); }
    void StateWaterSwirlEnd();
    void StateRunAway() { rigidbody->velocity = kUp * kRunAwaySpeed; }

    /// Installed on the captured hero, which runs it every frame.
    void StateWaterSwirlGetPlayer();
    void StateWaterSwirlGetPlayerStart();
    void StateWaterSwirlGetPlayerEnd();

    void OnBossDestroy();

    float force = 10;  ///< Of the swirl's pull.
    Ref<Particles> waterSwirl;
    Ref<Object> targetPos;  ///< What the captured hero circles.
    bool working = false;   ///< The swirl pulls.
    StateMachine stateMachine;
    Ref<Body3D> rigidbody;
    Ref<BezierPath> path;
    float vel = 0;  ///< Push along the path, every frame.
    float attractForce = 0;
    Ref<Object> bomb;
    Ref<Object> bombOrigin;
    float lastBombTime = 0;
    float minBombTime = 3, maxBombTime = 6;  ///< Seconds between bombs.
    float timeOnState = 10;
    Ref<Object> waterSwirlPos;
    Vec3 waterSwirlPosA{0}, waterSwirlPosB{0};  ///< Just above the whirlpool, and high over it.
    Ref<Animator> animatorMarl;
    Ref<Object> target;  ///< Tagged "Target"; shown while it sinks.
    SoundName helixStart, helixLoop;
    Ref<AudioSource> helixSource;
    Ref<Object> explosionPart;
    Ref<Object> letGo;      ///< Where the swirl throws the hero back to; without one, it drops him where he is.
    bool throwing = false;  ///< The captured hero is on his way back to `letGo`.

    static constexpr float kCalmTime = 2, kPathTime = 15, kSwirlTime = 10, kSwirlWarmUp = 0.5f;
    static constexpr float kRiseSpeed = 10, kSinkSpeed = 3, kRunAwaySpeed = 3;
    static constexpr float kReach = 0.5f;
    static constexpr float kCaptureReach = 7;  ///< Nearer than this, the pulled hero is caught.
    static constexpr float kHeroLetGoSlowdown = 0.1f;
    static constexpr float kThrowSpeed = 14;        ///< Of the hero thrown back, units a second.
    static constexpr float kThrowOverLetGo = 2.5f;  ///< Above `letGo`, where the throw ends and he falls.

private:
    using State = StateMachine::State;

    void onStart() override;
    void onUpdate() override;
    /// A capture whose boss is gone would hold the hero, weightless, for good.
    void onDestroy() override { release(); }
    void onTriggerEnter3D(Collider3D& other) override;
    void onTriggerStay3D(Collider3D& other) override;
    void onTriggerExit3D(Collider3D& other) override;
    void onCollisionEnter3D(const Collision3D& collision) override;

    bool changeState(std::string_view name) { return stateMachine.ChangeState(State(*this, name)); }
    bool inState(std::string_view name) const { return stateMachine.currentStateName() == name; }
    void moveTowards(Vec3 point, float speed);
    void showTarget(bool shown);
    /// Lets go of a captured hero, which falls.
    void release();
    /// Throws the captured hero back to `letGo`, or, without one, lets go of him.
    void throwBack();
    bool holdsHero() const;
};

}  // namespace kelvane

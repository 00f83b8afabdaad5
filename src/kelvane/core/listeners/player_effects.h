#pragma once

#include "kelvane/core/common.h"

namespace kelvane {

class Player;

/// The fast hero's effects: sparks on rails, his ball of scales, the boost's wind, a trail while he homes in or
/// stomps, dust at his feet that takes the look of the ground, spray in water, bubbles under it, the board, the gem of
/// the golden change, and a blink of his model while blows cannot hurt him. It only reads the hero.
class PlayerEffects : public Behaviour {
public:
    static void describe(Type<PlayerEffects>& type);

    /// Raised by the landing clips.
    void Land();

    // The hero's state messages it answers.
    void StateBoostStart() { playParticles(boostWave); }
    /// Curled up, his body lies wholly inside the ball, which takes its place so that it is not drawn unseen.
    void StateBallStart();
    void StateBallEnd();
    void StateGrindStart() { setActive(grindSparks, true); }
    void StateGrindEnd() { setActive(grindSparks, false); }
    void StateHomingStart() { emitTrail(true); }
    void StateHomingEnd() { emitTrail(false); }
    void StateStompStart();
    void StateStompEnd();
    void StateDashPanelStart();
    void StateDashPanelEnd();
    void StateSnowBoardStart() { setActive(snowBoard, true); }
    void StateSnowBoardEnd();
    void StateChangeToSuperZandorStart();
    void StateHurtStart();

    /// Hides and shows `target` in turns of `interval` for `duration` seconds of game time, and leaves it shown (his
    /// body stays hidden if a ball has taken its place meanwhile).
    Routine Blink(Ref<Object> target, float interval, float duration);

    Ref<Object> grindSparks, spinBall, boost;
    Ref<TubeTrail> tubeTrail;
    Ref<Object> stompLand, dashBall, playerMesh;
    Ref<Particles> smoke, landing, boostWave, waterRun;
    Image stone, dirt, grass, metal, snow;  ///< The dust on each kind of ground.
    Vec3 dashBallSizeFast{0.9f, 0.7f, 0.7f};
    Ref<Particles> s1, s2;
    Ref<Animator> gemAnimator;
    Ref<Object> underwaterBubble, snowBoard;
    float damageTakeBlinkInterval = 0.1f;
    bool stomp = false;
    Ref<Player> player;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onCollisionStay3D(const Collision3D& collision) override;
    void onCollisionExit3D(const Collision3D& collision) override;

    void updateDust();
    /// Shows his body unless a ball stands in for it.
    void showBody();
    void emitTrail(bool on);
    static void setActive(const Ref<Object>& target, bool active) {
        if (target) target->setActive(active);
    }
    static void playParticles(const Ref<Particles>& particles) {
        if (particles) particles->play();
    }
};

}  // namespace kelvane

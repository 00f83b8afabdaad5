#pragma once

#include "runner/hero/monkey_controller.h"

namespace runner {

/// What the two older heroes have in common, written as their differences from the live one. They have no outfit, no
/// revive, no dance and no missions, but they can climb a ledge. Their scene holds a button named "Pause" before the
/// main camera.
class OlderMonkey : public MonkeyController2D {
public:
    static constexpr std::string_view grab_State = "Grab";

    static void describe(Type<OlderMonkey>& type);

    void majmunUtepan() override;
    void majmunUtepanULetu() override;
    void OtkaciMajmuna() override;

    void startMeasuringDistance() override {}
    void stopOnWin() override;

    /// Scrambles up and forward by a fixed step.
    void climb() { startRoutine(MoveUp(0)); }

    /// Runs on from the next frame if the hero is above `target` by then.
    Routine ClimbLedge(Ref<Object> target, float time);

protected:
    /// Each variant has a `canRespawnThings` of its own.
    explicit OlderMonkey(bool& respawnFlag) : respawnFlag(respawnFlag) {}

    // older_monkey.cpp: the frame and the fixed step.
    void onStart() override;
    void onUpdate() override;
    void probeGround() override;
    void jumpFromRun() override;

    // older_contacts.cpp
    void meetGround() override;
    void grantPowerUp(int number);

    // ledge.cpp
    Routine snappingProcess();
    Routine ProceduraPenjanja(Ref<Object> obj);  ///< "The climbing procedure": puts `obj` on top of the ledge.

    bool snappingToClimb = false;  ///< Asks for `snappingProcess`.
    bool grab = false;             ///< Asks for `ProceduraPenjanja`.
    float startVelY = 0;           ///< At the moment of a jump.

    std::string_view stars = "Particles/HolderKillStars";  ///< The child that circles a dead hero's head.

private:
    // older_monkey.cpp
    void onCreate() override;
    void onFixedUpdate() override;
    void lookAround();
    bool pressIsOnInterface() const override;
    void requestDoubleJump() override;
    void slam() override;
    void keepGlideSound() override {}
    void PustiVoiceJump() override {}
    EdgeProbes probeEdge() const override { return edge; }
    void CallShake() {}
    Routine shakeCamera() { co_await nextFrame(); }

    // older_contacts.cpp
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerStay(Collider2D& other) override;
    void touchDown() override;
    void meetHazard(Collider2D& hazard) override;
    void catchVine(Collider2D& vine) override;
    void reachFinish() override;
    void leavePlay() override;
    void failLevel(std::string_view pose);
    void reportFailure();
    Routine lieDown();

    // ledge.cpp
    Routine MoveUp(float time);
    void runOffLedge();

    bool& respawnFlag;
    Ref<Animator> parentAnim;       ///< On the model's parent.
    Vec3 colliderForClimb{0};       ///< Where the hero hangs from the ledge.
    EdgeProbes edge;                ///< As of the last frame.
    bool triggerCheckDown = false;  ///< Something to stand on lies right under the hero's front.
    bool helper_disableMoveAfterGrab = false;
};

/// "The backup copy": the older hero that is nearest to the live one.
class MonkeyController2D_bekapce : public OlderMonkey {
public:
    static inline bool canRespawnThings = true;

    MonkeyController2D_bekapce() : OlderMonkey(canRespawnThings) {}

private:
    void collect(Collider2D& pickup) override;
    Routine reappearItem(Ref<Object> obj);
};

/// The oldest hero. It keeps its speed through jumps and slams, knows no hard landing and no trail, and is the one that
/// takes hold of a ledge when its scene asks it to.
class MonkeyController2D_new : public OlderMonkey {
public:
    static inline bool canRespawnThings = true;

    MonkeyController2D_new() : OlderMonkey(canRespawnThings) {}

private:
    void onStart() override;
    void onUpdate() override;
    void probeGround() override;
    void jumpFromRun() override;
    void testSlamHeight() override {}
    void stepSlam() override;
    float forwardPush() const override { return body().velocity.x; }
    void meetGround() override;
    void meetPlatform(const Object& volume) override;
    void onTriggerExit(Collider2D& other) override;
    void collect(Collider2D& pickup) override;
};

}  // namespace runner

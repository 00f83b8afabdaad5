#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "kelvane/core/hero/vector_extension.h"

namespace kelvane {

class Player;

/// A parameter's name as a template argument, so that one operation per name sets it.
template <std::size_t N>
struct ParameterName {
    constexpr ParameterName(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view view() const { return {chars, N - 1}; }
    char chars[N]{};
};

/// Drives the fast hero's model: writes the animator's parameters from his motion every frame, answers his state
/// messages with triggers, integers and flags, runs the idle actions from the idle clip's event, and turns the model
/// smoothly after him. Its `tangent` tells the rails how hard he turns. It never changes his state.
///
/// Sources: player_animation.cpp (life, frame, idle cycle), player_animation_messages.cpp (the state messages).
class PlayerAnimation : public Behaviour {
public:
    static void describe(Type<PlayerAnimation>& type);

    // Raised by the model's clips.
    void IdleLoop();
    void QuickStepLeft() { trigger("Quick Step Left"); }
    void QuickStepRight() { trigger("Quick Step Right"); }
    void GrindJump() { trigger("GrindJump"); }

    // State messages that only set one parameter.
    template <ParameterName Name>
    void fire() {
        trigger(Name.view());
    }
    template <ParameterName Reset, ParameterName Name>
    void refire() {
        if (animator) animator->resetTrigger(Reset.view());
        trigger(Name.view());
    }

    // State messages with more to them.
    void StateHomingStart();
    void StateHomingEnd() { homming = false; }
    void StateHomingTrickStart();
    void StateRingLineDashStart() { ringLineDash = true; }
    void StateRingLineDashEnd() { ringLineDash = false; }
    void StateWallJumpEnd();
    void StateGrindStart();
    void StateGrindEnd();
    void StateGrindJumpEnd();
    void StateSlidingStart() { setBool("Sliding", true); }
    void StateSlidingEnd() { setBool("Sliding", false); }
    void StateSquatStart() { squat = true; }
    void StateSquatEnd() { squat = false; }
    void StateSquatKickStart();
    void StateSnowBoardGrindEnd();
    void StateJumpCollisionStart();
    void StateCanonStart() { setBool("Ball", true); }
    void StateCanonEnd() { setBool("Ball", false); }
    void StateSelectCanonEndID(int id);
    void StateStruggleStart();
    void StateStruggleEnd();
    void StateFallDeadStart();
    void StateRollStart();
    void StateRollEnd();

    Ref<Object> meshHolder, mesh;
    float meshDamping = 12;
    Ref<Animator> animator;
    int maxIdleLoops = 3;
    int idleActions = 0;
    float tangent = 0;
    Ref<Player> player;
    int idleLoops = 0, idleActionID = 0;
    float absSpeed = 0, horizontalSpeed = 0, verticalSpeed = 0;
    float smoothTangent = 0;
    Vec3 lastTangent{0};
    bool squat = false, ringLineDash = false, homming = false;
    float direction = 0;
    SixWayDirections dir = SixWayDirections::Up;
    Vec3 hitPoint{0};  ///< Where the latest blow came from, as the scene gives it; "DamageDirection" points there.
    /// The strides of the run keep to the ground up to this speed; beyond it they quicken, at most `fastestStride`
    /// times.
    float strideSpeed = 4.2f, fastestStride = 4;

private:
    static void describeMessages(Type<PlayerAnimation>& type);

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onTriggerStay3D(Collider3D& other) override;
    void onTriggerExit3D(Collider3D& other) override;
    void onCollisionEnter3D(const Collision3D& collision) override;

    void writeTurning();
    void writePace();
    void trigger(std::string_view name) {
        if (animator) animator->setTrigger(name);
    }
    void setBool(std::string_view name, bool value) {
        if (animator) animator->setBool(name, value);
    }
    void setInt(std::string_view name, int value) {
        if (animator) animator->setInt(name, value);
    }

    float waterPace_ = 1;  ///< Slower in water that he wades through.
};

}  // namespace kelvane

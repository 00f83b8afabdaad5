#pragma once

#include "kelvane/core/hero/player.h"

namespace kelvane {

/// The hero's form in a stage: it owns the frame loop, measures the run for distance missions, and adds the stomp
/// ("CtrlButton" in the air) and the airboost ("StrikeButton" in the air) to the fall, the jump and the ball.
class SuperZandor;

class Zandor : public Player, public level::Hero {
public:
    static void describe(Type<Zandor>& type);

    void StateFall() override;
    void StateJump() override;
    void StateBall() override;

    void StateStomp();
    void StateStompStart();
    void StateAirboost();
    void StateAirboostStart();
    void StateAirboostEnd();
    /// The change into the golden form, which takes its place 1.8 s after this state begins.
    void StateChangeToSuperZandor();

    // The level manager's side.
    void startMeasuringDistance() override { measureDistance = true; }
    void stopOnWin() override;
    bool fallen() const override { return stateMachine.sealed(); }

    Ref<SuperZandor> superZandor;  ///< Inactive until the change.
    bool canStomp = false;         ///< Set whenever the hero is grounded, and never cleared.
    bool canAirboost = false;      ///< Set whenever grounded, cleared when an airboost ends.
    float airboostVelocity = 70;
    float airboostTime = 0.25f;         ///< Seconds.
    float airboostKeepVelocity = 0.8f;  ///< Share of the speed kept when it ends.
    bool measureDistance = false;
    float distance = 0;  ///< Along world x, one for every 4 units.
    float startPosX = 0;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void airMoves();

    bool stompPushed_ = false;  ///< The stomp has set its speed once.
};

}  // namespace kelvane

#pragma once

#include "kelvane/core/hero/player.h"

namespace kelvane {

/// What the hero's two forms share: the stomp and the airboost. Each is allowed again once the form has touched the
/// ground; the normal form starts them from its fall, jump and ball, and the golden form keeps them for its scenes.
class HeroForm : public Player {
public:
    static void describe(Type<HeroForm>& type);

    void StateStomp();
    void StateStompStart();
    void StateAirboost();
    void StateAirboostStart();
    void StateAirboostEnd();

    bool canStomp = false;     ///< Set whenever the form is grounded, and never cleared.
    bool canAirboost = false;  ///< Set whenever grounded, cleared when an airboost ends.
    float airboostVelocity = 70;
    float airboostTime = 0.25f;         ///< Seconds.
    float airboostKeepVelocity = 0.8f;  ///< Share of the speed kept when it ends.

protected:
    /// Grounded: both moves are allowed again.
    void rearmAirMoves() {
        if (IsGrounded()) canStomp = canAirboost = true;
    }

private:
    bool stompPushed_ = false;  ///< The stomp has set its speed once.
};

}  // namespace kelvane

#pragma once

#include "kelvane/core/hero/hero_form.h"

namespace kelvane {

/// The hero's form in a stage: it owns the frame loop, measures the run for distance missions, and adds the stomp
/// ("CtrlButton" in the air) and the airboost ("StrikeButton" in the air) to the fall, the jump and the ball.
class SuperZandor;

class Zandor : public HeroForm, public level::Hero {
public:
    static void describe(Type<Zandor>& type);

    void StateFall() override;
    void StateJump() override;
    void StateBall() override;

    /// The change into the golden form, which takes its place 1.8 s after this state begins.
    void StateChangeToSuperZandor();
    /// Begins the change, as a scene's gems or event list ask; refused while a stage object or death holds the hero.
    void ChangeToGoldenForm() { requestState("StateChangeToSuperZandor"); }

    // The level manager's side.
    void startMeasuringDistance() override { measureDistance = true; }
    void stopOnWin() override;
    bool fallen() const override { return stateMachine.sealed(); }

    Ref<SuperZandor> superZandor;  ///< Inactive until the change.
    bool measureDistance = false;
    float distance = 0;  ///< Along world x, one for every 4 units.
    float startPosX = 0;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void airMoves();
};

}  // namespace kelvane

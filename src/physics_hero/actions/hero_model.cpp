/*
 * Holds what several actions share: drawing the model, letting go of trails, reading the jump
 * buttons and starting the homing attack, air dash or line dash. The starters switch the action
 * through the manager first and call its InitialEvents afterwards.
 */
#include "physics_hero/actions/hero_model.h"

#include "physics_hero/actions/homing.h"
#include "physics_hero/feedback/zandor_sounds_control.h"
#include "physics_hero/targets/target_finder.h"

namespace roller {

void HeroModel::showBall(bool showingBall) const {
    if (ball) ball->setEnabled(showingBall);
    for (const Ref<Renderer>& part : body) {
        if (part) part->setEnabled(!showingBall);
    }
}

void HeroModel::turnTowards(Quat target, float share) const {
    // Blending two rotations does not keep unit length, hence the normalising.
    if (Object* model = skin()) model->setRotation(glm::normalize(lerp(model->rotation(), target, share)));
}

void leaveTrailsBehind(Behaviour& owner, Object& container) {
    constexpr float kFadeTime = 1;  // Seconds; longer than any trail lasts.
    // Clearing the parent takes the trail out of the container, so child 0 is a new one each time
    // and the loop ends.
    while (!container.children().empty()) {
        Object& trail = container.child(0);
        trail.setParent({});
        // The trail may be gone before the second is up, so the callback holds a Ref and tests it.
        owner.callLater(kFadeTime, [left = Ref<Object>(trail)] {
            if (left) left->destroy();
        });
    }
}

bool startHomingOrAirDash(ActionManager& actions, bool mayAirDash) {
    auto* homing = actions.actionAs<Action02_Homing>(kHoming);
    const Ref<HomingAttackControl> finder = actions.object().tryGet<HomingAttackControl>();
    if (!homing || !finder) return false;
    const auto start = [&](bool airDash) {
        heroSound(actions.object(),
                  airDash ? &ZandorSoundsControl::AirDashSound : &ZandorSoundsControl::HomingAttackSound);
        // Set before InitialEvents and the first physics step, which picks its kind of flight by
        // this flag.
        homing->IsAirDash = airDash;
        actions.ChangeAction(kHoming);
        homing->InitialEvents();
    };
    bool started = false;
    // InitialEvents clears the action's own HomingAvailable, so no second attack starts until
    // something sets it again, as the jump does in its update.
    if (finder->HasTarget && homing->HomingAvailable && finder->HomingAvailable) {
        start(false);
        started = true;
    }
    // Tested again after the homing attack, as the flags it cleared now say.
    if (!finder->HasTarget && homing->HomingAvailable && mayAirDash && !actions.action(kLandingDash) &&
        finder->HomingAvailable) {
        start(true);
        started = true;
    }
    return started;
}

void startLineDashOnY(ActionManager& actions) {
    const Ref<LineDashControl> finder = actions.object().tryGet<LineDashControl>();
    const Ref<HeroAction> dash = actions.action(kLineDash);
    if (!controls().pressed(Control::Y) || !finder || !finder->HasTarget || !dash) return;
    actions.ChangeAction(kLineDash);
    dash->InitialEvents();
}

bool jumpPressed() {
    return controls().pressed(Control::A) || controls().pressed(Control::Jump);
}

// Tells the state rather than the moment of the press, which suits physics steps: they do not line
// up one to one with frames.
bool jumpHeld() {
    return controls().held(Control::A) || controls().held(Control::Jump);
}

}  // namespace roller

/*
 * Makes the hero run by itself along a path, from a start volume to a finish volume. Entering the
 * start volume stores the hero, switches it to this volume's StateAutorun and shows the finish
 * volume, which hid itself when the scene started. Each step then grounds the hero, turns it along
 * the path and sets its velocity. The finish volume reacts only to a hero in that state, gives it
 * the run speed and hides itself again.
 */
#include "kelvane/core/spline/bezier_path.h"
#include "kelvane/stage/volumes/hero_contact.h"
#include "kelvane/stage/volumes/trigger_volumes.h"

namespace kelvane {

void AutorunStartCollision::describe(platform::Type<AutorunStartCollision>& type) {
    OriskelObject::describe(type);
    type.field("Collision_Height", &AutorunStartCollision::Collision_Height);
    type.field("Collision_Width", &AutorunStartCollision::Collision_Width);
    type.field("EaseTime", &AutorunStartCollision::EaseTime);
    type.field("IsForceToGround", &AutorunStartCollision::IsForceToGround);
    type.field("KeepTime", &AutorunStartCollision::KeepTime);
    type.field("Speed", &AutorunStartCollision::Speed);
    type.field("ToPathEaseTime", &AutorunStartCollision::ToPathEaseTime);
    type.field("Type", &AutorunStartCollision::Type);
    type.field("bezierPath", &AutorunStartCollision::bezierPath);
    type.field("autorunFinishCollision", &AutorunStartCollision::autorunFinishCollision);
    type.operation("OnPlayerTriggerEnter", &AutorunStartCollision::OnPlayerTriggerEnter);
    type.operation("StateAutorunStart", &AutorunStartCollision::StateAutorunStart);
    type.operation("StateAutorun", &AutorunStartCollision::StateAutorun);
    type.operation("StateAutorunEnd", &AutorunStartCollision::StateAutorunEnd);
}

void AutorunStartCollision::onEdit() {
    scaleBox(Vec3(Collision_Width, Collision_Height, 1), true);
}

// The volume learns the hero as it enters and starts the run then; a scene may still call the operation itself.
void AutorunStartCollision::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = heroOf(other);
    if (!hero) return;
    player = hero;
    OnPlayerTriggerEnter();
}

void AutorunStartCollision::OnPlayerTriggerEnter() {
    // A scene can call this before anyone has entered, so the hero may still be unset.
    if (!player || !canTakeOver(*player)) return;
    // The name is the same for every start volume, so a hero already running under another one is
    // left with it.
    if (player->stateMachine.currentStateName() == "StateAutorun") return;
    player->stateMachine.ChangeState(StateMachine::State(*this, "StateAutorun"), object());
    if (autorunFinishCollision) autorunFinishCollision->setActive(true);
}

void AutorunStartCollision::StateAutorun() {
    Player& hero = *player;
    hero.PutOnGround();
    if (bezierPath) {
        std::optional<BezierKnot> knot;
        float t = 0;
        bezierPath->PutOnPath(hero.object(), PutOnPathMode::BinormalOnly, knot, t, 0, 0.5f);
        // Without a knot the hero keeps its heading and runs straight on.
        if (knot) {
            const Vec3 forward = hero.object().rotation() * kForward;
            // The path can be run either way: the tangent is flipped when it points against the
            // hero. Facing (0, 0, 1) on a tangent of (0, 0, -1), the hero keeps running forward
            // instead of turning round.
            const Vec3 along = glm::dot(knot->tangent, forward) > 0 ? knot->tangent : -knot->tangent;
            // The smallest turn from the old heading to the new one, applied in world space on top
            // of the present rotation.
            hero.object().setRotation(fromToRotation(forward, along) * hero.object().rotation());
        }
    }
    // The field that the scene sets is itself the running value. It changes at a steady rate from
    // there and stops at kRunSpeed without overshooting, whether it began above or below.
    Speed = moveTowards(Speed, kRunSpeed, kSpeedChange * deltaTime());
    // Uses the rotation set just above, and replaces any velocity the hero had.
    hero.rigidbody->velocity = hero.object().rotation() * kForward * Speed;
}

void AutorunFinishCollision::describe(Type<AutorunFinishCollision>& type) {
    OriskelObject::describe(type);
    type.field("Collision_Height", &AutorunFinishCollision::Collision_Height);
    type.field("Collision_Width", &AutorunFinishCollision::Collision_Width);
    type.operation("OnPlayerTriggerEnter", &AutorunFinishCollision::OnPlayerTriggerEnter);
}

void AutorunFinishCollision::onEdit() {
    scaleBox(Vec3(Collision_Width, Collision_Height, 1), true);
}

void AutorunFinishCollision::onStart() {
    object().setActive(false);  // Until a start volume shows it.
}

void AutorunFinishCollision::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = heroOf(other);
    if (!hero) return;
    player = hero;
    OnPlayerTriggerEnter();
}

void AutorunFinishCollision::OnPlayerTriggerEnter() {
    // The check covers both a missing hero and one who walks in without an autorun, for whom the
    // volume stays as it is.
    if (!player || player->stateMachine.currentStateName() != "StateAutorun") return;
    player->velocity = AutorunStartCollision::kRunSpeed;
    // Hidden until a start volume begins another run and shows it.
    object().setActive(false);
}

}  // namespace kelvane

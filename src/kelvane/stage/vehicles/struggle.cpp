/*
 * Drives the hero along a path at a fixed speed between two trigger volumes. The start volume puts
 * the hero in its own state and arms the end volume; the end volume ignores contact until then,
 * sends the hero into StateFall and disarms itself, so another release needs another entry at the
 * start.
 */
#include "kelvane/stage/vehicles/struggle.h"

#include <optional>

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

constexpr float kAttract = 1;
constexpr float kBinormalOffset = 0.5f;

}  // namespace

void StruggleStartCollision::describe(Type<StruggleStartCollision>& type) {
    OriskelObject::describe(type);
    type.field("struggleEndCollision", &StruggleStartCollision::struggleEndCollision);
    type.field("bezierPath", &StruggleStartCollision::bezierPath);
    type.field("velocity", &StruggleStartCollision::velocity);
    type.operation("StateStruggle", &StruggleStartCollision::StateStruggle);
    type.operation("StateStruggleStart", &StruggleStartCollision::StateStruggleStart);
    type.operation("StateStruggleEnd", &StruggleStartCollision::StateStruggleEnd);
}

void StruggleStartCollision::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = HandOff::liveHero(other);
    if (!hero) return;
    // StateStruggle dereferences this, so it is set before the state change.
    player = hero;
    hero->stateMachine.ChangeState(StateMachine::State(*this, "StateStruggle"), object());
    if (struggleEndCollision) struggleEndCollision->Activate();
}

void StruggleStartCollision::StateStruggle() {
    Player& hero = *player;
    if (bezierPath) {
        std::optional<BezierKnot> frame;
        float t = 0;
        bezierPath->PutOnPath(hero.object(), PutOnPathMode::BinormalAndNormal, frame, t, kAttract, kBinormalOffset);
        // Turned first, because the velocity below follows the new facing. Without a path or a
        // knot the hero keeps its facing and goes straight on.
        if (frame) hero.object().setRotation(lookRotation(frame->tangent, frame->normal));
    }
    // Replaces the whole velocity, the vertical part included, so falling speed does not build up
    // from step to step.
    hero.rigidbody->velocity = (hero.object().rotation() * kForward) * velocity;
}

void StruggleEndCollision::onTriggerEnter3D(Collider3D& other) {
    if (!active) return;
    const Ref<Player> hero = HandOff::liveHero(other);
    if (!hero) return;
    player = hero;
    hero->stateMachine.ChangeState(hero->state("StateFall"), object());
    Deactivate();
}

}  // namespace kelvane

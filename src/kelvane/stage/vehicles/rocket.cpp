/*
 * Carries the hero along a path with two states that run together: one pushes and turns the hero
 * along the path, the other keeps the rocket at the hero's position. The start state first moves
 * the hero to the rocket, after which the rocket follows the hero. Each way out passes through the
 * end state, which restores gravity and remembers the hero until the two separate.
 */
#include "kelvane/stage/vehicles/rocket.h"

#include <optional>

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

constexpr float kAttract = 15;
constexpr float kBinormalOffset = 0.5f;

}  // namespace

void Rocket::describe(Type<Rocket>& type) {
    KelvaneObject::describe(type);
    type.field("bezierPath", &Rocket::bezierPath);
    type.field("sound", &Rocket::sound);
    type.operation("StateRocket", &Rocket::StateRocket);
    type.operation("StateRocketPhysics", &Rocket::StateRocketPhysics);
    type.operation("StateRocketStart", &Rocket::StateRocketStart);
    type.operation("StateRocketEnd", &Rocket::StateRocketEnd);
}

void Rocket::onStart() {
    // Built once here and handed over at each grab, so it has to exist before the first contact.
    objectState = StateMachine::State(*this, "StateRocket");
}

void Rocket::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = HandOff::liveHero(other);
    // A hero knocked off by a blow is not caught again by the rocket that it has just let go of.
    if (!hero || letGo_.get() == &hero->object() || hero->stateMachine.currentStateName() == "StateHurt") return;
    // The states dereference this, so it is set before the change.
    player = hero;
    hero->stateMachine.ChangeState(objectState, StateMachine::State(*this, "StateRocketPhysics"), object());
}

void Rocket::onTriggerExit3D(Collider3D& other) {
    if (letGo_.get() == &other.object()) letGo_ = {};
}

void Rocket::StateRocketStart() {
    OnStateStart.raise();
    HandOff::playOnce(object().tryGet<AudioSource>(), sound);
    player->object().setPosition(object().position());
}

void Rocket::StateRocket() {
    object().setPosition(player->object().position());
    // Repeated on each run, so gravity stays off even if something turns it on during the ride.
    player->rigidbody->useGravity = false;
}

void Rocket::StateRocketPhysics() {
    Player& hero = *player;
    if (!bezierPath) {
        HandOff::giveBack(*this, "StateFall");  // Nowhere to fly.
        return;
    }
    std::optional<BezierKnot> frame;
    float t = 0;
    bezierPath->PutOnPath(hero.object(), PutOnPathMode::BinormalAndNormal, frame, t, kAttract, kBinormalOffset);
    // Without a knot there is no tangent to follow, so the ride ends before `frame` is
    // dereferenced.
    if (!frame) {
        HandOff::giveBack(*this, "StateFall");
        return;
    }
    // The limit only cuts the thrust and does not brake. From rest, 40 units a second squared
    // reach the top speed in about a second.
    if (glm::length(hero.rigidbody->velocity) < kTopSpeed) {
        hero.rigidbody->addForce(frame->tangent * kThrust, ForceMode::Acceleration);
    }
    const Quat along = lookRotation(frame->tangent, frame->normal);
    hero.object().setRotation(along);
    object().setRotation(along);
    if (t > kLetGoAt) HandOff::giveBack(*this, "StateFall");
}

void Rocket::StateRocketEnd() {
    OnStateEnd.raise();
    // However the flight ends, a blow included, the hero falls again.
    player->rigidbody->useGravity = true;
    letGo_ = player->object();
}

}  // namespace kelvane

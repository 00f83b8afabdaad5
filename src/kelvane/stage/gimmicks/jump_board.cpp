/*
 * Throws the hero from a ramp or a pole while a state owned by that object runs on the hero's
 * state machine. The board checks the collider, stores the hero in `player` and changes the state
 * itself; the pole names its state in onStart and passes the contact on to KelvaneObject. In both,
 * the Start method sets the velocity once, and the state method then watches for the moment to
 * hand the hero back: by the clock for the board, by rising speed for the pole.
 */
#include "kelvane/stage/gimmicks/jump_board.h"

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

constexpr float kPoleLetGo = 10;  ///< Rising slower than this, the hero leaves the pole.

}  // namespace

void JumpBoard::describe(Type<JumpBoard>& type) {
    OriskelObject::describe(type);
    type.field("AngleType", &JumpBoard::AngleType);
    type.field("ImpulseSpeedOnBoost", &JumpBoard::ImpulseSpeedOnBoost);
    type.field("ImpulseSpeedOnNormal", &JumpBoard::ImpulseSpeedOnNormal);
    type.field("IsTo3D", &JumpBoard::IsTo3D);
    type.field("LookBack", &JumpBoard::LookBack);
    type.field("OutOfControl", &JumpBoard::OutOfControl);
    type.field("RigidBody", &JumpBoard::RigidBody);
    type.field("SizeType", &JumpBoard::SizeType);
    type.field("sound", &JumpBoard::sound);
    type.field("startPoint", &JumpBoard::startPoint);
    type.operation("StateJumpBoard", &JumpBoard::StateJumpBoard);
    type.operation("StateJumpBoardStart", &JumpBoard::StateJumpBoardStart);
    type.operation("StateJumpBoardEnd", &JumpBoard::StateJumpBoardEnd);
}

void JumpBoard::onStart() {
    audioSource = object().tryGet<AudioSource>();
}

void JumpBoard::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = HandOff::liveHero(other);
    if (!hero) return;
    HandOff::playOnce(audioSource, sound);
    // Must come before the change of state, because StateJumpBoardStart dereferences `player`
    // without a test.
    player = hero;
    hero->stateMachine.ChangeState(StateMachine::State(*this, "StateJumpBoard"), object());
}

void JumpBoard::StateJumpBoardStart() {
    OnStateStart.raise();
    Player& hero = *player;
    const Vec3 along = (startPoint ? startPoint->rotation() : object().rotation()) * kForward;
    // Replaces the velocity instead of adding to it, so the approach speed does not matter: by
    // default 35 along the axis, or 50 when boosting.
    hero.rigidbody->velocity = along * (hero.isBoosting ? ImpulseSpeedOnBoost : ImpulseSpeedOnNormal);
    outOfControl = hero.stateMachine.lastStateTime() + OutOfControl;
}

void JumpBoard::StateJumpBoard() {
    HandOff::face(player->object(), player->rigidbody->velocity);
    if (gameTime() > outOfControl) HandOff::giveBack(*this, "StateTransition");
}

void JumpPole::describe(Type<JumpPole>& type) {
    KelvaneObject::describe(type);
    type.field("addMinVelocity", &JumpPole::addMinVelocity);
    type.field("addMaxVelocity", &JumpPole::addMaxVelocity);
    type.field("acceleration", &JumpPole::acceleration);
    type.field("sound", &JumpPole::sound);
    type.operation("StateJumpPole", &JumpPole::StateJumpPole);
    type.operation("StateJumpPoleStart", &JumpPole::StateJumpPoleStart);
    type.operation("StateJumpPoleEnd", &JumpPole::StateJumpPoleEnd);
}

void JumpPole::onStart() {
    objectState = StateMachine::State(*this, "StateJumpPole");
}

void JumpPole::onTriggerEnter3D(Collider3D& other) {
    // Stops only a collider tagged "Player" that liveHero turns down; one with another tag still
    // reaches KelvaneObject.
    if (other.object().tag() == "Player" && !HandOff::liveHero(other)) return;
    KelvaneObject::onTriggerEnter3D(other);
}

void JumpPole::StateJumpPoleStart() {
    OnStateStart.raise();
    HandOff::playOnce(object().tryGet<AudioSource>(), sound);
    Player& hero = *player;
    hero.object().setRotation(lookRotation(object().rotation() * kForward));
    // The sign is dropped, so a fall adds to the throw: falling at 12 gives 12 + 5 = 17, falling
    // at 40 gives 45, cut to 30, and no vertical speed gives 5, raised to 10. Sideways speed is
    // lost, since the result lies along world up only.
    const float rise = std::abs(hero.rigidbody->velocity.y) + acceleration;
    hero.rigidbody->velocity = kUp * clamp(rise, addMinVelocity, addMaxVelocity);
}

void JumpPole::StateJumpPole() {
    if (player->rigidbody->velocity.y < kPoleLetGo) HandOff::giveBack(*this, "StateFall");
}

}  // namespace kelvane

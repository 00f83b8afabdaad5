/*
 * Turns the hero's state messages into animator triggers and parameters. describeMessages binds
 * message names to handlers: where a trigger name is enough, a fire or refire template carries it,
 * and where the answer hangs on the hero's state or on a parameter, a written method takes over.
 * Those methods set the parameter first and pull the trigger last. The grind handlers work as a
 * set, reading the state machine's last and next state so that hops between rails count as one
 * grind.
 */
#include "kelvane/core/hero/player.h"
#include "kelvane/core/listeners/player_animation.h"

namespace kelvane {

// The quoted message name and the name in the template argument are separate vocabularies:
// StateBallStart leads to "JumpBall", and some trigger names contain spaces. Both are plain text,
// so the compiler will not notice a misspelling in either.
void PlayerAnimation::describeMessages(Type<PlayerAnimation>& type) {
    using A = PlayerAnimation;
    type.operation("StateJumpStart", &A::fire<"Jump">);
    type.operation("StateBallStart", &A::fire<"JumpBall">);
    type.operation("StateHurdleStart", &A::fire<"Hurdle">);
    type.operation("StateHomingStart", &A::StateHomingStart);
    type.operation("StateHomingEnd", &A::StateHomingEnd);
    type.operation("StateHomingTrickStart", &A::StateHomingTrickStart);
    type.operation("StateRingLineDashStart", &A::StateRingLineDashStart);
    type.operation("StateRingLineDashEnd", &A::StateRingLineDashEnd);
    type.operation("StateWallJumpStart", &A::fire<"WallJumpStart">);
    type.operation("StateWallJumpEnd", &A::StateWallJumpEnd);
    type.operation("StateGrindStart", &A::StateGrindStart);
    type.operation("StateGrindEnd", &A::StateGrindEnd);
    type.operation("StateGrindJumpStart", &A::fire<"Grind Jump">);
    type.operation("StateGrindJumpEnd", &A::StateGrindJumpEnd);
    type.operation("StateGrindSwitchLeftStart", &A::fire<"Grind Switch Left">);
    type.operation("StateGrindSwitchRightStart", &A::fire<"Grind Switch Right">);
    type.operation("GrindDamage", &A::fire<"Do Damage Action">);
    type.operation("StateSlidingStart", &A::StateSlidingStart);
    type.operation("StateSlidingEnd", &A::StateSlidingEnd);
    type.operation("StateSquatStart", &A::StateSquatStart);
    // Crawling enters through the squat's handler, so the two start messages do the same to the
    // animator.
    type.operation("StateCrawlingStart", &A::StateSquatStart);
    type.operation("StateSquatEnd", &A::StateSquatEnd);
    type.operation("StateSquatKickStart", &A::StateSquatKickStart);
    type.operation("StateDriftStart", &A::fire<"DriftStart">);
    type.operation("StateDriftEnd", &A::fire<"DriftEnd">);
    type.operation("StatePushingStart", &A::fire<"Pushing">);
    type.operation("StateHurtStart", &A::fire<"Hurt">);
    type.operation("StateDieStart", &A::fire<"Dead">);
    type.operation("StateBubbleBreathStart", &A::fire<"BubbleBreath">);
    type.operation("StateRopeStart", &A::fire<"Rope">);
    type.operation("StateRopeEnd", &A::fire<"Rope">);
    type.operation("StateSnowBoardStart", &A::fire<"Snow Board Start">);
    type.operation("StateSnowBoardJumpStart", &A::fire<"Snowboard Jump">);
    // The end name stands before the start name here, and StateSnowBoardDriftEnd below fires that
    // same end name by itself. The pulley and the water swirl follow the same pattern.
    type.operation("StateSnowBoardDriftStart", &A::refire<"DriftEnd", "DriftStart">);
    type.operation("StateSnowBoardDriftEnd", &A::fire<"DriftEnd">);
    type.operation("StateSnowBoardGrindStart", &A::fire<"Snowboard Grind Start">);
    type.operation("StateSnowBoardGrindEnd", &A::StateSnowBoardGrindEnd);
    type.operation("StateJumpCollisionStart", &A::StateJumpCollisionStart);
    type.operation("StateStompStart", &A::fire<"Stomp">);
    type.operation("StateAirboostStart", &A::fire<"Airboost Start">);
    type.operation("StateFlyStart", &A::fire<"Fly">);
    type.operation("StateChangeToSuperZandorStart", &A::fire<"ChangeStart">);
    type.operation("StateSpringStart", &A::fire<"SpringStart">);
    type.operation("StateSpringEnd", &A::fire<"SpringEnd">);
    // Jump poles borrow the spring's two triggers, so changing the spring's names or transitions
    // changes the poles too.
    type.operation("StateJumpPoleStart", &A::fire<"SpringStart">);
    type.operation("StateJumpPoleEnd", &A::fire<"SpringEnd">);
    type.operation("StatePulleyStart", &A::refire<"PulleyEnd", "PulleyStart">);
    type.operation("StatePulleyEnd", &A::fire<"PulleyEnd">);
    type.operation("StateUpReelStart", &A::fire<"UpReelStart">);
    type.operation("StateUpReelEnd", &A::fire<"UpReelEnd">);
    type.operation("StateDashRingStart", &A::fire<"DashRingStart">);
    type.operation("StateDashRingEnd", &A::fire<"DashRingEnd">);
    type.operation("StateJumpBoardStart", &A::fire<"Jump Board Start">);
    type.operation("StateJumpBoardEnd", &A::fire<"Jump Board End">);
    type.operation("StateCanonStart", &A::StateCanonStart);
    type.operation("StateCanonEnd", &A::StateCanonEnd);
    type.operation("StateSelectCanonStart", &A::fire<"Select Canon Start">);
    // This message brings an int with it, which its handler takes as a parameter.
    type.operation("StateSelectCanonEndID", &A::StateSelectCanonEndID);
    type.operation("StateBalloonStart", &A::fire<"Balloon Start">);
    type.operation("StateFloatStart", &A::fire<"Float Start">);
    type.operation("StateFloatEnd", &A::fire<"Float End">);
    type.operation("StateStumbleStart", &A::fire<"Stumble Start">);
    type.operation("StateStumbleEnd", &A::fire<"Stumble End">);
    type.operation("StateComboTrickJumpStart", &A::fire<"TrickJump">);
    type.operation("TrickJumpSuccess", &A::refire<"TrickSuccess", "TrickSuccess">);
    type.operation("StateRocketStart", &A::fire<"StateRocketStart">);
    type.operation("StateRocketEnd", &A::fire<"StateRocketEnd">);
    type.operation("StateStruggleStart", &A::StateStruggleStart);
    type.operation("StateStruggleEnd", &A::StateStruggleEnd);
    type.operation("StateWaterSwirlGetPlayerStart", &A::refire<"HipHopSlideEnd", "HipHopSlideStart">);
    type.operation("StateWaterSwirlGetPlayerEnd", &A::fire<"HipHopSlideEnd">);
    type.operation("StateFallDeadStart", &A::StateFallDeadStart);
    type.operation("StateQuickstepLeftStart", &A::QuickStepLeft);
    type.operation("StateQuickstepRightStart", &A::QuickStepRight);
    type.operation("StateRollStart", &A::StateRollStart);
    type.operation("StateRollEnd", &A::StateRollEnd);
    type.operation("StateSkydiveStart", &A::fire<"SkyDiveStart">);
    type.operation("StateCarryStart", &A::fire<"CarryStart">);
    type.operation("StateCarryEnd", &A::fire<"CarryEnd">);
}

namespace {

// Compares whole state names, without the "Start" or "End" that the messages add: "StateGrindJump"
// is a hop, "StateGrindJumpStart" is not. A new kind of hop must be listed here, or the grind
// would end and start again around it.
bool isRailHop(std::string_view state) {
    return state == "StateGrindJump" || state == "StateGrindSwitchLeft" || state == "StateGrindSwitchRight";
}

}  // namespace

// Writes 0 before the trigger, so a number left by an earlier trick is gone by the time the homing
// animation starts.
void PlayerAnimation::StateHomingStart() {
    setInt("HommingTrickID", 0);
    trigger("Homming Start");
    homming = true;
}

void PlayerAnimation::StateHomingTrickStart() {
    // The draw starts at 1, which keeps a trick's number apart from the 0 that StateHomingStart
    // writes.
    setInt("HommingTrickID", randomInt(1, 6));
    trigger("DoHommingTrick");
}

// Stays silent when the hero has reached the ground. In the air the contact point decides: (0, 0,
// 0) stands for no wall and gives "WallLose", while a point such as (3, 1, 0) gives "WallJumpEnd".
void PlayerAnimation::StateWallJumpEnd() {
    if (!player || player->IsGrounded()) return;
    const Vec3 contact = player->contactPoint.point;
    trigger(contact == Vec3(0) ? "WallLose" : "WallJumpEnd");
}

// Looks back at the state just left, as StateGrindEnd looks ahead. The two must use the same test,
// or starts and ends would no longer pair up.
void PlayerAnimation::StateGrindStart() {
    // A hop from rail to rail lands back in the grind it never left.
    if (player && !isRailHop(player->stateMachine.lastStateName())) trigger("Grind Start");
}

// Holds the end back when a hop comes next. Going from the grind to StateGrindJump and back to the
// grind fires neither "Grind End" nor a second "Grind Start".
void PlayerAnimation::StateGrindEnd() {
    if (player && !isRailHop(player->stateMachine.nextStateName())) trigger("Grind End");
}

// Closes the grind that StateGrindEnd left open for the hop: if the jump turns into StateFall, no
// rail was reached and "Grind End" is due now. Other next states fire nothing here.
void PlayerAnimation::StateGrindJumpEnd() {
    if (player && player->stateMachine.nextStateName() == "StateFall") trigger("Grind End");
}

void PlayerAnimation::StateSquatKickStart() {
    trigger("SquatKick");
    squat = true;
}

void PlayerAnimation::StateSnowBoardGrindEnd() {
    // The message alone is not enough: while isGrinding still holds, the animator stays in its
    // grind.
    if (player && !player->isGrinding) trigger("Snowboard Grind End");
}

// Only a hero on the board does a trick here; otherwise neither the number nor the trigger is
// touched.
void PlayerAnimation::StateJumpCollisionStart() {
    if (!player || !player->isSnowboarding) return;
    setInt("TrickID", randomInt(0, 8));
    trigger("DoJumpBoardTrick");
}

void PlayerAnimation::StateSelectCanonEndID(int id) {
    // The number goes in before the trigger, so a transition that reads it sees this cannon's
    // value and not the previous one.
    setInt("Select Canon ID", id);
    trigger("Select Canon End");
}

void PlayerAnimation::StateStruggleStart() {
    logDebug("Start");
    trigger("StruggleStart");
}

void PlayerAnimation::StateStruggleEnd() {
    logDebug("End");
    trigger("StruggleEnd");
}

void PlayerAnimation::StateFallDeadStart() {
    // Asks the shared Player::instance instead of the player member used by the handlers above.
    // Only drowning has a trigger; PlayerSound answers the same message with a sound in the
    // opposite case, when drown is false.
    if (Player::instance && Player::instance->drown) trigger("Drown");
}

void PlayerAnimation::StateRollStart() {
    setBool("Ball", true);
    // Lowers the model by 0.2 in its parent's space while the "Ball" flag is up. The position is
    // set outright, not added to, so a repeated start does not sink it further.
    if (meshHolder) meshHolder->setLocalPosition(Vec3(0, -0.2f, 0));
}

void PlayerAnimation::StateRollEnd() {
    setBool("Ball", false);
    // Returns to exactly zero, which also drops any other local offset the holder may have been
    // given.
    if (meshHolder) meshHolder->setLocalPosition(Vec3(0));
}

}  // namespace kelvane

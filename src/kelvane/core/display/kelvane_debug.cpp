/*
 * Turns the hero's live state into text for up to five labels. Each update first makes sure there
 * is a usable hero, then passes the hero, its state machine, its animator or the frame rate to one
 * static text builder per panel. The builders keep no state of their own, so they can be called
 * without an overlay in the scene. The hero and its animator are the references carried from frame
 * to frame.
 */
#include "kelvane/core/display/kelvane_debug.h"

#include <cmath>

#include <fmt/format.h>

#include "kelvane/core/game_manager.h"
#include "kelvane/core/hero/extension_methods.h"
#include "level/texts/text_effects.h"

namespace kelvane {
namespace {

constexpr float kProbeLift = 0.5f;  ///< The ground probe starts this far over the feet.

std::string flag(bool value) {
    return value ? "True" : "False";
}

std::string vector(Vec3 value) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}

// There is no default case: a value outside the four falls through the switch to the empty string
// below.
std::string_view groundName(GroundState state) {
    switch (state) {
        case GroundState::onGround:
            return "onGround";
        case GroundState::onSlope:
            return "onSlope";
        case GroundState::onWall:
            return "onWall";
        case GroundState::onCeiling:
            return "onCeiling";
    }
    return "";
}

/// The state's name without the word "State" wherever it stands.
std::string shortName(std::string name) {
    // The search resumes at the place of the cut, because erasing moves the rest of the text
    // there. "StateJumpState" becomes "JumpState", then "Jump".
    for (std::size_t at = name.find("State"); at != std::string::npos; at = name.find("State", at)) name.erase(at, 5);
    return name;
}

}  // namespace

// Only the labels are registered; the hero and its animator are looked up at run time by findHero.
void KelvaneDebug::describe(Type<KelvaneDebug>& type) {
    type.field("physicsContent", &KelvaneDebug::physicsContent);
    type.field("playerContent", &KelvaneDebug::playerContent);
    type.field("statemachineContent", &KelvaneDebug::statemachineContent);
    type.field("animationContent", &KelvaneDebug::animationContent);
    type.field("miscContent", &KelvaneDebug::miscContent);
    type.order(950);  // After the hero's frame.
}

// The hero must have a rigidbody, since it is dereferenced here unchecked; onUpdate tests for that
// first. For a velocity of (3, -5, 4) the absolute value is 7.07, the horizontal one 5.00 with the
// height left out, and the vertical one -5.00 with its sign.
std::string KelvaneDebug::physicsText(Player& hero) {
    const Body3D& body = *hero.rigidbody;
    const Vec3 velocity = body.velocity;
    // The lift of the probe is taken off the measured distance, so a reading of 0.75 is shown as
    // 0.25 from the feet.
    return fmt::format(
        "Rigidbody velocity: {}\r\nAbsolute velocity: {:.2f}\r\nHorizontal velocity: {:.2f}\r\nVertical velocity: "
        "{:.2f}\r\nApplied velocity: {:.2f}\r\nGround distance: {:.2f}\r\nIs Kinematic: {}\r\nUse gravity: {}\r\n"
        "Gravity: {}",
        vector(velocity), glm::length(velocity), glm::length(Vec3(velocity.x, 0, velocity.z)), velocity.y,
        hero.velocity, hero.GetGroundInformation().distance - kProbeLift, flag(body.kinematic()), flag(body.useGravity),
        vector(gravity3D()));
}

// The ground state is worked out by ExtensionMethods from the hero's object, while the other lines
// print the hero's own flags, so the first two lines come from separate sources.
std::string KelvaneDebug::playerText(const Player& hero) {
    return fmt::format(
        "Is grounded: {}\r\nGround state: {}\r\nIs grind grounded: {}\n\rIs ggrinding: {}\n\rCan homming: {}\n\r"
        "Is attacking: {}\n\rIgnore damage: {}",
        flag(hero.isGrounded), groundName(ExtensionMethods::GetGroundState(hero.object())), flag(hero.isGrindGrounded),
        flag(hero.isGrinding), flag(hero.canHomming), flag(hero.isAttacking), flag(hero.ignoreDamage));
}

std::string KelvaneDebug::stateText(const StateMachine& machine) {
    return fmt::format("Last state: {}\n\rCurrent state: {}\n\rPhysics state: {}", shortName(machine.lastStateName()),
                       shortName(machine.currentStateName()), shortName(machine.currentPhysicsStateName()));
}

// A null animator is accepted and leaves the part after the colon blank.
std::string KelvaneDebug::animationText(const Animator* animator) {
    return fmt::format("Current animation: {}", animator ? animator->clipName() : "");
}

// Rounds to the nearest whole number, so 59.6 reads 60 rather than 59.
std::string KelvaneDebug::miscText(float fps) {
    return fmt::format("FPS: {}", static_cast<int>(std::lround(fps)));
}

void KelvaneDebug::onStart() {
    findHero();
}

void KelvaneDebug::findHero() {
    // A hero whose object has been switched off counts as lost, so the search runs again and can
    // pick up a replacement.
    if (player && player->object().active()) return;
    player = Player::instance;
    if (!player) {
        // The tag is tried only when no instance is set, and the tagged object may still lack a
        // Player.
        if (Ref<Object> hero = tryFindTagged("Player")) player = hero->tryGet<Player>();
    }
    // Renewed together with the hero, and emptied when there is none, so the animation panel does
    // not go on showing a former hero's clip.
    playerAnimator = player ? player->object().tryGet<Animator>() : Ref<Animator>();
}

void KelvaneDebug::onUpdate() {
    findHero();
    if (!player || !player->rigidbody) return;  // No hero on this stage.
    // Each label is optional; a panel left unset is skipped and its text is not built.
    if (physicsContent) setText(*physicsContent, physicsText(*player));
    if (playerContent) setText(*playerContent, playerText(*player));
    if (statemachineContent) setText(*statemachineContent, stateText(player->stateMachine));
    if (animationContent) setText(*animationContent, animationText(playerAnimator.get()));
    if (miscContent) setText(*miscContent, miscText(GameManager::fps));
}

}  // namespace kelvane

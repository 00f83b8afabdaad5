/*
 * Runs a four-button prompt in slow motion while the hero flies off a ramp. Entering the trigger
 * stores the hero and starts the state, whose Start method draws the digits, shows the panel and
 * launches him. On each run readPresses adds at most one digit to `buttonArray`, and the state
 * compares the newest one with `seedArray` at the same `index`. The End method restores the time
 * scale and closes the panel.
 */
#include "kelvane/stage/gimmicks/trick_jump.h"

#include "kelvane/core/event_manager.h"
#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

constexpr float kSuccessEnergy = 10;
constexpr float kSuccessLift = 20;  ///< Impulse along the ramp's up axis.

}  // namespace

void ComboTrickJump::describe(Type<ComboTrickJump>& type) {
    KelvaneObject::describe(type);
    type.field("ImpulseSpeedOnBoost", &ComboTrickJump::ImpulseSpeedOnBoost);
    type.field("ImpulseSpeedOnNormal", &ComboTrickJump::ImpulseSpeedOnNormal);
    type.field("IsTo3D", &ComboTrickJump::IsTo3D);
    type.field("OutOfControl", &ComboTrickJump::OutOfControl);
    type.field("startPoint", &ComboTrickJump::startPoint);
    type.field("sound", &ComboTrickJump::sound);
    type.field("success", &ComboTrickJump::success);
    type.field("fail", &ComboTrickJump::fail);
    type.operation("StateComboTrickJump", &ComboTrickJump::StateComboTrickJump);
    type.operation("StateComboTrickJumpStart", &ComboTrickJump::StateComboTrickJumpStart);
    type.operation("StateComboTrickJumpEnd", &ComboTrickJump::StateComboTrickJumpEnd);
}

void ComboTrickJump::onStart() {
    audioSource = object().tryGet<AudioSource>();
}

void ComboTrickJump::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = HandOff::liveHero(other);
    if (!hero) return;
    HandOff::playOnce(audioSource, sound);
    player = hero;
    hero->stateMachine.ChangeState(StateMachine::State(*this, "StateComboTrickJump"), object());
}

void ComboTrickJump::StateComboTrickJumpStart() {
    Player& hero = *player;
    seed.clear();
    // Each digit is a place in kButtons and so must stay below 4: "2013" asks for CtrlButton,
    // Jump, StrikeButton and Drift.
    for (int i = 0; i < 4; ++i) seed += std::to_string(randomInt(0, 4));
    EventManager::TrickPanelRainbowStart(seed);
    seedArray = seed;
    // Must hold four characters already, because readPresses writes by index and never lengthens
    // the string.
    buttonArray = "    ";
    index = -1;
    setTimeScale(kSlowTime);
    const Ref<Object> from = startPoint ? startPoint : Ref<Object>(object());
    const Vec3 along = from->rotation() * kForward;
    hero.object().setPosition(from->position());
    hero.object().setRotation(lookRotation(along, hero.object().rotation() * kUp));
    hero.rigidbody->velocity = along * (hero.isBoosting ? ImpulseSpeedOnBoost : ImpulseSpeedOnNormal);
    outOfControl = hero.stateMachine.lastStateTime() + OutOfControl;
}

void ComboTrickJump::readPresses() {
    // The bound on `index` keeps the last write at place 3. Buttons are tried in digit order, so
    // if Jump and Drift go down in one frame, Jump counts.
    for (int digit = 0; digit < std::ssize(kButtons) && index < 3; ++digit) {
        if (!controls().pressed(kButtons[digit])) continue;
        buttonArray[++index] = static_cast<char>('0' + digit);
        EventManager::ButtonPressAction(index);
        return;  // One press a frame: two buttons at once are one mistake, not two.
    }
}

void ComboTrickJump::StateComboTrickJump() {
    Player& hero = *player;
    readPresses();
    if (index >= 0) {
        // Testing the newest press is enough: a wrong one ends the trick at once, so the earlier
        // ones have matched.
        if (buttonArray[index] != seedArray[index]) {
            HandOff::playOnce(audioSource, fail);
            HandOff::giveBack(*this, "StateTransition");
        } else if (index == 3) {
            HandOff::playOnce(audioSource, success);
            hero.object().trySend("TrickJumpSuccess");
            hero.ringEnergy += kSuccessEnergy;
            // Added to the speed the hero already has, unlike the launch, which replaces it.
            hero.rigidbody->addForce(object().rotation() * kUp * kSuccessLift, ForceMode::Impulse);
            HandOff::giveBack(*this, "StateTransition");
        }
    }
    // Game time is slowed too: 0.6 s at a scale of 0.2 gives the player about 3 real seconds for
    // all four buttons.
    if (gameTime() > hero.stateMachine.lastStateTime() + kTrickTime) HandOff::giveBack(*this, "StateTransition");
}

void ComboTrickJump::StateComboTrickJumpEnd() {
    // Whatever ends the trick (the buttons, the time, a blow), the game runs at full speed again.
    setTimeScale(1);
    EventManager::TrickPanelRainbowEnd();
}

}  // namespace kelvane

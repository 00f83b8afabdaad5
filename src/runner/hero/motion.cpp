// The hero's fixed step.

#include "runner/drive.h"
#include "runner/hero/monkey_controller.h"
#include "runner/hero/surfaces.h"

namespace runner {
namespace {

constexpr float kJumpGainDecay = 0.085f;  // Units a second, each step.
constexpr float kWallJumpForce = 2500;
constexpr float kSlamForce = 4500;
constexpr float kDoubleJumpPush = 2000;
constexpr float kDanceFallSpeed = 30;
constexpr float kSlippingSpeed = 0.01f;
constexpr int kDoubleJumpClouds = 25;

}  // namespace

void MonkeyController2D::onFixedUpdate() {
    currentBaseState = animator->currentState();
    regainFooting();
    settleContacts();

    switch (state) {
        case State::running:
            keepRunSound();
            return pushForward();
        case State::jumped:
            return stepInAir();
        case State::wallhit:
            body().velocity.x = 0;
            return setRunningDust(false);
        case State::climbUp:
            return stepOutOfStop();
        case State::saZidaNaZid:
        case State::preNegoDaSeOdbije:
            return stepOnWall();
        case State::wasted:
            measureDistance = false;
            return;
        case State::completed:
            if (!dancing) return pushForward();
            proveraGround = 0;
            body().velocity = {0, grounded ? 0 : -kDanceFallSpeed};
            return;
        case State::actualClimbing:
        case State::idle:
        case State::lijana:
            return;
    }
}

void MonkeyController2D::pushForward() {
    if (!stop) driveForward(body(), moveForce, maxSpeedX);
}

void MonkeyController2D::stepInAir() {
    Vec2& velocity = body().velocity;
    // The face of a cliff takes all the hero's speed; leaning on it carries a jump over the brink.
    if (groundContacts > 0) velocity.x = maxSpeedX;
    if (jumpHolding) {
        velocity.x = maxSpeedX;
        riseWhileHeld();
    }
    if (std::exchange(swoosh, false)) stepSlam();
    if (doubleJump) jumpAgain();

    if (powerfullImpact) {
        keepGlideSound();
    } else if (jumpControlled) {
        hasJumped = mozeDaSkociOpet = true;
    }
}

void MonkeyController2D::riseWhileHeld() {
    body().velocity.y += korakce;
    if (korakce > 0) korakce -= kJumpGainDecay;
}

void MonkeyController2D::stepSlam() {
    body().velocity = {maxSpeedX, 0};
    body().addForce({maxSpeedX, -kSlamForce});
}

void MonkeyController2D::stepOutOfStop() {
    Vec2& velocity = body().velocity;
    if (doubleJump) {
        jumpAgain();
    } else if (std::exchange(jump, false)) {
        const float push = forwardPush();
        velocity = Vec2(0);
        body().addForce({push, jumpForce});
        hasJumped = true;
    } else if (jumpControlled) {
        hasJumped = mozeDaSkociOpet = true;
        if (velocity.y < maxSpeedY) body().addForce({forwardPush(), tempForce});
        if (std::abs(velocity.y) > maxSpeedY) velocity.y = maxSpeedY;
    }
    velocity.x = jumpSpeedX;
}

void MonkeyController2D::stepOnWall() {
    Vec2& velocity = body().velocity;
    if (std::exchange(jump, false)) {
        hasJumped = mozeDaSkociOpet = true;
        if (velocity.y < maxSpeedY) {
            velocity = Vec2(0);
            body().addForce({maxSpeedX, kWallJumpForce});
        }
        if (std::abs(velocity.y) > maxSpeedY) velocity.y = maxSpeedY;
    }
    velocity.x = jumpSpeedX;
    if (state == State::preNegoDaSeOdbije && velocity.y < -kSlippingSpeed) body().drag = kWallDrag;
}

void MonkeyController2D::jumpAgain() {
    dupliSkokOblaci->emit(kDoubleJumpClouds);
    jumpSpeedX = startJumpSpeedX;
    body().velocity = Vec2(0);
    body().addForce({kDoubleJumpPush, doubleJumpForce});
    doubleJump = hasJumped = false;
}

/// A hero that is passing through a platform turns solid in time for whatever it is coming down on.
void MonkeyController2D::regainFooting() {
    if (!collider().isTrigger() || body().velocity.y > 0) return;
    constexpr float kLedge = 0.25f;  // A top this far above the feet still counts as below them.
    constexpr float kReach = 2.5f;   // More than the longest step.
    for (const float offset : {-kProbeOffset, kProbeOffset}) {
        const auto hit = castDown(position() + Vec2(offset, 0), kLedge, -kReach, walkableLayers());
        if (hit && hit->point.y < position().y + kLedge) collider().setTrigger(false);
    }
}

/// A contact begins only once for a whole piece of ground or a whole wall. These are the arrivals that happen while
/// it lasts: sliding from a cliff's face to its foot or over its brink, and down a wall to the ground.
void MonkeyController2D::settleContacts() {
    const bool airborne =
        state == State::jumped || state == State::climbUp || (state == State::saZidaNaZid && !wallAhead);
    const bool rising = jump || jumpControlled || (state == State::saZidaNaZid && body().velocity.y > maxSpeedY);
    if (airborne && !rising && grounded && groundContacts > 0) meetGround();
    if ((state == State::running || state == State::jumped) && wallAhead) meetWall();
}

}  // namespace runner

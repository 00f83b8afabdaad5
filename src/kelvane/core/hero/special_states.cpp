#include "kelvane/core/game_manager.h"
#include "kelvane/core/hero/player.h"
#include "level/manager/level_manager.h"

namespace kelvane {

namespace {

constexpr float kHurtTime = 1.8f;
constexpr float kFailAfter = 5;      ///< Seconds after death before the fail screen.
constexpr float kFailAfterFall = 1;  ///< Seconds after a fall out of the course; he has been falling a second.
constexpr float kBreathTime = 1, kBreathRise = 2;
constexpr float kBoardStartSpeed = 20, kBoardTopSpeed = 50, kBoardSlowSpeed = 20, kBoardCruiseSpeed = 30;
constexpr float kBoardSpeedUp = 10, kBoardSettle = 1;  ///< A second.
constexpr float kBoardTurnRate = 60;                   ///< Degrees a second.
constexpr float kBoardJumpImpulse = 150;
constexpr float kBoardJumpTime = 0.5f;

float cameraAlong(const Object& hero, const Object& camera) {
    return static_cast<float>(
        roundToInt(glm::dot(normalized(hero.rotation() * kForward), normalized(camera.rotation() * kForward))));
}

}  // namespace

void Player::StateHurt() {
    if (gameTime() > stateMachine.lastStateTime() + kHurtTime) stateMachine.ChangeState(state("StateIdle"));
}

void Player::StateDieStart() {
    // Nothing brings the hero back: rails, rides and blows that come later are refused.
    stateMachine.Seal();
    if (fellOut_) {
        // Out of the course there is nothing to land on: he hangs where he fell until the stage starts again.
        rigidbody->velocity = Vec3(0);
        rigidbody->setKinematic(true);
    }
}

void Player::StateDie() {
    if (failedScreenAsked_ || gameTime() <= stateMachine.lastStateTime() + (fellOut_ ? kFailAfterFall : kFailAfter))
        return;
    // Each request would start another door and another advert, so ask once.
    failedScreenAsked_ = true;
    if (Ref<Manage> manager = Manage::Instance()) manager->showFailedScreen();
}

void Player::StateBubbleBreathStart() {
    if (GameManager::instance) GameManager::instance->object().trySend("UnderwaterReset");
}

void Player::StateBubbleBreath() {
    stateMachine.ChangeState(state("StateFall"), kBreathTime);
    rigidbody->velocity = kUp * kBreathRise;
}

void Player::StateRope() {
    if (rope && rope->active()) {
        object().setPosition(rope->position());
        object().setRotation(lookRotation(rope->rotation() * kForward));
    }
    if (pressed("Jump")) stateMachine.ChangeState(state("StateFall"));
}

void Player::StateRopeEnd() {
    // However the hang ends, the hero is a body again; the rope it leaves does not catch it again at once.
    rigidbody->setKinematic(false);
    collider->setEnabled(true);
    ropeLetGo_ = rope;
}

void Player::StateSnowBoardStart() {
    if (isSnowboarding) return;
    isSnowboarding = true;
    velocity = kBoardStartSpeed;
}

void Player::StateSnowBoard() {
    AlignPlayerUpToDirection(GetGroundInformation().normal);
    const Vec2 push = stick();
    if (push.y > 0.1f) {
        velocity = moveTowards(velocity, kBoardTopSpeed, kBoardSpeedUp * deltaTime());
    } else if (push.y < -0.1f) {
        velocity = moveTowards(velocity, kBoardSlowSpeed, kBoardSpeedUp * deltaTime());
    } else {
        velocity = moveTowards(velocity, kBoardCruiseSpeed, kBoardSettle * deltaTime());
    }
    const float along = cameraAlong(object(), camera());
    if (std::abs(push.x) < 0.1f) {
        const float downhill = deltaTime() * glm::dot(right(), kUp) * -kBoardTurnRate * along;
        object().setRotation(object().rotation() * angleAxis(downhill, kUp));
    }
    if (!held("CtrlButton")) {
        if (pressed("Jump")) stateMachine.ChangeState(state("StateSnowBoardJump"));
        object().setRotation(object().rotation() * angleAxis(deltaTime() * push.x * kBoardTurnRate * along, kUp));
    }
    if (IsGrounded()) {
        direction = groundForward(GetGroundInformation());
        rigidbody->velocity = direction * velocity;
    } else {
        stateMachine.ChangeState(state("StateSnowBoardFall"));
    }
}

void Player::StateSnowBoardFall() {
    AlignPlayerUpToDirection(GetGroundInformation().normal);
    if (IsGrounded()) stateMachine.ChangeState(state("StateSnowBoard"));
}

void Player::StateSnowBoardJumpStart() {
    rigidbody->addForce(up() * kBoardJumpImpulse, ForceMode::Impulse);
}

void Player::StateSnowBoardJump() {
    if (gameTime() > stateMachine.lastStateTime() + kBoardJumpTime) {
        stateMachine.ChangeState(state("StateSnowBoardFall"));
    }
}

}  // namespace kelvane

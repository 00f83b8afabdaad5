/*
 * Chooses among the hero's states on the ground and moves him in them: standing, running freely or
 * along a side-view path, sliding, squatting, crawling, drifting and pushing. Frame methods read
 * buttons, stick and ground, and ask the state machine for the next state by its registered name;
 * the methods ending in Physics add forces to the body. Running keeps the body's speed but lays it
 * along the hero's facing, so the turn has to come before the velocity is written. The measured
 * speeds and the path's knot come from Player's frame and physics steps.
 */
#include "kelvane/core/hero/extension_methods.h"
#include "kelvane/core/hero/player.h"

namespace kelvane {

namespace {

constexpr float kStandStill = 2;         ///< At or below this speed a hand-back stands or squats.
constexpr float kStartMoving = 0.0015f;  ///< Above this speed along the ground a standing hero starts to run.
constexpr float kLeastHeading = 0.01f;   ///< Of a unit motion's part across his up, to head that way.
constexpr float kLeastTilt = 0.05f;      ///< Degrees between his up and the ground's that a standing hero turns for.
// Equal to kStandStill on purpose of the hand-over: StateSquat turns any speed above kStandStill
// into a slide, so a faster crawl would end in a slide when the stick is let go.
constexpr float kCrawlSpeed = 2;
constexpr float kCrawlAfter = 0.5f;  ///< Seconds of squatting before a crawl.
constexpr float kSlideStick = 10;    ///< Push of the stick while sliding.
constexpr float kPushSpeed = 2;
constexpr float kPushTurnRate = 45;  ///< Degrees a second.
constexpr float kTopSpeedTurnRate = 45;

/// -1, 0 or 1: whether the camera looks along the hero, across it or against it.
float cameraAlong(const Object& hero, const Object& camera) {
    // The dot is the cosine of the angle between the two, so rounding gives 1 up to about 60
    // degrees apart. A camera 40 degrees off gives 0.77, so 1; one 80 degrees off gives 0.17, so
    // 0, and the stick then turns nothing in StateMove3DPhysics.
    return static_cast<float>(
        roundToInt(glm::dot(normalized(hero.rotation() * kForward), normalized(camera.rotation() * kForward))));
}

}  // namespace

// Picks the state from the body as it is now, for callers that hand the hero back without knowing
// where he is. A stomp that ends on the ground has set the velocity to zero first, so it comes out
// standing or squatting.
void Player::StateTransition() {
    if (IsGrounded()) {
        const float speed = glm::length(rigidbody->velocity);
        const bool crouching = held("CtrlButton");
        if (speed > kStandStill) {
            stateMachine.ChangeState(state(crouching ? "StateSliding" : "StateMove"));
        } else {
            stateMachine.ChangeState(state(crouching ? "StateSquat" : "StateIdle"));
        }
    } else {
        stateMachine.ChangeState(state(isSnowboarding ? "StateSnowBoardFall" : "StateFall"));
    }
}

// Clears the hero's own velocity field, not the body's: motion left on the body is still there for
// StateIdle to judge.
void Player::StateIdleStart() {
    velocity = 0;
}

// The checks do not exclude one another: whichever hold make their requests in this order, the
// loss of ground last, so moving a line changes which request comes last.
void Player::StateIdle() {
    const Vec3 normal = GetGroundInformation().normal;
    // Turned for a slant too slight to see, he would roll off the crown of a road a little further each frame, until
    // he ran off by himself.
    if (angleBetween(up(), normal) > kLeastTilt) AlignPlayerUpToDirection(normal);
    if (closestRingLineDashRing) stateMachine.ChangeState(state("StateRingLineDash"));
    if (pressed("Jump")) stateMachine.ChangeState(state("StateJump"));
    if (held("CtrlButton")) stateMachine.ChangeState(state("StateSquat"));
    if (pressed("StrikeButton")) stateMachine.ChangeState(state("StateMove"));
    // Only motion along the ground sets him off, since once moving he runs by himself: settling onto the road at the
    // start of a stage is no run.
    const Vec3 alongGround = rigidbody->velocity - normal * glm::dot(rigidbody->velocity, normal);
    // On flat ground a velocity of (0, -3, 0) leaves nothing along the ground and he stays; (0.1,
    // -3, 0) leaves 0.1 and he runs. The stick is compared with zero here, not with deadZone.
    if (glm::length(alongGround) > kStartMoving || absoluteLeftStick > 0) stateMachine.ChangeState(state("StateMove"));
    if (pressed("StrikeButton")) {
        if (!isBoosting) {
            object().send("StateBoostStart");
            isBoosting = true;
            isAttacking = true;
        }
        stateMachine.ChangeState(state("StateMove"));
    }
    if (!IsGrounded()) stateMachine.ChangeState(state("StateFall"));
}

// The one entry to running: it only picks the free or the side-view form. Both forms come back
// here when sideViewPath appears or goes, so other states need not know which applies.
void Player::StateMove() {
    stateMachine.ChangeState(state(sideViewPath ? "StateMove2D" : "StateMove3D"));
}

void Player::StateMove3D() {
    if (sideViewPath) {
        stateMachine.ChangeState(state("StateMove"));
        return;
    }
    if (pressed("Jump"))
        stateMachine.ChangeState(state(absoluteVelocity > lowToHighVelocity ? "StateHurdle" : "StateJump"));
    if (held("CtrlButton")) {
        stateMachine.ChangeState(state("StateSliding"));
        return;
    }
    // Starting needs energy left, while ending needs only a boost under way. A press that finds no
    // energy does nothing, and holding the button on does not start one later.
    if (pressed("StrikeButton") && !isBoosting && ringEnergy > 0) {
        object().send("StateBoostStart");
    } else if (released("StrikeButton") && isBoosting) {
        object().send("StateBoostEnd");
    }
    if (held("Drift")) stateMachine.ChangeState(state("StateDrift"));
}

// One step of free running. A single force is chosen, in the order brake, boost, steer, slow down;
// then he is turned to his heading and onto the ground, and last the velocity is laid along his
// facing.
void Player::StateMove3DPhysics() {
    Body3D& body = *rigidbody;
    const PhysicsMotionValues& motion = currentPhysicsMotion;
    const Vec3 stickDirection = leftStickDirection;
    const bool steering = glm::length(stickDirection) > deadZone;
    float speed = glm::length(body.velocity);
    Vec3 along = normalized(body.velocity);

    // The stick has to point within 45 degrees of straight back: with a brakeMinSpeed of 15, a
    // hero at 20 brakes for a stick 30 degrees off his reverse but not for one 60 degrees off.
    // Once begun, braking goes on here until he has nearly stopped, even if the stick is let go.
    if (!isBraking && speed > motion.brakeMinSpeed && steering && angleBetween(-along, stickDirection) < 45) {
        object().trySend("StateBrakeStart");  // Only the sound listens.
        object().send("StateBoostEnd");
        isBraking = true;
    }
    if (isBraking) {
        body.addForce(-along * motion.brakeForce, ForceMode::Acceleration);
        // True below a speed of 1. The force acts against the motion, so kept up to the end it
        // would push him back the other way.
        if (speed * speed < 1) {
            isBraking = false;
            body.sleep();
        }
    } else if (isBoosting) {
        // With the stick at rest a boost pushes him the way he faces.
        const Vec3 push = glm::dot(stickDirection, stickDirection) > 0 ? stickDirection : forward();
        if (speed < boostMotion.maxSpeed) body.addForce(push * boostMotion.accelerationForce, ForceMode::Acceleration);
    } else if (steering) {
        // At or above maxSpeed nothing is added and nothing taken away: with a maxSpeed of 44, a
        // hero who leaves a boost at 60 is not slowed by this branch while he steers.
        if (speed < motion.maxSpeed) body.addForce(stickDirection * motion.accelerationForce, ForceMode::Acceleration);
    } else {
        body.addForce(-along * motion.decelerationForce, ForceMode::Acceleration);
        // True below a speed of about 0.32.
        if (speed * speed < 0.1f) body.sleep();
    }

    const Hit3D ground = GetGroundInformation();
    if (speed > 0.1f) {
        if (speed >= motion.maxSpeed) {
            // At top speed the stick turns him directly: full stick for a sixtieth of a second
            // gives 45 / 60 = 0.75 degrees. Multiplied on the right, the turn is about his own up,
            // so it also works on a slope.
            const float degrees = deltaTime() * stick().x * kTopSpeedTurnRate * cameraAlong(object(), camera());
            object().setRotation(object().rotation() * angleAxis(degrees, kUp));
        } else {
            // He heads the way he moves; straight up or down is no heading, and he keeps his.
            if (glm::length(glm::cross(along, up())) > kLeastHeading) object().setRotation(lookRotation(along, up()));
        }
    }
    turnOntoGround(ground);
    if (IsGrounded()) {
        ExtensionMethods::StickToGround(object(), ground.point, ground.normal, 10);
    } else {
        stateMachine.ChangeState(state("StateFall"));
    }
    // Speed is kept and direction replaced: a velocity of (3, 0, 4) with a facing of (0, 0, 1)
    // becomes (0, 0, 5). This has to follow the turns above, or he would be sent along his old
    // facing.
    speed = glm::length(body.velocity);
    along = forward();
    body.velocity = along * speed;
}

void Player::StateMove2DStart() {
    velocity = glm::length(horizontalVelocity);
    // His facing on entry decides which way along the path he runs; facing exactly across it
    // counts as along. After that heroPhysicsStep changes the sign only while he is slow.
    tangentMultiplier = glm::dot(forward(), knot.tangent) >= 0 ? 1.0f : -1.0f;
}

void Player::StateMove2D() {
    // A volume that ends the side view clears the path; the hero then runs freely again.
    if (!sideViewPath) {
        stateMachine.ChangeState(state("StateMove"));
        return;
    }
    if (pressed("Jump")) {
        stateMachine.ChangeState(state("StateJump"));
        return;
    }
    CheckBoost();
    tangent = knot.tangent * tangentMultiplier;
}

void Player::StateMove2DPhysics() {
    // The path can be cleared before StateMove2D has handed him on; this step then leaves him
    // alone.
    if (!sideViewPath) return;
    Body3D& body = *rigidbody;
    const PhysicsMotionValues& motion = currentPhysicsMotion;
    // Up counts the same as right: 0.8 and 0.7 add up to 1.5 and are cut to 1, while 0.5 right and
    // 0.5 down cancel out.
    const float push = clamp(stick().x + stick().y, -1, 1);
    // Pushing against the way he runs brakes. Unlike free running, this is tested anew in each
    // step, so braking stops as soon as the push no longer opposes him or he is down to a speed of
    // 1.
    if (absoluteVelocity > 1 && ((push < 0 && tangentMultiplier == 1) || (push > 0 && tangentMultiplier == -1))) {
        if (!isBraking) {
            object().trySend("StateBrakeStart");  // Only the sound listens.
            object().send("StateBoostEnd");
            isBraking = true;
        }
    } else {
        isBraking = false;
    }
    Hit3D ground = GetGroundInformation();
    direction = groundForward(ground);

    const float speed = glm::length(body.velocity);
    const Vec3 along = normalized(body.velocity);
    if (isBraking) {
        body.addForce(-along * motion.brakeForce, ForceMode::Acceleration);
        if (speed * speed < 1) {
            isBraking = false;
            body.sleep();
        }
    } else if (isBoosting) {
        if (speed < boostMotion.maxSpeed)
            body.addForce(forward() * boostMotion.accelerationForce, ForceMode::Acceleration);
    } else if (glm::length(leftStickDirection) > deadZone) {
        // The stick only decides whether he is pushed; the direction comes from the ground under
        // him.
        if (speed < motion.maxSpeed) body.addForce(direction * motion.accelerationForce, ForceMode::Acceleration);
    } else {
        body.addForce(-along * motion.decelerationForce, ForceMode::Acceleration);
        if (speed * speed < 0.1f) body.sleep();
    }

    if (speed > 0.1f) {
        // Further than one unit from the path's point, as over a gap or beside the path, the
        // ground's normal is not used for this heading and the world's up takes its place.
        const bool onPath = glm::length(object().position() - knot.point) < 1;
        object().setRotation(lookRotation(tangent, onPath ? ground.normal : kUp));
        turnOntoGround(ground);
    }
    if (IsGrounded()) {
        ExtensionMethods::StickToGround(object(), ground.point, ground.normal, 60);
    } else {
        stateMachine.ChangeState(state("StateFall"));
    }
    body.velocity = forward() * glm::length(body.velocity);
}

void Player::StateSliding() {
    if (!held("CtrlButton")) stateMachine.ChangeState(state("StateMove"));
    if (absoluteVelocity < 0.015f) stateMachine.ChangeState(state("StateSquat"));
    if (pressed("Jump")) stateMachine.ChangeState(state("StateJump"));
    const Hit3D ground = GetGroundInformation();
    // At a near stop the velocity gives no dependable heading, so he keeps the one he has.
    if (glm::length(rigidbody->velocity) > 0.1f)
        object().setRotation(lookRotation(normalized(rigidbody->velocity), up()));
    turnOntoGround(ground);
    if (IsGrounded()) {
        ExtensionMethods::StickToGround(object(), ground.point, ground.normal, 10);
    } else {
        stateMachine.ChangeState(state("StateFall"));
    }
}

void Player::StateSlidingPhysics() {
    // The only force that this state adds: it steers the slide, and letting the stick go adds
    // nothing.
    rigidbody->addForce(leftStickDirection * kSlideStick, ForceMode::Acceleration);
}

void Player::StateSquatStart() {
    velocity = 0;
}

void Player::StateSquat() {
    if (pressed("StrikeButton")) stateMachine.ChangeState(state("StateSquatKick"));
    if (!held("CtrlButton")) stateMachine.ChangeState(state("StateIdle"));
    if (pressed("Jump")) stateMachine.ChangeState(state("StateJump"));
    if (absoluteLeftStick > 0.1f && ExtensionMethods::GetGroundState(object()) == GroundState::onGround &&
        gameTime() > stateMachine.lastStateTime() + kCrawlAfter) {
        stateMachine.ChangeState(state("StateCrawling"));
    }
    // The speed has to be read before the next line clears it; the other way round a squat could
    // never become a slide.
    if (glm::length(rigidbody->velocity) > kStandStill) stateMachine.ChangeState(state("StateSliding"));
    rigidbody->velocity = Vec3(0);
}

void Player::StateSquatKick() {
    stateMachine.ChangeState(state("StateSquat"));
}

void Player::StateCrawling() {
    FreeMovement();
    if (absoluteLeftStick > 0.1f) {
        rigidbody->velocity = forward() * kCrawlSpeed;
    } else {
        stateMachine.ChangeState(state("StateSquat"));
    }
}

void Player::StateDriftStart() {
    // Keeps the side that the stick was last pushed to, which heroFrame remembers while it is
    // centred, so a drift begun with a centred stick still has a side.
    driftStartDirection = rawDirection;
}

void Player::StateDrift() {
    if (released("StrikeButton") && isBoosting) object().send("StateBoostEnd");
    Drift();
    const float speed = glm::length(rigidbody->velocity);
    rigidbody->velocity = forward() * speed;
    if (released("Drift")) stateMachine.ChangeState(state("StateMove"));
    SearchWall();
    AlignPlayerUpToDirection(GetGroundInformation().normal);
    // The product lies in the ground's plane, so the speed follows the slope: right (1, 0, 0) and
    // normal (0, 1, 0) give (0, 0, 1). It has full length only while right is square to the
    // normal, so the up is aligned first.
    rigidbody->velocity = glm::cross(right(), GetGroundInformation().normal) * speed;
    if (speedMode == SpeedMode::High) PutOnGround();
    if (!IsGrounded()) stateMachine.ChangeState(state("StateFall"));
}

void Player::StatePushing() {
    if (pushable) {
        const Vec3 ahead = forward();
        // The block is put one facing's length ahead in x and z but keeps its own height, so a
        // hero on uneven ground does not lift or sink it.
        pushable->setPosition(
            {object().position().x + ahead.x, pushable->position().y, object().position().z + ahead.z});
        pushable->setRotation(object().rotation());
        // Turn about the block.
        const Quat turn = angleAxis(stick().x * kPushTurnRate * deltaTime(), kUp);
        const Vec3 pivot = pushable->position();
        // Position and rotation take the same turn, so he circles the block and still faces it;
        // the block takes over his new rotation at the next call.
        object().setPosition(pivot + turn * (object().position() - pivot));
        object().setRotation(turn * object().rotation());
    }
    rigidbody->velocity = forward() * absoluteLeftStick * kPushSpeed;
    if (absoluteVelocity < 0.1f) stateMachine.ChangeState(state("StateIdle"));
}

void Player::StatePushingEnd() {
    if (!pushable) return;
    // However the push ended, the block is made solid again; one without a collider is passed
    // over.
    if (const Ref<Collider3D> solid = pushable->tryGet<Collider3D>()) solid->setEnabled(true);
}

}  // namespace kelvane

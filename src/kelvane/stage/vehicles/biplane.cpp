/*
 * Lets the hero ride a plane by running a state of the hero's state machine on the plane itself.
 * Contact stores the hero in `player` and enters StateBiplane; its start seats the rider and saves
 * the camera settings, each step steers and moves the plane, and its end undoes the seating and
 * restores the camera. onUpdate runs with or without a rider and refreshes the ground and obstacle
 * results that the flight step reads.
 */
#include "kelvane/stage/vehicles/biplane.h"

#include "kelvane/core/camera/main_camera.h"
#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

constexpr float kCameraDistance = 10, kCameraEaseIn = 5;
constexpr float kStill = 0.1f;  ///< Steering below this levels the plane.
constexpr float kGroundProbe = 1, kGroundRadius = 0.2f;
constexpr float kObstacleProbe = 10, kObstacleRadius = 0.8f;
constexpr float kDiveGain = 10;

}  // namespace

void Biplane::describe(Type<Biplane>& type) {
    OriskelObject::describe(type);
    type.field("zandorAnimator", &Biplane::zandorAnimator);
    type.field("maxSpeed", &Biplane::maxSpeed);
    type.field("accelerationForce", &Biplane::accelerationForce);
    type.field("decelerationForce", &Biplane::decelerationForce);
    type.field("pitch", &Biplane::pitch);
    type.field("roll", &Biplane::roll);
    type.field("takeoffSpeed", &Biplane::takeoffSpeed);
    type.field("biplaneLiftSpeed", &Biplane::biplaneLiftSpeed);
    type.field("yaw", &Biplane::yaw);
    type.field("propelerBlur", &Biplane::propelerBlur);
    type.field("alignPoint", &Biplane::alignPoint);
    type.field("chrZandor", &Biplane::chrZandor);
    type.field("zandorPosition", &Biplane::zandorPosition);
    type.field("targetPos", &Biplane::targetPos);
    type.field("biplane", &Biplane::biplane);
    type.field("obstacleForce", &Biplane::obstacleForce);
    type.operation("StateBiplane", &Biplane::StateBiplane);
    type.operation("StateBiplaneStart", &Biplane::StateBiplaneStart);
    type.operation("StateBiplaneEnd", &Biplane::StateBiplaneEnd);
}

void Biplane::onStart() {
    animator = object().tryGet<Animator>();
    audioSource = object().tryGet<AudioSource>();
    rigidbody = object().tryGet<Body3D>();
    speed = 0;
}

void Biplane::onUpdate() {
    // At top speed this adds 0.5 to the base pitch, which takes two seconds to climb from 0 to 1.
    // The division needs a maxSpeed other than 0.
    if (audioSource) audioSource->setPitch(minAudioPitch + speed * (0.5f / maxSpeed));
    minAudioPitch = moveTowards(minAudioPitch, 1, 0.5f * deltaTime());
    if (propelerBlur) propelerBlur->color.a = minAudioPitch * 0.5f;
    const Vec3 up = object().rotation() * kUp;
    // Both probes start one unit along the plane's own up axis. The ground probe looks back along
    // that axis, so it follows the plane's tilt instead of world down.
    const Vec3 from = object().position() + up;
    hit = sphereCast({from, -up}, kGroundRadius, kGroundProbe, pickableLayers(), Triggers::Ignore);
    grounded = hit.has_value();
    hitFront = sphereCast({from, object().rotation() * kForward}, kObstacleRadius, kObstacleProbe, pickableLayers(),
                          Triggers::Ignore);
    obstacle = hitFront.has_value();
    obstacleFactor = obstacle ? 1.0f : 0.0f;
    // The check also guards the division. With a lift speed of 20 the model has its full nose-up
    // tilt at speed 20, half of it at 30 and none at 40.
    if (biplane && biplaneLiftSpeed > 0) {
        biplane->setLocalRotation(lerp(landRotation, kNoRotation, (speed - biplaneLiftSpeed) / biplaneLiftSpeed));
    }
}

void Biplane::onTriggerStay3D(Collider3D& other) {
    // Contact is tested for as long as it lasts, so without this a rider who bails out inside the
    // trigger would be seated again at once.
    if (leftBehind_.get() == &other.object()) return;
    const Ref<Player> hero = HandOff::liveHero(other);
    if (!hero || hero->stateMachine.currentStateName() == "StateBiplane") return;
    // Must be set before the state change, because the state's methods dereference it.
    player = hero;
    hero->stateMachine.ChangeState(StateMachine::State(*this, "StateBiplane"), object());
}

void Biplane::onTriggerExit3D(Collider3D& other) {
    if (leftBehind_.get() == &other.object()) leftBehind_ = {};
}

void Biplane::StateBiplaneStart() {
    Player& rider = *player;
    rider.rigidbody->velocity = Vec3(0);
    rider.rigidbody->useGravity = false;
    if (zandorPosition) {
        // Remembered for StateBiplaneEnd. The local position and rotation are zeroed after the new
        // parent is set, since they are measured from the seat.
        heroParent_ = rider.object().parent();
        rider.object().setParent(zandorPosition);
        rider.object().setLocalPosition(Vec3(0));
        rider.object().setLocalRotation(kNoRotation);
    }
    if (zandorAnimator) zandorAnimator->object().setActive(true);
    // StateBiplane places the plane by hand, so physics must not move it as well.
    if (rigidbody) rigidbody->setKinematic(true);
    biplaneStates = BiplaneStates::Flying;
    if (const Ref<MainCamera> camera = MainCamera::instance) {
        // The old values are saved before they are overwritten; StateBiplaneEnd puts them back.
        cameraDistance_ = camera->distance;
        cameraEaseIn_ = camera->easeIn;
        camera->distance = kCameraDistance;
        camera->easeIn = kCameraEaseIn;
    }
}

void Biplane::readStick() {
    const Vec2 push = player->screenStick ? player->screenStick->value() : controls().steering();
    absX = std::abs(push.x);
    absY = std::abs(push.y);
    // Up climbs, and a push to the side banks that way.
    if (absY >= kStill) pitchSpeed = -push.y * pitch;
    if (absX >= kStill) rollSpeed = -push.x * roll;
    // Divided by yaw here because the flight step multiplies by it again: with yaw 10 a full push
    // gives 3, then 30 degrees a second. The lower bound avoids a division by zero.
    yawSpeed = push.x * kYawRate / std::max(yaw, 0.01f);
}

void Biplane::StateBiplane() {
    const float dt = deltaTime();
    player->rigidbody->velocity = Vec3(0);  // The seat carries the rider.
    readStick();
    const Quat turned = object().rotation();
    const Vec3 forward = turned * kForward, right = turned * kRight, up = turned * kUp;
    // 0 when the wings are level and positive when the right wing points down; a 30 degree bank
    // gives 0.5. dotUU is 1 upright and -1 upside down.
    dotRU = glm::dot(right, -kUp);
    dotUU = glm::dot(up, kUp);
    if (zandorAnimator) {
        zandorAnimator->setFloat("DotRU", dotRU);
        zandorAnimator->setFloat("DotUU", dotUU);
    }

    // With the default engine force of 10, speed grows by 10 a second in level flight, by 20 in a
    // vertical dive and not at all in a vertical climb.
    speed += dt * glm::dot(forward, -kUp) * kDiveGain;
    speed += dt * accelerationForce;  // The engine.
    // Leaving the ground lifts the speed to this floor at once: with the defaults, 25 becomes 40
    // on the first step in the air.
    const float least = grounded ? 0 : std::max(takeoffSpeed, biplaneLiftSpeed);
    speed = clamp(speed, least, maxSpeed);

    pitchSpeed = clamp(pitchSpeed, -pitch, pitch);
    rollSpeed = clamp(rollSpeed, -roll, roll);
    // A released axis fades out instead of stopping dead: at 0.02 seconds a step it loses a tenth
    // of its rate. clamp01 keeps a step longer than 0.2 seconds from overshooting zero.
    if (absX < kStill) rollSpeed += (0 - rollSpeed) * clamp01(5 * dt);
    if (absY < kStill) pitchSpeed += (0 - pitchSpeed) * clamp01(5 * dt);

    // Below take-off speed the stick can only yaw the plane. Above it the bank adds its own yaw,
    // so with yaw 10 a dotRU of 0.5 turns the plane 5 degrees a second.
    if (speed >= takeoffSpeed) {
        turn(
            {pitchSpeed * dt - obstacleFactor * obstacleForce, dotRU * yaw * dt + yawSpeed * yaw * dt, rollSpeed * dt});
    } else {
        turn({-obstacleForce * obstacleFactor * dt, yawSpeed * dt, 0});
    }
    if (absX < kStill && absY < kStill) {
        // The shortest turn that brings the plane's up axis to world up, applied in world space; a
        // small share of it is taken each step.
        const Quat level = fromToRotation(object().rotation() * kUp, kUp) * object().rotation();
        object().setRotation(lerp(object().rotation(), level, 0.5f * dt));
    }
    if (grounded && hit) {
        // On the ground the plane also leans towards the slope's normal, at twice the rate of the
        // levelling above.
        const Quat onGround = fromToRotation(object().rotation() * kUp, hit->normal) * object().rotation();
        object().setRotation(lerp(object().rotation(), onGround, dt));
    }
    // Turned by hand each frame, the plane moves itself too: a kinematic body's own velocity would not survive that.
    const Vec3 flight = (object().rotation() * kForward) * speed;
    // StateBiplaneEnd reads this back to pass the plane's motion on to the rider.
    if (rigidbody) rigidbody->velocity = flight;
    object().setPosition(object().position() + flight * dt);

    if (controls().pressed("Jump")) HandOff::giveBack(*this, "StateFall");
}

void Biplane::StateBiplaneEnd() {
    if (zandorAnimator) zandorAnimator->object().setActive(false);
    // However the flight ends, the rider is a free body again, out of the seat, with the camera as it was.
    Player& rider = *player;
    // The parent is put back only if the rider is still in the seat, so a parent set by something
    // else is kept.
    if (zandorPosition && rider.object().parent().get() == zandorPosition.get()) rider.object().setParent(heroParent_);
    // Dropping the vertical part of the heading leaves the rider upright, facing the way the plane
    // flew.
    rider.object().setRotation(
        lookRotation(Vec3((object().rotation() * kForward).x, 0, (object().rotation() * kForward).z)));
    HandOff::freeBody(*rider.rigidbody);
    // Set after freeBody and before the plane stops being kinematic. Level flight at 50 throws the
    // rider off at 50 forward and 10 up.
    rider.rigidbody->velocity = (rigidbody ? rigidbody->velocity : Vec3(0)) + kUp * kBailOut;
    leftBehind_ = rider.object();
    if (const Ref<MainCamera> camera = MainCamera::instance) {
        camera->distance = cameraDistance_;
        camera->easeIn = cameraEaseIn_;
    }
    // Nobody flies it: it glides down under its own weight.
    if (rigidbody) rigidbody->setKinematic(false);
    biplaneStates = BiplaneStates::Idle;
}

}  // namespace kelvane

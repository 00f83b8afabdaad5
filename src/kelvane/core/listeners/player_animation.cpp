/*
 * Copies the hero's motion and state into the animator each frame, then turns the model after him
 * in the late update. Without a player or an animator the frame's work is skipped. Flags such as
 * `squat` are set by state messages and written out by the next update. The clip speed combines
 * two factors, the water's pace from the trigger events and the stride from his horizontal speed.
 */
#include "kelvane/core/listeners/player_animation.h"

#include "kelvane/core/hero/player.h"

namespace kelvane {

void PlayerAnimation::describe(Type<PlayerAnimation>& type) {
    type.field("meshHolder", &PlayerAnimation::meshHolder);
    type.field("mesh", &PlayerAnimation::mesh);
    type.field("meshDamping", &PlayerAnimation::meshDamping);
    type.field("animator", &PlayerAnimation::animator);
    type.field("maxIdleLoops", &PlayerAnimation::maxIdleLoops);
    type.field("idleActions", &PlayerAnimation::idleActions);
    type.field("hitPoint", &PlayerAnimation::hitPoint);
    type.field("strideSpeed", &PlayerAnimation::strideSpeed);
    type.field("fastestStride", &PlayerAnimation::fastestStride);
    type.operation("IdleLoop", &PlayerAnimation::IdleLoop);
    type.operation("QuickStepLeft", &PlayerAnimation::QuickStepLeft);
    type.operation("QuickStepRight", &PlayerAnimation::QuickStepRight);
    type.operation("GrindJump", &PlayerAnimation::GrindJump);
    describeMessages(type);
}

void PlayerAnimation::onCreate() {
    player = object().tryGet<Player>();
}

// The model takes his rotation at once here, so it doesn't swing round from an old pose when he
// appears.
void PlayerAnimation::onEnable() {
    if (meshHolder) meshHolder->setRotation(kNoRotation);
    if (mesh) mesh->setRotation(object().rotation());
}

void PlayerAnimation::onUpdate() {
    if (!player || !animator) return;
    Player& hero = *player;
    Animator& a = *animator;
    a.setBool("IsBoosting", hero.isBoosting);
    a.setFloat("Abs Left Stick", hero.absoluteLeftStick);
    // The crouch holds through the squat, its kick and the crawl, as well as on rails and the board.
    const std::string& state = hero.stateMachine.currentStateName();
    if (state != "StateGrind" && state != "StateSnowBoard" && state != "StateSquat" && state != "StateSquatKick" &&
        state != "StateCrawling") {
        squat = false;
    }
    const Vec3 velocity = hero.rigidbody ? hero.rigidbody->velocity : Vec3(0);
    absSpeed = length(velocity);
    horizontalSpeed = length(Vec3(velocity.x, 0, velocity.z));
    verticalSpeed = velocity.y;
    writeTurning();
    a.setBool("Underwater", hero.underwater);
    a.setFloat("Direction", direction);
    a.setBool("Grounded", hero.IsGrounded());
    a.setFloat("Vertical Speed", verticalSpeed);
    a.setBool("Brake", hero.isBraking);
    a.setFloat("Horizontal Speed", horizontalSpeed);
    a.setBool("Squat", squat);
    // Any movement makes the idle actions start again from the first.
    if (absSpeed > 0.1f) idleActionID = 0;
    a.setFloat("Abs Speed", absSpeed);
    a.setFloat("Dot VUp TForward", dot(kUp, object().rotation() * kForward));
    const Hit3D ground = hero.GetGroundInformation();
    // With no ground found the distance is written as 0, so "Grounded" is what tells standing from
    // falling.
    a.setFloat("Ground Distance", ground.collider ? ground.distance : 0);
    a.setBool("RingLineDash", ringLineDash);
    a.setBool("Homming", homming);
    a.setFloat("RawDirection", hero.driftStartDirection);
    dir = VectorExtension::Direction(object(), hitPoint);
    a.setInt("DamageDirection", static_cast<int>(dir));
    a.setFloat("LeftStickX", 0);
    writePace();
}

void PlayerAnimation::writePace() {
    // Only the "Run" clip quickens. With the default values a speed of 8.4 gives 2, a speed of 21
    // would give 5 and is held at 4, and anything below 4.2 stays at 1.
    const float stride =
        animator->currentState() == "Run" ? std::clamp(horizontalSpeed / strideSpeed, 1.0f, fastestStride) : 1.0f;
    // The factors multiply: a stride of 2 in water plays at 1.4.
    animator->speed = waterPace_ * stride;
}

void PlayerAnimation::writeTurning() {
    const Vec3 forward = object().rotation() * kForward;
    const Vec3 right = object().rotation() * kRight;
    // `lastTangent` trails behind his heading, so its sideways part shows how hard he turns. In a
    // right turn the old heading lies to his left, the dot product is negative, and the tangent
    // comes out positive.
    tangent = player->speedMode == SpeedMode::High ? -10 * dot(lastTangent, right) : 0;
    smoothTangent += (tangent - smoothTangent) * std::clamp(2 * deltaTime(), 0.0f, 1.0f);
    animator->setFloat("Tangent", tangent);
    animator->setFloat("SmoothTangent", smoothTangent);
    // This must follow the reading above, which needs the older heading. The clamp keeps a frame
    // longer than 0.1 s from overshooting.
    lastTangent += (forward - lastTangent) * std::clamp(10 * deltaTime(), 0.0f, 1.0f);
}

void PlayerAnimation::onLateUpdate() {
    if (meshHolder) meshHolder->setRotation(kNoRotation);
    if (mesh && player) {
        // The model closes a share of the remaining angle each frame: at a damping of 12 and 60
        // frames a second, a fifth.
        const float k = std::clamp(meshDamping * deltaTime(), 0.0f, 1.0f);
        mesh->setRotation(slerp(mesh->rotation(), player->meshRotation, k));
    }
}

void PlayerAnimation::IdleLoop() {
    // With the default of 3, every third idle loop may start an action. With `idleActions` at 2,
    // actions 0 and 1 play once each, then none until he moves.
    if (++idleLoops < maxIdleLoops) return;
    idleLoops = 0;
    if (idleActionID < idleActions) {
        // The ID goes in before the trigger, so the animator already holds the right action when
        // the trigger fires.
        setInt("Idle Action ID", idleActionID);
        trigger("Do Idle Action");
        ++idleActionID;
    }
}

void PlayerAnimation::onTriggerStay3D(Collider3D& other) {
    if (other.object().tag() == "AGUA") waterPace_ = 0.7f;
}

void PlayerAnimation::onTriggerExit3D(Collider3D& /*other*/) {
    // Leaving any trigger restores the full pace; if he is still in water, the next stay event
    // slows it again.
    waterPace_ = 1;
}

void PlayerAnimation::onCollisionEnter3D(const Collision3D& collision) {
    if (collision.collider.material().named("Ice")) trigger("State Skate Start");
}

}  // namespace kelvane

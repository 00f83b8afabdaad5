#include "app/showcase3d/course_runner.h"

#include "level/texts/text_effects.h"

namespace app {

using namespace platform;

namespace {

constexpr int kGuideSearchBack = 3;    ///< Segments behind the last nearest one that may be nearest now.
constexpr int kGuideSearchAhead = 12;  ///< And ahead of it: a fast hero crosses several short ones in a step.
constexpr float kCentring = 1.5f;      ///< How strongly the guide draws a hero that does not steer, a second.
constexpr float kStickDeadZone = 0.05f;
constexpr float kFootRadius = 0.45f;    ///< Of the ball cast to the ground; a little under the capsule's own.
constexpr float kFigureTurnSpeed = 12;  ///< How quickly the drawn hero turns to its new heading, a second.

}  // namespace

void CourseRunner::describe(Type<CourseRunner>& type) {
    type.field("guide", &CourseRunner::guide);
    type.field("runSpeed", &CourseRunner::runSpeed);
    type.field("boostSpeed", &CourseRunner::boostSpeed);
    type.field("acceleration", &CourseRunner::acceleration);
    type.field("braking", &CourseRunner::braking);
    type.field("steerSpeed", &CourseRunner::steerSpeed);
    type.field("jumpSpeed", &CourseRunner::jumpSpeed);
    type.field("groundReach", &CourseRunner::groundReach);
    type.field("stick", &CourseRunner::stick);
    type.field("body", &CourseRunner::body);
    type.field("figure", &CourseRunner::figure);
    type.field("animator", &CourseRunner::animator);
    type.field("gateCounter", &CourseRunner::gateCounter);
}

void CourseRunner::onStart() {
    for (const Ref<Object>& mark : guide) points_.push_back(mark->position());
    if (points_.size() < 2) throw Error("the guide needs two marks at least");
    followGuide(object().position());
}

Vec3 CourseRunner::followGuide(Vec3 position) {
    const size_t first = along_ > kGuideSearchBack ? along_ - kGuideSearchBack : 0;
    const size_t last = std::min(along_ + kGuideSearchAhead, points_.size() - 2);
    float nearest = kUnlimited;
    Vec3 offset{0};
    for (size_t i = first; i <= last; ++i) {
        const Vec3 start = points_[i], segment = points_[i + 1] - start;
        const float t = std::clamp(glm::dot(position - start, segment) / glm::dot(segment, segment), 0.0f, 1.0f);
        const Vec3 away = position - (start + segment * t);
        if (glm::dot(away, away) < nearest) {
            nearest = glm::dot(away, away);
            offset = away;
            along_ = i;
        }
    }
    direction_ = normalized(points_[along_ + 1] - points_[along_]);
    return offset;
}

void CourseRunner::senseGround() {
    // Downwards is away from the last ground met, so that the inside of a loop counts as ground.
    const Vec3 down = grounded_ ? -groundNormal_ : -kUp;
    const auto hit =
        sphereCast(Ray{object().position(), down}, kFootRadius, groundReach, pickableLayers(), Triggers::Ignore);
    grounded_ = hit.has_value();
    groundNormal_ = grounded_ ? hit->normal : kUp;
}

void CourseRunner::onFixedUpdate() {
    senseGround();
    const Vec3 offset = followGuide(object().position());
    const Vec2 push = stick->value();
    const float throttle = std::max(push.y, 0.0f);
    const float wanted = controls().held("StrikeButton") ? boostSpeed : throttle * runSpeed;
    speed_ = moveTowards(speed_, wanted, (wanted > speed_ ? acceleration : braking) * deltaTime());

    if (!grounded_) return;  // In the air, gravity has it.
    const Vec3 ahead = normalized(projectOnPlane(direction_, groundNormal_));
    const Vec3 right = glm::cross(groundNormal_, ahead);
    if (controls().pressed("Jump")) {
        body->velocity += groundNormal_ * jumpSpeed;
        grounded_ = false;
        return;
    }
    if (speed_ <= 0 && std::abs(push.x) < kStickDeadZone) return;  // Standing: friction holds it, on a slope too.
    const float steer = std::abs(push.x) < kStickDeadZone ? -glm::dot(offset, right) * kCentring : push.x * steerSpeed;
    body->velocity = ahead * speed_ + right * steer;
}

void CourseRunner::onUpdate() {
    const Vec3 velocity = body->velocity;
    const Vec3 up = grounded_ ? groundNormal_ : kUp;
    const Vec3 heading = glm::length(projectOnPlane(velocity, up)) > 1 ? projectOnPlane(velocity, up) : direction_;
    const Quat facing = lookRotation(heading, up);
    figure->setRotation(slerp(figure->rotation(), facing, std::min(1.0f, kFigureTurnSpeed * deltaTime())));
    // The strides keep to the ground up to a sprint's speed; beyond it they quicken, up to a limit the eye can follow.
    constexpr float kSprint = 4.2f, kFastestStride = 4;
    animator->setFloat("Speed", glm::length(velocity));
    animator->speed = std::clamp(glm::length(velocity) / kSprint, 1.0f, kFastestStride);
    animator->setBool("Grounded", grounded_);
}

void CourseRunner::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() != "Gate") return;
    level::setText(*gateCounter, ++gates_);
}

void ChaseCamera::describe(Type<ChaseCamera>& type) {
    type.order(TypeInfo::kCameraOrder);
    type.field("hero", &ChaseCamera::hero);
    type.field("distance", &ChaseCamera::distance);
    type.field("height", &ChaseCamera::height);
    type.field("lookAhead", &ChaseCamera::lookAhead);
    type.field("turnTime", &ChaseCamera::turnTime);
    type.field("sideDistance", &ChaseCamera::sideDistance);
}

void ChaseCamera::onStart() {
    heading_ = hero->courseDirection();
    onLateUpdate();
}

void ChaseCamera::onLateUpdate() {
    // Only a course that runs mostly level, and not back the way it came, turns the view: in a loop it keeps the
    // heading that it came in with, over the top too, and the view swings out to the loop's side.
    constexpr float kLevelEnough = 0.7f;
    constexpr float kSwingTime = 0.25f;
    constexpr float kClearance = 0.4f;  ///< Between the camera and a wall that would hide the hero.
    constexpr float kNearest = 5;       ///< A wall nearer the hero than this may hide it: better than a close-up.
    const Vec3 level{hero->courseDirection().x, 0, hero->courseDirection().z};
    const bool steep = glm::length(level) <= kLevelEnough;
    if (!steep && glm::dot(level, heading_) > 0) {
        heading_ =
            normalized(smoothDamp(heading_, normalized(level), headingSpeed_, turnTime, kUnlimited, deltaTime()));
    }
    side_ = smoothDamp(side_, steep ? 1.0f : 0.0f, sideSpeed_, kSwingTime, kUnlimited, deltaTime());

    const Vec3 target = hero->object().position();
    const Vec3 right = glm::cross(kUp, heading_);
    const Vec3 behind = -heading_ * distance + kUp * height;
    const Vec3 beside = right * sideDistance + kUp * height * 0.5f - heading_ * height;
    Vec3 eye = target + behind + (beside - behind) * side_;
    const auto wall = linecast(target, eye, pickableLayers(), Triggers::Ignore);
    if (wall && glm::distance(wall->point, target) > kNearest) {
        eye = wall->point + normalized(target - eye) * kClearance;
    }
    object().setPosition(eye);
    object().setRotation(lookRotation(target + heading_ * lookAhead * (1 - side_) - eye));
}

}  // namespace app

/*
 * Keeps the nearest on-screen target for two kinds of attack. Each fixed step takes the tagged
 * objects anew, then filters and measures them against the hero's position and the camera's view.
 * The chosen targets are static, so other code reads them without a finder at hand, and each step
 * overwrites them, with an empty reference when nothing qualifies. The homing finder also counts
 * the rest between attacks and moves its icon onto the target.
 */
#include "physics_hero/targets/target_finder.h"

#include "physics_hero/actions/action_manager.h"

namespace roller {

void TargetFinder::describe(Type<TargetFinder>& type) {
    // The finders step before the actions, so that a flight never steers towards last step's target.
    type.order(-2);
    type.field("TargetSearchDistance", &TargetFinder::TargetSearchDistance);
    type.field("Icon", &TargetFinder::Icon);
    type.field("IconScale", &TargetFinder::IconScale);
    type.field("MainCamera", &TargetFinder::MainCamera);
}

void TargetFinder::onCreate() {
    Actions = object().get<ActionManager>();
}

std::vector<Ref<Object>> TargetFinder::tagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    for (Object* each : findAllTagged(tag)) found.emplace_back(*each);
    return found;
}

// The limit shrinks to each accepted candidate's squared distance, so one pass leaves the nearest.
// With a limit of 10, which reaches about 3.16 units, a candidate 2 units away passes with 4, and
// one 3 units away then fails, as 9 is not below 4. MainCamera must hold a Camera even when the
// list is empty.
Ref<Object> TargetFinder::GetClosestTarget(const std::vector<Ref<Object>>& candidates, float maxDistance) {
    HasTarget = false;
    Ref<Object> best;
    float limit = maxDistance;
    const Camera& camera = MainCamera->get<Camera>();
    const Vec3 hero = object().position();
    for (const Ref<Object>& candidate : candidates) {
        if (!candidate) continue;
        const Vec3 offset = candidate->position() - hero;
        const float squared = glm::dot(offset, offset);
        const Vec3 view = camera.worldToViewport(candidate->position());
        if (squared < limit && view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1 && view.z > 0) {
            HasTarget = true;
            best = candidate;
            limit = squared;
        }
    }
    return best;
}

void HomingAttackControl::describe(Type<HomingAttackControl>& type) {
    TargetFinder::describe(type);
    type.field("IconDistanceScaling", &HomingAttackControl::IconDistanceScaling);
    type.operation("UpdateHomingTargets", &HomingAttackControl::UpdateHomingTargets);
}

void HomingAttackControl::onStart() {
    UpdateHomingTargets();
    TgtDebug = Targets;
    // Without a parent the icon stays where a step puts it, and its local scale is its full scale.
    if (Icon) Icon->setParent({});
}

void HomingAttackControl::onLateUpdate() {
    if (firstime) return;
    firstime = true;
    // Runs once, to catch objects that were tagged after this finder started.
    UpdateHomingTargets();
}

void HomingAttackControl::onFixedUpdate() {
    UpdateHomingTargets();
    // The count rises before the test and returns to 0 in each step of an attack. Once the attack
    // ends it reads 1, 2 and 3 while homing stays unavailable, and the fourth step makes it
    // available.
    ++HomingCount;
    if (Actions->Action == kHoming) {
        HomingAvailable = false;
        HomingCount = 0;
    } else if (HomingCount > kHomingRest) {
        HomingAvailable = true;
    }
    TargetObject = GetClosestTarget(Targets, TargetSearchDistance);
    if (!Icon) return;
    if (TargetObject) {
        Icon->setPosition(TargetObject->position());
        const float distance = glm::distance(object().position(), MainCamera->position());
        Icon->setLocalScale(Vec3(IconScale + distance * IconDistanceScaling));
    } else {
        Icon->setLocalScale(Vec3(0));
    }
}

void HomingAttackControl::onDisable() {
    if (Icon) Icon->setLocalScale(Vec3(0));
}

void LineDashControl::describe(Type<LineDashControl>& type) {
    TargetFinder::describe(type);
    type.operation("UpdateHomingTargets", &LineDashControl::UpdateHomingTargets);
}

void LineDashControl::onStart() {
    UpdateHomingTargets();
    TgtDebug = Targets;
    if (Icon) Icon->setParent({});
}

void LineDashControl::onLateUpdate() {
    if (firstime) return;
    firstime = true;
    UpdateHomingTargets();
}

void LineDashControl::onFixedUpdate() {
    UpdateHomingTargets();
    TargetObject = GetClosestTarget(Targets, TargetSearchDistance);
}

}  // namespace roller

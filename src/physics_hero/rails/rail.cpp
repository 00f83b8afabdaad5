/*
 * Keeps a rail's waypoints and carries a hero along them. A touch mounts the hero at the nearest
 * waypoint and switches it to the rail action; each fixed step then advances `transition` through
 * segment `currentSeg` and sets the position directly, until an end is reached or a jump takes
 * over. The rail action reads that state to animate and turn the model, and does nothing while
 * `rail` is null.
 */
#include "physics_hero/rails/rail.h"

#include "physics_hero/actions/hero_model.h"
#include "physics_hero/actions/jump.h"
#include "physics_hero/motor/player_motor.h"

namespace roller {

void Rail::describe(Type<Rail>& type) {
    type.field("WaypointsHolder", &Rail::WaypointsHolder);
    type.field("RailPath", &Rail::RailPath);
}

void Rail::onStart() {
    if (WaypointsHolder) {
        for (const Object* waypoint : WaypointsHolder->children()) RailPath.push_back(waypoint->position());
    }
    // Riding reads `RailArray`, so a waypoint added to `RailPath` after the start does not reach
    // it.
    RailArray = RailPath;
}

Vec3 Rail::LinearPosition(int seg, float t) const {
    return lerp(RailArray.at(seg), RailArray.at(seg + 1), t);
}

Vec3 Rail::LinearRotation(int seg, float t) const {
    // Nothing fills the rotations yet; without them there is none to give.
    if (seg < 0 || seg + 1 >= static_cast<int>(RailRotationArray.size())) return Vec3(0);
    return lerp(RailRotationArray.at(seg), RailRotationArray.at(seg + 1), t);
}

void Rail_Interaction::describe(Type<Rail_Interaction>& /*type*/) {}

void Rail_Interaction::onCreate() {
    Player = object().get<PlayerMotor>();
    Actions = object().get<ActionManager>();
}

int Rail_Interaction::GetClosestPos(const std::vector<Vec3>& positions, Vec3 point) {
    int best = 0;
    float nearest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < static_cast<int>(positions.size()); ++i) {
        const float distance = glm::distance(positions[i], point);
        if (distance < nearest) {
            nearest = distance;
            best = i;
        }
    }
    return best;
}

void Rail_Interaction::mount(Object& touched) {
    if (touched.tag() != Rail::kTag || !touched.parent()) return;
    const Ref<Rail> touchedRail = touched.parent()->tryGet<Rail>();
    // Refuses a hero already riding, or one within 20 steps of its last mount or jump-off, so that
    // a jump does not catch the same rail again at once.
    if (!touchedRail || railActiveCount <= kMountRest || rail) return;
    rail = touchedRail;
    currentSeg = GetClosestPos(rail->RailArray, object().position());
    Actions->ChangeAction(kRail);
    railActiveCount = 0;
}

void Rail_Interaction::release() {
    rail = nullptr;
    if (Actions->Action == kRail) Actions->ChangeAction(kRegular);
}

void Rail_Interaction::OnRail(float speed) {
    const int last = static_cast<int>(rail->RailArray.size()) - 1;
    // The first and last waypoints are exits: with five waypoints, segments 1 to 3 carry the hero,
    // while 0 and 4 let it go, even right after mounting there.
    if (currentSeg <= 0 || currentSeg >= last) {
        release();
        return;
    }
    // Progress is a share of the segment, whatever its length: at a speed of 30 each step adds
    // 0.3, so from 0 the fourth step passes 1 and starts the next segment at 0.
    transition += speed;
    if (transition > 1) {
        transition = 0;
        ++currentSeg;
    } else if (transition < 0) {
        transition = 1;
        --currentSeg;
    }
    // Past the last segment the hero stands on the last waypoint, and is let go in the next step.
    object().setPosition(currentSeg >= last ? rail->RailArray[last] : rail->LinearPosition(currentSeg, transition));
}

void Rail_Interaction::onFixedUpdate() {
    ++railActiveCount;
    if (!rail) return;
    OnRail(Player->SpeedMagnitude / 100);
    Player->p_rigidbody->velocity.y = 0;
    if (Actions->Action == kJump) rail = nullptr;
}

void Rail_Interaction::onUpdate() {
    if (!rail || !jumpHeld() || railActiveCount <= kJumpOffRest) return;
    if (auto* jump = Actions->actionAs<Action01_Jump>(kJump)) {
        // The rail itself is dropped by the next fixed step, once that finds the jump action.
        jump->InitialEvents();
        Actions->ChangeAction(kJump);
    }
    railActiveCount = 0;
}

void Action05_Rail::describe(Type<Action05_Rail>& type) {
    type.field("CharacterAnimator", &Action05_Rail::CharacterAnimator);
    type.field("PlayerSkinTransform", &Action05_Rail::PlayerSkinTransform);
    type.field("skinRotationSpeed", &Action05_Rail::skinRotationSpeed);
}

void Action05_Rail::onUpdate() {
    const Rail_Interaction& riding = object().get<Rail_Interaction>();
    if (!riding.rail) return;
    const std::vector<Vec3>& waypoints = riding.rail->RailArray;
    const HeroModel hero{CharacterAnimator, {}, {}, PlayerSkinTransform};
    hero.setInt("Action", 5);
    // Clamped because `currentSeg` can already be the last index in the step before the release.
    const int ahead = std::min(riding.currentSeg + 1, static_cast<int>(waypoints.size()) - 1);
    CharRot = lookRotation(waypoints[ahead] - object().position());
    hero.turnTowards(CharRot, deltaTime() * skinRotationSpeed);
}

}  // namespace roller

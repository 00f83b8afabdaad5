/*
 * Ends the stage in two steps joined by the `get` flag. The trigger handler puts the hero into the
 * ring's own empty state, stops its body and sets `get`. From then on updates shrink the ring and,
 * once it is tiny, run the fade and load the menu. The fade and the load need a game manager; the
 * shrinking and the spin do not.
 */
#include "kelvane/stage/gates/goal_ring.h"

#include "kelvane/core/game_manager.h"
#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

constexpr float kShrinkRate = 3;  ///< Of the remaining scale, a second.
constexpr float kGone = 0.01f;    ///< Of the scale's length: the fade begins.
constexpr float kSpin = -90;      ///< Degrees a second.

}  // namespace

void GoalRing::describe(Type<GoalRing>& type) {
    OriskelObject::describe(type);
    type.field("IsMessageOn", &GoalRing::IsMessageOn);
    type.field("Radius", &GoalRing::Radius);
    type.field("ResultPosition", &GoalRing::ResultPosition);
    type.field("SENumber", &GoalRing::SENumber);
    type.field("AddRange", &GoalRing::AddRange);
    type.field("BossKeyType", &GoalRing::BossKeyType);
    type.field("IsMessageON", &GoalRing::IsMessageON);
    type.field("goalRingMesh", &GoalRing::goalRingMesh);
    type.field("sound", &GoalRing::sound);
    type.operation("StateStart", &GoalRing::StateStart);
    type.operation("State", &GoalRing::State);
    type.operation("StateEnd", &GoalRing::StateEnd);
}

void GoalRing::onStart() {
    audioSource = object().tryGet<AudioSource>();
}

void GoalRing::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() != "Player") return;
    const Ref<Player> hero = other.object().tryGet<Player>();
    if (!hero) return;
    player = hero;
    if (audioSource) audioSource->stop();
    HandOff::playOnce(audioSource, sound);
    get = true;
    hero->stateMachine.ChangeState(StateMachine::State(*this, "State"), object());
    hero->rigidbody->velocity = Vec3(0);
    if (GameManager::instance) {
        GameManager::instance->firstTimeLoad = true;
        GameManager::instance->lastCheckpoint = -1;
    }
}

void GoalRing::onUpdate() {
    if (get) {
        const Vec3 scale = object().localScale();
        // Takes a share of what is left, so the shrinking slows down: at 60 frames a second, 3 /
        // 60 = 5% goes each frame. The clamp keeps a frame longer than a third of a second from
        // turning the scale negative.
        object().setLocalScale(scale - scale * clamp01(kShrinkRate * deltaTime()));
        // The order of the tests matters: the fade is not asked for until the ring is tiny, then
        // again each frame until it returns true.
        if (glm::length(object().localScale()) < kGone && GameManager::instance &&
            GameManager::instance->ScreenFadeOut()) {
            GameManager::instance->LoadSceneWithLoading(std::string(kMenuScene));
        }
    }
    if (goalRingMesh)
        goalRingMesh->setLocalRotation(goalRingMesh->localRotation() * angleAxis(kSpin * deltaTime(), kUp));
}

}  // namespace kelvane

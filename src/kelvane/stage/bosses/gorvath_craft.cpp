/*
 * Runs a boss from its waking to its wreck. BossTrigger calls setActive(true), and from then on
 * onUpdate() chases the hero, by force for the forward push but by setting height and rotation
 * directly. Hits arrive through Damage(), which counts health down and at last calls destroy();
 * that ends the chase and hands the body to gravity.
 */
#include "kelvane/stage/bosses/gorvath_craft.h"

#include "kelvane/stage/effects_small/blink_materials.h"

namespace kelvane {

void GorvathCraft::describe(Type<GorvathCraft>& type) {
    type.field("velocity", &GorvathCraft::velocity);
    type.field("angularVelocity", &GorvathCraft::angularVelocity);
    type.field("bezierPath", &GorvathCraft::bezierPath);
    type.field("blinkMaterials", &GorvathCraft::blinkMaterials);
    type.field("hitSound", &GorvathCraft::hitSound);
    type.field("hitPlayerVoices", &GorvathCraft::hitPlayerVoices);
    type.field("hitVoices", &GorvathCraft::hitVoices);
    type.field("Active", &GorvathCraft::Active);
    type.field("health", &GorvathCraft::health);
    type.field("explosion", &GorvathCraft::explosion);
    type.field("stage", &GorvathCraft::stage);
    type.field("animator", &GorvathCraft::animator);
    type.operation("Damage", &GorvathCraft::Damage);
    type.operation("OnBecomeActive", &GorvathCraft::OnBecomeActive);
}

void GorvathCraft::setActive(bool value) {
    // Setting the same value again sends no message, so the attack animation is not triggered
    // twice.
    if (value == Active) return;
    // Sent before the flag changes: a handler that reads active() still sees the old value.
    object().trySend(Active ? "OnBecomeInactive" : "OnBecomeActive");
    Active = value;
}

void GorvathCraft::OnBecomeActive() {
    if (animator) animator->setTrigger("Attack Start");
}

void GorvathCraft::onStart() {
    // Without a tagged hero, player stays as it was; while it is null, onUpdate() does nothing.
    if (const Ref<Object> hero = tryFindTagged("Player")) player = hero->tryGet<Player>();
    rigidbody = object().get<Body3D>();
    audioSource = object().tryGet<AudioSource>();
}

void GorvathCraft::onUpdate() {
    if (!Active || !player) return;
    const Vec3 at = object().position();
    const Vec3 hero = player->object().position();
    // The ray follows the craft's own down direction, so it slants when the craft tilts. Where it
    // hits nothing, the ground counts as height 0.
    const std::optional<Hit3D> ground = raycast({at, normalized(-(object().rotation() * kUp))});
    const float groundHeight = ground ? ground->point.y : 0;
    if (glm::length(hero - at) > kCloseEnough) {
        rigidbody->addForce(object().rotation() * kForward * velocity, ForceMode::Acceleration);
    }
    // Closes a share of the gap to the hover height equal to the frame time, capped at 1 so that a
    // long frame cannot overshoot. At height 17 over ground 0, a frame of 0.1 s gives 17 + (7 -
    // 17) * 0.1 = 16. The result is then held between 3 and 100.
    const float height = clamp(at.y + (groundHeight + kHoverHeight - at.y) * clamp01(deltaTime()), kLowest, kHighest);
    object().setPosition({at.x, height, at.z});
    const Vec3 aim = normalized(Vec3(hero.x - at.x, at.y - height, hero.z - at.z));
    object().setRotation(lerp(object().rotation(), lookRotation(aim), angularVelocity * deltaTime()));
}

// Slides off to its own left while it touches anything but the hero, with the same acceleration as
// the chase.
void GorvathCraft::onCollisionStay3D(const Collision3D& collision) {
    if (collision.object().tag() == "Player") return;
    rigidbody->addForce(-(object().rotation() * kRight) * velocity, ForceMode::Acceleration);
}

void GorvathCraft::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() != "Player") return;
    say(hitPlayerVoices);
    if (animator) animator->setTrigger("Hit");
}

void GorvathCraft::say(const std::vector<SoundName>& voices) {
    // An empty list has to stop here, as there would be no element to pick.
    if (!audioSource || voices.empty()) return;
    // Every clip of the list may be picked.
    const SoundName& voice = voices[static_cast<size_t>(randomInt(0, static_cast<int>(voices.size())))];
    if (!voice.name.empty()) audioSource->playOneShot(voice.name);
}

void GorvathCraft::Damage() {
    if (destroyed_) return;
    // Tested before the count goes down, so the hit that brings health to 0 still flashes and
    // cries. With health 1, the first hit leaves 0 and the second destroys.
    if (health <= 0) {
        destroy();
        return;
    }
    if (blinkMaterials) blinkMaterials->Blink();
    if (audioSource && !hitSound.name.empty()) audioSource->playOneShot(hitSound.name);
    say(hitVoices);
    --health;
    if (animator) animator->setTrigger("Damage");
}

void GorvathCraft::destroy() {
    // Once only: later hits on the wreck would burst it and end the battle again, each time.
    destroyed_ = true;
    // With Active false, onUpdate() returns early and no longer sets the height, which would
    // otherwise hold the wreck up against gravity.
    setActive(false);
    if (explosion) copyObject(*explosion, object().position(), object().rotation());
    if (player) player->UpdateTargets();
    if (stage) stage->send("BossDied");
    object().trySend("OnBossDestroy");
    if (animator) animator->setBool("Died", true);
    // The wreck falls, upright.
    rigidbody->freezeRotation = {true, true, true};
    rigidbody->useGravity = true;
}

void BossTrigger::describe(Type<BossTrigger>& type) {
    type.field("stage", &BossTrigger::stage);
    type.field("gorvathCraft", &BossTrigger::gorvathCraft);
}

void BossTrigger::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() != "Player") return;
    if (gorvathCraft) gorvathCraft->setActive(true);
    if (stage) stage->trySend("StartBossBattle");
    // The trigger switches itself off, so that the hero coming back through it does not start the
    // battle music over.
    object().setActive(false);
}

}  // namespace kelvane

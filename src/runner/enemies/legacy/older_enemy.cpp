/*
 * Runs an enemy that waits for the view, performs one action and can return to its place after
 * death. onUpdate starts the action; a run is then driven by force in onFixedUpdate, while jumps
 * and flight are carried by parentAnim. A touch goes to Interakcija, where the shield decides who
 * dies, and killBaboonStuff is the entry for a kill from outside. Both of the enemy's deaths go
 * through die and then destroyBabun, which pays the coins and puts it back.
 */
#include "runner/enemies/legacy/older_enemy.h"

#include "level/manager/level_manager.h"
#include "level/sound/sound_bank.h"
#include "runner/props/reward_label.h"

namespace runner {
namespace {

constexpr float kRunForce = 3500;
constexpr float kLeapInsideView = 7.5f;  // Units from the right edge.
constexpr int kKillCoins = 3;

}  // namespace

void BabunDogadjaji::describe(Type<BabunDogadjaji>& type) {
    Ape::describe(type);
    type.field("parentAnim", &BabunDogadjaji::parentAnim);
    type.operation("killBaboonStuff", &BabunDogadjaji::killBaboonStuff);
}

void BabunDogadjaji::onCreate() {
    player = findTagged("Monkey").get<MonkeyController2D>();
    holder = parentAnim->object().parent();
    reqHeight = child("BabunHeight");
    anim = get<Animator>();
    anim->setEnabled(false);
}

void BabunDogadjaji::onStart() {
    stand();
    baboonLocPos = object().localPosition();
}

void BabunDogadjaji::onUpdate() {
    // The animator has been off since onCreate. Clearing proveraJednom here keeps the action from
    // being started again on each frame in view.
    if (proveraJednom && (animateInstantly || isInside(distance))) {
        proveraJednom = false;
        fireEvent = true;
        anim->setEnabled(true);
    }
    if (std::exchange(fireEvent, false)) startAction();
    if (runAndJump && runinjo && !skocioOdmah && isInside(-kLeapInsideView)) {
        // `skocioOdmah` limits the runner to one leap; `jumpNow` marks the next ground contact as
        // its landing.
        jumpNow = skocioOdmah = true;
        anim->play("Jump");
        anim->setBool("Land", false);
        parentAnim->play("BaboonJumpOnce");
    }
}

void BabunDogadjaji::startAction() {
    if (patrol) {
        anim->play("Walking_left");
    } else if (run || runAndJump) {
        anim->play("Running");
        // The body must not be kinematic here, or the force in onFixedUpdate would not move it.
        // Jumps and flight do the opposite, since the parent's animation moves them.
        get<Body2D>().setKinematic(false);
        runinjo = true;
    } else if (jump || fly) {
        get<Body2D>().setKinematic(true);
        if (!jump) bureRaketa->setActive(true);
        anim->play(jump ? "Jump" : "Fly");
        anim->setBool("Land", false);
        parentAnim->play(jump ? "BaboonJump" : "BaboonFly");
    }
}

void BabunDogadjaji::onFixedUpdate() {
    if (!runinjo || !(run || runAndJump)) return;
    auto& body = get<Body2D>();
    // One step of the force alone is worth several times the top speed, so it gives only what is missing.
    const float missing = maxSpeedX + body.velocity.x;
    body.addForce({-std::min(kRunForce, missing * body.mass / deltaTime()), 0});
}

void BabunDogadjaji::onTriggerEnter(Collider2D& other) {
    if (isHeroInPlay(other)) Interakcija();
}

void BabunDogadjaji::onCollisionEnter(const Collision2D& collision) {
    if (isHeroInPlay(collision.collider)) {
        logDebug("OVDEJUSO");
        Interakcija();
    } else if (collision.object().tag() == "Footer" && std::exchange(jumpNow, false)) {
        anim->setBool("Land", true);
        anim->play("Running");
        // Leaves the animated parent, so that the jump's clip no longer carries the enemy while it
        // runs on.
        object().setParent(holder);
    }
}

void BabunDogadjaji::Interakcija() {
    if (!player->activeShield) {
        logDebug("nema stitulj");
        // Without a shield the enemy survives the touch, and a hero already killed is not struck
        // twice.
        if (!player->killed) strikeHero();
        return;
    }
    logDebug("Stitulj");
    die();
    player->loseShield();
    heroRuns() ? pushHero(0) : throwHeroUp();
    startRoutine(destroyBabun());
}

void BabunDogadjaji::strikeHero() {
    maxSpeedX = 0;
    run = false;
    get<Body2D>().setKinematic(true);
    if (landed()) anim->play(strike_state);
    killHero();
}

void BabunDogadjaji::killBaboonStuff() {
    die();
    throwHeroUp();
    startRoutine(destroyBabun());
}

void BabunDogadjaji::die() {
    runinjo = jumpNow = false;
    get<Body2D>().setKinematic(true);
    playSound(PlaySounds::Play_SmashBaboon);
    anim->play(landed() ? death_state : deathJump_state);
    oblak->play();
    setColliders(false);
}

void BabunDogadjaji::throwHeroUp() const {
    pushHero(kBounceForce);
    endHeroGlide();
    player->animator->play(MonkeyController2D::jump_State);
}

void BabunDogadjaji::setColliders(bool on) const {
    // Covers the head zone as well as the body, so a dead enemy can be hit on neither.
    for (const Object* part : {&object(), reqHeight.get()}) {
        part->forEach<BoxCollider2D>([on](Collider2D& collider) { collider.setEnabled(on); });
    }
}

Routine BabunDogadjaji::destroyBabun() {
    Object& label = holder->child("+3CoinsHolder");
    // Only x follows the enemy; the label keeps its own height.
    label.setX(object().position().x);
    showReward(label, kKillCoins);
    Manage::coinsCollected += kKillCoins;
    setText(*Manage::Instance()->coinsCollectedText, Manage::coinsCollected);

    co_await seconds(kRewardTime);
    // When respawning is barred at this moment, the routine ends for good: the enemy keeps its
    // death pose and its colliders stay off.
    if (!MonkeyController2D::canRespawnThings) co_return;
    anim->play(idle_state);
    setColliders(true);
    object().setLocalPosition(baboonLocPos);
}

}  // namespace runner

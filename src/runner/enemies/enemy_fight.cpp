/*
 * Decides who dies when the hero and an enemy meet, and plays out the enemy's death. A touch of
 * the body goes to Interakcija, which picks the loser from the hero's state; a blow on the head
 * comes in through killBaboonStuff, called by the KillTheBaboon on reqHeight. Both deaths pass
 * through fall, which sets `dead` and so shuts out a second one, and then run destroyBabun for the
 * reward.
 */
#include "level/manager/level_manager.h"
#include "level/sound/sound_bank.h"
#include "runner/enemies/enemy.h"
#include "runner/enemies/enemy_parts.h"
#include "runner/props/reward_label.h"

namespace runner {
namespace {

constexpr float kSlamThroughForce = -2500;  // A slam goes on down through the head that it hits.
constexpr float kTumbleTime = 1;            // Seconds from a death in the air to the last cloud of dust.
constexpr float kHarmlessTime = 0.35f;      // Seconds after killing the hero in the air.

}  // namespace

void BabunDogadjaji_new::onTriggerEnter(Collider2D& other) {
    if (isHeroInPlay(other)) {
        Interakcija();
    } else if (other.object().name() == "Impact") {
        // Must be set before the call: DestoyEnemy leads straight to killBaboonStuff, which reads
        // and clears it to leave out the hero's bounce.
        impact = true;
        reqHeight->get<KillTheBaboon>().DestoyEnemy();
    }
}

void BabunDogadjaji_new::onCollisionEnter(const Collision2D& collision) {
    if (isHeroInPlay(collision.collider)) {
        // `jumpNow` is taken by the first ground contact after a leap, so later contacts don't
        // restart the running clip.
        Interakcija();
    } else if (collision.collider.object().tag() == "Footer" && std::exchange(jumpNow, false)) {
        anim->setBool("Land", true);
        anim->play("Running");
    }
}

void BabunDogadjaji_new::Interakcija() {
    if (dead) return;
    patrolinjo = flyinjo = false;
    if (player->activeShield || player->invincible || player->powerfullImpact) {
        dieByTouch();
    } else if (!player->killed) {
        strikeHero();
    }
}

void BabunDogadjaji_new::dieByTouch() {
    reqHeight->get<KillTheBaboon>().turnOffColliders();
    fall(landed());
    // Only an unshielded hero in the air who isn't sliding bounces off; otherwise the push is 0.
    const bool bounces = !player->activeShield && !player->isSliding && !heroRuns();
    pushHero(bounces ? kBounceForce : 0);
    if (player->activeShield) {
        player->loseShield();
        if (!heroRuns()) {
            endHeroGlide();
            player->animator->play(MonkeyController2D::jump_State);
        }
    }
    startRoutine(destroyBabun());
}

void BabunDogadjaji_new::strikeHero() {
    // reward() and destroyBabun() also read `run`, so `runTurnedOff` keeps the fact that it was
    // set.
    if (std::exchange(run, false)) runTurnedOff = true;
    reqHeight->get<KillTheBaboon>().turnOffColliders();
    setColliders(false);
    if (landed()) {
        anim->play(strike_state);
        parentRigidbody2D->setKinematic(true);
        maxSpeedX = 0;
    } else {
        // In the air the colliders come back after 0.35 seconds; on the ground they stay off. A
        // death in between cancels this call in fall.
        callLater(kHarmlessTime, &BabunDogadjaji_new::UkljuciCollidereOpet);
    }
    killHero();
    kontrolaZaBrzinuY = true;
}

void BabunDogadjaji_new::killBaboonStuff() {
    if (dead) return;
    if (player->powerfullImpact) player->cancelPowerfullImpact();
    // A runAndJump enemy takes the death in the air even when it stands on the ground, so it is
    // also put out after kTumbleTime.
    fall(landed() && !runAndJump);
    if (!std::exchange(impact, false)) startRoutine(bounceOffEnemy());
    endHeroGlide();
    startRoutine(destroyBabun());
}

void BabunDogadjaji_new::fall(bool onTheGround) {
    dead = true;
    patrolinjo = flyinjo = runinjo = jumpNow = false;
    // Has to precede the callLater below, which it would otherwise cancel too. It also drops a
    // pending UkljuciCollidereOpet, which would make the dead body solid again.
    cancelAllCalls();
    parentRigidbody2D->setKinematic(true);
    anim->applyRootMotion = true;
    anim->play(onTheGround ? death_state : deathJump_state);
    if (!onTheGround) callLater(kTumbleTime, &BabunDogadjaji_new::UgasiBabunaPoslePada);
    oblak->play();
    setColliders(false);
}

void BabunDogadjaji_new::UgasiBabunaPoslePada() {
    oblak->play();
    model->setActive(false);
    senka->setEnabled(false);
    if (fly) bureRaketa->setActive(false);
}

Routine BabunDogadjaji_new::bounceOffEnemy() {
    // The kill can come from inside a contact callback, so the push waits for the next physics
    // step. The hero may have died by then, hence the test that follows.
    co_await nextFixedStep();
    if (!player->inPlay()) co_return;
    if (!player->isSliding) {
        pushHero(kBounceForce);
        player->animator->play(MonkeyController2D::jump_State);
    } else if (!heroRuns()) {
        pushHero(kSlamThroughForce);
    }
}

Routine BabunDogadjaji_new::destroyBabun() {
    setArmed(false);
    if (fly || run || runAndJump) senka->setEnabled(false);
    playSound(PlaySounds::Play_SmashBaboon);

    // On the holder, the label stays where the blow fell while the body tumbles away.
    const Reward paid = reward();
    rewardLabel->setParent(body().parent());
    showReward(*rewardLabel, paid.coins);
    Manage::addPoints(paid.kolicinaPoena);
    Manage::addCoins(paid.coins);
    countKill();

    co_await seconds(kRewardTime);
    takeBackRewardLabel();
}

void BabunDogadjaji_new::takeBackRewardLabel() {
    rewardLabel->setParent(body());
    rewardLabel->setLocalPosition(rewardLabelPosition);
}

BabunDogadjaji_new::Reward BabunDogadjaji_new::reward() const {
    // The first entry that applies wins, so the order is a priority: a flying enemy with a spear
    // pays 4 coins and 60 points, not 6 and 70. One with none of these flags gets the 3 and 40 at
    // the end.
    const std::pair<bool, Reward> rewards[] = {
        {fly, {4, 60}}, {koplje || boomerang, {6, 70}}, {jump, {4, 50}}, {patrol, {3, 40}},
        {run, {4, 70}}, {runAndJump, {5, 80}},
    };
    for (const auto& [applies, paid] : rewards) {
        if (applies) return paid;
    }
    return {3, 40};
}

void BabunDogadjaji_new::countKill() const {
    using enum MissionKind;
    // One kind is counted for a baboon, with flight before boomerang. A gorilla counts as Gorilla
    // and, if it flies or holds a spear, once more; one that does both counts as FlyGorilla.
    if (!isGorilla) return Manage::count(fly ? RobotFly : boomerang ? RobotRoll : RobotWalk);
    Manage::count(Gorilla);
    if (fly || koplje) Manage::count(fly ? FlyGorilla : SpearGorilla);
}

}  // namespace runner

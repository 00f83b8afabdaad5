// What the older heroes meet, and how their runs end.

#include "level/sound/sound_bank.h"
#include "runner/cameras/follow_camera.h"
#include "runner/legacy/older_monkey.h"

namespace runner {
namespace {

constexpr int kShieldPowerUp = 3;
constexpr float kShieldBounceForce = 1100;
constexpr float kLedgeBraking = 0.2f;     // Units a second, each step.
constexpr float kVineFollowShare = 0.2f;  // Of the way, each frame.
constexpr Vec2 kVineLeapForce{200, 2500};

// Seconds.
constexpr float kFallTime = 0.5f;
constexpr float kStarsDelay = 1.75f;
constexpr float kRunOffTime = 1.25f;

}  // namespace

// The shared handling runs first. The ledge test relies on the edge that probeGround stored last.
void OlderMonkey::onTriggerEnter(Collider2D& other) {
    MonkeyController2D::onTriggerEnter(other);
    const Object& met = other.object();
    if (met.tag() == "Barrel") met.child(0).get<Animator>().play("BarrelBoom");
    if (met.tag() == "GrabLedge" && !edge.downHit) other.setEnabled(false);
}

// Sideways speed is dropped and vertical speed fades by 0.2 a step, so a fall at 3 units a second
// takes about 15 steps to stop.
void OlderMonkey::onTriggerStay(Collider2D& other) {
    if (other.object().tag() == "GrabLedge") body().velocity = {0, moveTowards(body().velocity.y, 0, kLedgeBraking)};
}

void OlderMonkey::meetGround() {
    // Asked before the shared version runs, so that it sees the state in which the hero arrived.
    if (state == State::jumped) playSound(PlaySounds::Play_Landing);
    MonkeyController2D::meetGround();
}

void OlderMonkey::touchDown() {
    if (!powerfullImpact) return;
    shakeGround();
    device().vibrate();
}

/// A negative number tells of its loss.
void OlderMonkey::grantPowerUp(int number) {
    // With 3 the shield goes on, with -3 it goes off. Other numbers leave the flag alone and are
    // only passed on to the manager.
    if (std::abs(number) == kShieldPowerUp) activeShield = number > 0;
    find("_GameManager").trySend("ApplyPowerUp", number);
}

void OlderMonkey::meetHazard(Collider2D& hazard) {
    if (!inPlay()) return;
    // A solid hazard met without a shield keeps its collider.
    if (activeShield || hazard.isTrigger()) hazard.setEnabled(false);
    if (activeShield) {
        // One hazard uses the shield up. Off the ground the hero is also thrown upwards; a running
        // hero just runs on.
        grantPowerUp(-kShieldPowerUp);
        if (state != State::running) body().addForce({forwardPush(), kShieldBounceForce});
    } else if (state == State::running) {
        body().velocity = Vec2(0);
        oblak->play();
        majmunUtepan();
    } else {
        majmunUtepanULetu();
    }
}

// Unlike the shared version, this one sets no timer, so the hero hangs until something calls
// OtkaciMajmuna. The target to follow is the vine's first child.
void OlderMonkey::catchVine(Collider2D& vine) {
    hangOn(vine);
    lijana = true;
    animator->play(lijana_State);
    vine.object().parent()->get<Animator>().play("RotateLianaHolder");
    grabLianaTransform = vine.object().child(0);
    startRoutine(kFollowVine, pratiLijanaTarget(grabLianaTransform, kVineFollowShare));
}

void OlderMonkey::OtkaciMajmuna() {
    if (state == State::wasted) return;
    leaveVine();
    lijana = false;
    body().addForce(kVineLeapForce);
    animator->play(jump_State);
}

void OlderMonkey::leavePlay() {
    find("Pause").get<Collider3D>().setEnabled(false);
}

// In the completed state the fixed step still pushes the hero forward, so he runs out of a view
// that no longer follows him. The manager hears of it 1.25 seconds later.
void OlderMonkey::reachFinish() {
    leavePlay();
    stopGliding();
    state = State::completed;
    inAir = false;  // There is no dance to land for.
    cameraFollow->cameraFollowX = false;
    callLater(kRunOffTime, &OlderMonkey::NotifyManagerForFinish);
}

void OlderMonkey::stopOnWin() {
    // Has to come first: leaveVine sets the state to jumped and restores maxSpeedX, which would
    // undo the lines below.
    if (state == State::lijana) leaveVine();
    if (inPlay()) state = State::completed;
    inAir = false;
    maxSpeedX = 0;
}

void OlderMonkey::failLevel(std::string_view pose) {
    die(pose);
    maxSpeedX = 0;
    PlaySounds::Stop_BackgroundMusic_Gameplay();
    playSound(PlaySounds::Play_Level_Failed_Popup);
}

void OlderMonkey::reportFailure() {
    find("_GameManager").send("showFailedScreen");
    cameraFollow->stopFollow = true;
}

void OlderMonkey::majmunUtepan() {
    // Meeting a second hazard after the end of play must not fail the level again.
    if (!inPlay()) return;
    respawnFlag = false;
    failLevel("Death1");
    startRoutine(lieDown());
}

// The failure is reported once the slowdown is over, and only then is the body frozen. The stars
// follow 1.75 seconds after that.
Routine OlderMonkey::lieDown() {
    co_await slowDown();
    reportFailure();
    body().setKinematic(true);
    co_await seconds(kStarsDelay);
    child(stars).setActive(true);
}

// The body is frozen at once, so the fall seen on screen comes from the parent's animation. The
// report waits half a second for it.
void OlderMonkey::majmunUtepanULetu() {
    if (!inPlay()) return;
    failLevel(spikedeath_State);
    body().setKinematic(true);
    parentAnim->play("FallDown");
    callLater(kFallTime, &OlderMonkey::reportFailure);
}

}  // namespace runner

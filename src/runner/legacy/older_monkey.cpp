// The older heroes' frame and fixed step.

#include "runner/legacy/older_monkey.h"

#include "runner/hero/surfaces.h"

namespace runner {
namespace {

constexpr int kSwipesPerScreen = 8;
constexpr float kChestHeight = 2.5f;
constexpr float kWallReach = 3.5f;  // Ahead of the hero's middle.
constexpr float kHeadTurnRate = 0.1f;

/// How often the hero thinks of looking at the player, and how likely it then does.
struct Glance {
    int everyFrames;
    int chance;  ///< Out of 99.
};
constexpr Glance kRunningGlance{300, 25};
constexpr Glance kGlidingGlance{60, 10};

// Two lists, because different buttons count while the hero hangs on a vine or a wall. Entries are
// compared with the full name of the object under the pointer.
constexpr std::array<std::string_view, 5> kGroundButtons{"Pause", "HoleButtonsPlay_Pause", "Buy Button",
                                                         "ButtonMain_NoMoreLives", "HoleButtonsRestart_Pause"};
constexpr std::array<std::string_view, 7> kHangingButtons{"ButtonPause",        "PauseHolePlay",    "PauseHoleShop",
                                                          "PauseHoleFreeCoins", "PowersCardShield", "PowersCardMagnet",
                                                          "PowersCardCoinx2"};

}  // namespace

void OlderMonkey::describe(Type<OlderMonkey>& type) {
    describeShared(type);
    type.field("snappingToClimb", &OlderMonkey::snappingToClimb);
    type.field("colliderForClimb", &OlderMonkey::colliderForClimb);
    // MonkeyParticles::StartClimbing sends its message under this name.
    type.operation("climb", &OlderMonkey::climb);
    type.operation("CallShake", &OlderMonkey::CallShake);
    type.operation("shakeCamera", &OlderMonkey::shakeCamera);
}

void OlderMonkey::onCreate() {
    Hero::current = this;  // So that the power-up cards are not paid for in vain.
    findParts();
    parentAnim = majmun->parent()->get<Animator>();
    swipesPerScreen = kSwipesPerScreen;
}

void OlderMonkey::onStart() {
    getReady();
    respawnFlag = true;
}

void OlderMonkey::onUpdate() {
    MonkeyController2D::onUpdate();
    lookAround();
}

void OlderMonkey::lookAround() {
    const auto comesUp = [](Glance glance) {
        // The dice are thrown only on frames that divide evenly, such as 300, 600 and 900 for a
        // running hero; on the others randomInt is not called.
        return frameCount() % glance.everyFrames == 0 && randomInt(1, 100) <= glance.chance;
    };
    if ((state == State::running && comesUp(kRunningGlance)) ||
        (currentBaseState == "Glide_Loop" && comesUp(kGlidingGlance))) {
        startRoutine(turnHead(kHeadTurnRate));
    }
}

// Adds wall and ground probes to the shared ones and keeps their results in fields for later
// steps.
void OlderMonkey::probeGround() {
    MonkeyController2D::probeGround();
    const auto wallAt = [&](float height) {
        const Vec2 from = position() + Vec2(kProbeOffset, height);
        // The end is measured from the hero's middle, not from the start of the line, so the line
        // is 2.7 units long: from 0.8 to 3.5 ahead.
        return linecast(from, position() + Vec2(kWallReach, height), LayerMask::of({"WallHit"})).has_value();
    };
    CheckWallHitNear = wallAt(kChestHeight);
    CheckWallHitNear_low = wallAt(0);
    // Looks for ground at the front probe, from 2.5 above the hero's position to 0.5 below it.
    triggerCheckDown = castDown(position() + Vec2(kProbeOffset, 0), kChestHeight, -0.5f, walkableLayers()).has_value();
    edge = MonkeyController2D::probeEdge();
}

bool OlderMonkey::pressIsOnInterface() const {
    // Comes before the raycast, so with time stopped every press belongs to the interface,
    // whatever lies under it.
    if (timeScale() == 0) return true;  // A popup covers the play.
    const std::string name = RaycastFunction({input().pointer(), 0});
    const bool hanging = state == State::lijana || state == State::saZidaNaZid;
    const auto found = hanging ? std::ranges::count(kHangingButtons, name) : std::ranges::count(kGroundButtons, name);
    return found > 0 || contains(name, "Tutorial");
}

void OlderMonkey::jumpFromRun() {
    // Taken before either kind of jump can change the speed.
    startVelY = body().velocity.y;
    // The controlled jump is left entirely to the shared code; the lines below are the plain jump,
    // which only marks itself as pending and takes off.
    if (KontrolisaniSkok) return MonkeyController2D::jumpFromRun();
    state = State::jumped;
    jump = true;
    takeOff();
}

void OlderMonkey::requestDoubleJump() {
    MonkeyController2D::requestDoubleJump();
    parentAnim->play("DoubleJumpRotate");
}

void OlderMonkey::slam() {
    MonkeyController2D::slam();
    isSliding = false;
}

void OlderMonkey::onFixedUpdate() {
    // A plain jump from the run has no force; left pending, it would keep the hero from ever landing.
    if (state == State::jumped) jump = false;
    // Must follow the clearing above: the shared step calls settleContacts, which takes a pending
    // jump for a rising hero and then skips meetGround.
    MonkeyController2D::onFixedUpdate();
    // The shared step does not push a wasted hero. This drives him towards maxSpeedX, which
    // failLevel has set to 0. The state is read after the shared step, so a change made there
    // counts already.
    if (state == State::wasted) pushForward();
    // After the finish the run clip starts once there is ground below the front probe. Comparing
    // with the current state keeps the clip from being restarted on every step.
    if (state == State::completed && triggerCheckDown && currentBaseState != run_State) animator->play(run_State);
}

}  // namespace runner

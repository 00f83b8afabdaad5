/*
 * Runs a coin from touch to payment and back to its place. The hero's touch pays at once; the
 * magnet's touch starts magnetWorking, which moves the coin over several frames and pays at the
 * end. Both then hide the coin and bring it back through delayed calls, which restore has to
 * cancel. CoinVisibility and CoinMagnet work on their own, one on a renderer and the other on
 * coins it touches.
 */
#include "runner/props/coin.h"

#include <algorithm>

#include "level/manager/level_manager.h"
#include "level/sound/sound_bank.h"
#include "runner/hero/monkey_controller.h"

namespace runner {
namespace {

constexpr int kCoinPoints = 10;

// Seconds from being collected.
constexpr float kHideDelay = 1;
constexpr float kReturnDelay = 5;
constexpr float kReturnDelayAfterPull = 0.5f;

// Each frame, a pulled coin covers a fraction of the way that grows with time.
constexpr float kPullGrowth = 1.0f / 3;  // A second.
constexpr float kFullPull = 0.25f;
constexpr Vec3 kPullOffset{1, 1, 0};
constexpr float kShrinkBehind = 2, kShrinkAhead = 3;  // Units from the hero within which the coin shrinks away.

/// Three notes take turns, so that a row of coins plays a tune.
void playCoinSound(int coinsSoFar) {
    // Counts 0 to 5 play the 3rd, 1st, 2nd, 3rd, 2nd and 1st note; from 6 on the pattern repeats.
    if (coinsSoFar % 3 == 0) return playSound(PlaySounds::Play_CollectCoin_3rd);
    playSound(coinsSoFar % 2 == 1 ? PlaySounds::Play_CollectCoin : PlaySounds::Play_CollectCoin_2nd);
}

void payCoin() {
    playCoinSound(Manage::coinsCollected);
    Manage::addPoints(kCoinPoints);
    Manage::addCoins(Manage::Instance()->coinValue());
}

}  // namespace

void CollectCoin::describe(Type<CollectCoin>& type) {
    type.field("coinSparkle", &CollectCoin::coinSparkle);
    type.field("coinSparkle1", &CollectCoin::coinSparkle1);
    type.field("coinWave", &CollectCoin::coinWave);
    type.field("controller", &CollectCoin::controller);
    type.field("Monkey", &CollectCoin::Monkey);
    type.operation("DisableRenderer", &CollectCoin::DisableRenderer);
    type.operation("WaitAndTurnOff", &CollectCoin::WaitAndTurnOff);
}

void CollectCoin::onCreate() {
    novcicMeshRenderer = child("NovcicNovi").child(1).get<Renderer>();
    orgPos = object().localPosition();
}

void CollectCoin::onStart() {
    // Only fills what the scene left empty. Without a tagged hero both stay null, which the touch
    // handler allows for in `controller`.
    if (!Monkey) Monkey = tryFindTagged("Monkey");
    if (!controller && Monkey) controller = Monkey->tryGet<MonkeyController2D>();
}

void CollectCoin::restore() {
    // Pending calls and a running pull must end first, or they could still hide, move or pay for
    // the coin after it was put back.
    cancelAllCalls();
    stopAllRoutines();
    get<ClipPlayer>().stop();
    // Called for its reset of the scale and the animation flag; putBack turns the renderer on
    // again.
    DisableRenderer();
    magnetDrag = false;
    object().setActive(true);
    putBack();
}

void CollectCoin::DisableRenderer() {
    novcicMeshRenderer->setEnabled(false);
    object().setLocalScale(Vec3(1));
    magnetAnimacija = false;
}

void CollectCoin::WaitAndTurnOff() {
    // restore calls putBack directly and so does not depend on this flag.
    if (MonkeyController2D::canRespawnThings) putBack();
}

void CollectCoin::putBack() {
    object().setLocalPosition(orgPos);
    novcicMeshRenderer->setEnabled(true);
    get<Collider2D>().setEnabled(true);
}

void CollectCoin::onTriggerEnter(Collider2D& other) {
    if (other.object().tag() == "Monkey") {
        if (!controller || controller->state != MonkeyController2D::State::wasted) collect();
    } else if (other.object().tag() == "Magnet") {
        magnetDrag = true;
        // Off during the pull, so that reaching the hero does not count as a second collection.
        get<Collider2D>().setEnabled(false);
        startRoutine(magnetWorking());
    }
}

void CollectCoin::collect() {
    for (const auto& particles : {coinSparkle, coinSparkle1, coinWave}) particles->play();
    if (std::exchange(magnetDrag, false)) {
        callLater(kReturnDelayAfterPull, &CollectCoin::WaitAndTurnOff);
    } else {
        get<ClipPlayer>().play();
        leaveForAWhile();
    }
    get<Collider2D>().setEnabled(false);
    payCoin();
}

void CollectCoin::leaveForAWhile() {
    callLater(kHideDelay, &CollectCoin::DisableRenderer);
    callLater(kReturnDelay, &CollectCoin::WaitAndTurnOff);
}

Routine CollectCoin::magnetWorking() {
    // Taken again just before the coin moves, so that it later returns to where the pull began.
    orgPos = object().localPosition();
    // The share grows by a third a second up to a quarter, so a pull lasts about 0.75 seconds.
    // After 0.3 seconds a frame covers a tenth of the remaining way.
    for (float pull = 0; pull < kFullPull; pull += deltaTime() * kPullGrowth) {
        const float ahead = object().position().x - Monkey->position().x;
        // With the hero at 10, a coin from 8 up to just under 13 is in range. The exchange comes
        // last, so the flag is set only in range and the clip starts once a pull.
        if (ahead >= -kShrinkBehind && ahead < kShrinkAhead && !std::exchange(magnetAnimacija, true)) {
            get<ClipPlayer>().play("CoinCollectedWithMagnet");
        }
        object().setPosition(lerp(object().position(), Monkey->position() + kPullOffset, pull));
        co_await nextFrame();
    }
    magnetDrag = false;
    leaveForAWhile();
    payCoin();
}

void CoinVisibility::onLateUpdate() {
    // A renderer that is off is never reported visible, so its bounds decide.
    auto& renderer = get<Renderer>();
    const auto sees = [&](const Camera* camera) { return renderer.footprint(camera->view()).inView(); };
    // Keeps the last answer and stores the new one, so the renderer is touched only when the coin
    // enters or leaves view.
    const bool wasSeen = std::exchange(seen, std::ranges::any_of(Camera::all(), sees));
    if (wasSeen && !seen) {
        logDebug("SAKRIO, OPAAAAA");
        renderer.setEnabled(false);
    } else if (!wasSeen && seen && MonkeyController2D::canRespawnThings) {
        logDebug("SAD SE VIDI, RNZAAAA");
        renderer.setEnabled(true);
    }
}

void CoinMagnet::onTriggerEnter(Collider2D& other) {
    if (other.object().tag() == "Novcic") other.object().setActive(false);
}

}  // namespace runner

// Where the two older heroes part from each other.

#include "level/manager/level_manager.h"
#include "level/sound/sound_bank.h"
#include "runner/hero/surfaces.h"
#include "runner/legacy/older_monkey.h"

namespace runner {
namespace {

constexpr int kBananaPoints = 200;
constexpr int kDiamondPoints = 50;
constexpr float kReturnTime = 1.5f;  // Seconds.

constexpr float kProbeTop = 2.5f;  // Above the feet.
constexpr float kProbeBottom = -4.5f;
constexpr float kSlamForce = 3000;
constexpr float kPlatformLip = 0.5f;  // A platform this far above the feet still counts as below them.

/// The triggers of the magnet, the double coins and the shield.
using PowerUpNames = std::array<std::string_view, 3>;
// The place in the list plus one is the number that grantPowerUp receives, so both lists must keep
// the same order of kinds.
constexpr PowerUpNames kBackupPowerUps{"Magnet_collect", "BananaCoinX2_collect", "Shield_collect"};
constexpr PowerUpNames kOldestPowerUps{"Magnet", "Banana_Coin_X2", "Banana_Shield"};

/// From 1; 0 for anything else.
int powerUpNumber(const PowerUpNames& names, std::string_view name) {
    // "BananaCoinX2_collect" stands at index 1 and gives 2; the added one keeps the first entry
    // apart from the 0 of no match, which the backup's collect reads as false.
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
}

}  // namespace

void MonkeyController2D_bekapce::collect(Collider2D& pickup) {
    Object& item = pickup.object();
    if (const int number = powerUpNumber(kBackupPowerUps, item.name())) {
        playSound(PlaySounds::Play_CollectPowerUp);
        grantPowerUp(number);
    } else if (item.name() == "Banana_collect") {
        playSound(PlaySounds::Play_CollectBanana);
        Manage::points += kBananaPoints;
    } else if (item.name() == "Dijamant_collect") {
        playSound(PlaySounds::Play_CollectDiamond);
        Manage::points += kDiamondPoints;
    } else if (item.name() == "Srce_collect") {
        addLife();
    } else {
        return;
    }
    item.setActive(false);
    startRoutine(reappearItem(item));
}

Routine MonkeyController2D_bekapce::reappearItem(Ref<Object> obj) {
    co_await seconds(kReturnTime);
    if (obj) obj->setActive(true);
}

void MonkeyController2D_new::onStart() {
    OlderMonkey::onStart();
    shadowProbeTop = kProbeTop;
    trailTime = 0;
    stars = "HolderKillStars";
}

void MonkeyController2D_new::onUpdate() {
    // Reading a request also clears it, so one request starts one routine although this is tested
    // every frame.
    if (std::exchange(snappingToClimb, false)) startRoutine(snappingProcess());
    if (std::exchange(grab, false)) startRoutine(ProceduraPenjanja(object()));
    if (currentBaseState == "DoubleJump") animator->setBool("DoubleJump", false);
    OlderMonkey::onUpdate();

    if (state == State::jumped && jumpControlled && timeScale() > 0) riseWhileHeld();
}

void MonkeyController2D_new::probeGround() {
    proveraGround = 0;
    OlderMonkey::probeGround();
    // The ray reaches from 2.5 above to 4.5 below a point in front of the hero. meetGround and
    // meetPlatform go by its result.
    const Vec2 front = position() + Vec2(kProbeOffset, 0);
    triggerCheckDownTrigger = castDown(front, kProbeTop, kProbeBottom, walkableLayers()).has_value();
}

void MonkeyController2D_new::jumpFromRun() {
    // Taken before the base jump, which may change the velocity. For a held jump the old forward
    // speed is put back and the rise becomes startVelY + maxSpeedY; otherwise the base result
    // stands.
    const float speedX = body().velocity.x;
    OlderMonkey::jumpFromRun();
    if (!std::exchange(jumpHolding, false)) return;
    body().velocity = {speedX, startVelY + maxSpeedY};
}

void MonkeyController2D_new::stepSlam() {
    body().addForce({forwardPush(), -kSlamForce});
}

void MonkeyController2D_new::meetGround() {
    // In a jump, contact counts as a landing only with a solid collider and something under the
    // front probe. Otherwise a hero on the way up through a platform could land inside it.
    if (state == State::jumped && (collider().isTrigger() || !triggerCheckDownTrigger)) return;
    OlderMonkey::meetGround();
}

void MonkeyController2D_new::meetPlatform(const Object& volume) {
    // With the hero at 3, a platform at 3.4 passes and one at 3.6 does not. Both probes must also
    // have found ground before the collider turns solid.
    const bool above = volume.position().y < position().y + kPlatformLip;
    if (above && triggerCheckDownTrigger && triggerCheckDownBehind) collider().setTrigger(false);
}

void MonkeyController2D_new::onTriggerExit(Collider2D& other) {
    const Object& volume = other.object();
    // The collider turns solid only if the hero leaves while above the volume's position; leaving
    // underneath changes nothing here.
    if (volume.tag() == kGroundTag && position().y > volume.position().y) collider().setTrigger(false);
}

void MonkeyController2D_new::collect(Collider2D& pickup) {
    const int number = powerUpNumber(kOldestPowerUps, pickup.object().name());
    if (number == 0) return;
    playSound(PlaySounds::Play_CollectPowerUp);
    grantPowerUp(number);
    pickup.object().setActive(false);
}

}  // namespace runner

// What the hero picks up, known by the name of its trigger. Coins count themselves.

#include "level/manager/level_manager.h"
#include "level/missions/mission_manager.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"
#include "runner/assembly/level_factory.h"
#include "runner/hero/monkey_controller.h"
#include "runner/props/reward_label.h"

namespace runner {
namespace {

constexpr int kBananaPoints = 200;
constexpr int kDiamondPoints = 50;
constexpr float kReturnTime = 5.5f;  // Seconds.

constexpr float kClosedFogScale = 12;
constexpr float kFogMoveTime = 1.2f;  // Seconds.
constexpr float kFogStayTime = 5;

template <class Value>
struct Named {
    std::string_view name;
    Value value;
};

// These names have to match in full, whereas bags and diamonds are recognised by a part of the
// name.
constexpr Named<PowerUp> kPowerUps[] = {{"Magnet_collect", PowerUp::Magnet},
                                        {"BananaCoinX2_collect", PowerUp::DoubleCoins},
                                        {"Shield_collect", PowerUp::Shield}};
constexpr Named<MissionKind> kDiamondColours[] = {
    {"Red", MissionKind::RedDiamonds}, {"Blue", MissionKind::BlueDiamonds}, {"Green", MissionKind::GreenDiamonds}};
// No name here occurs inside another, so the order of the rows does not matter; a new row such as
// "CoinsBag" would have to come last, since the first match wins.
constexpr Named<int> kBags[] = {{"CoinsBagBig", 500}, {"CoinsBagMedium", 250}, {"CoinsBagSmall", 100}};

/// The value of the first row whose name occurs in `name`.
template <class Value, size_t Size>
std::optional<Value> lookUp(const Named<Value> (&rows)[Size], std::string_view name) {
    for (const Named<Value>& row : rows) {
        if (contains(name, row.name)) return row.value;
    }
    return {};
}

// The colour is read from the item's name. A name with "Blue" in it goes to the blue mission count
// and stops there; a name without a known colour instead reports the sum of the three colour
// counters.
void countDiamond(std::string_view name) {
    playSound(PlaySounds::Play_CollectDiamond);
    Manage::addPoints(kDiamondPoints);
    if (const auto colour = lookUp(kDiamondColours, name)) return Manage::count(*colour);
    MissionManager::DiamondEvent(Manage::redDiamonds + Manage::blueDiamonds + Manage::greenDiamonds);
}

// The scale is read afresh each frame, so the steps compound and most of the way is covered early.
// With frames of 0.3 seconds, t is 0, 0.25, 0.5 and 0.75, and the gap left is 100, 75, 37.5 and
// about 9 percent. Only the x scale changes.
Routine stretchFog(Ref<Object> fog, float width) {
    for (float t = 0; t < 1; t += deltaTime() / kFogMoveTime) {
        const Vec3 scale = fog->localScale();
        fog->setLocalScale({lerp(scale.x, width, t), scale.y, scale.z});
        co_await nextFrame();
    }
}

}  // namespace

// Sets the effect on the hero and, where a LevelFactory exists, notes there that the power-up was
// collected. A level without one still gets the effect.
void MonkeyController2D::applyPowerUp(PowerUp powerUp) {
    const Ref<LevelFactory> factory = LevelFactory::instance;
    switch (powerUp) {
        case PowerUp::Magnet:
            magnet = true;
            child("Reach/Magnet").setActive(true);
            if (factory) factory->magnetCollected = true;
            break;
        case PowerUp::DoubleCoins:
            doublecoins = manage->PowerUp_doubleCoins = true;
            if (factory) factory->doubleCoinsCollected = true;
            break;
        case PowerUp::Shield:
            activeShield = true;
            if (factory) factory->shieldCollected = true;
            break;
    }
}

// Bags and the fog leave early because they manage their own collider and visuals. Everything else
// that is recognised is switched off whole and handed to reappearItem.
void MonkeyController2D::collect(Collider2D& pickup) {
    Object& item = pickup.object();
    const std::string& name = item.name();
    if (const auto coins = lookUp(kBags, name)) return collectBag(pickup, *coins);
    if (name == "BananaFog") return startRoutine(pojaviMaglu(pickup));

    if (const auto* powerUp = std::ranges::find(kPowerUps, name, &Named<PowerUp>::name);
        powerUp != std::end(kPowerUps)) {
        playSound(PlaySounds::Play_CollectPowerUp);
        applyPowerUp(powerUp->value);
    } else if (name == "Banana_collect") {
        playSound(PlaySounds::Play_CollectBanana);
        Manage::addPoints(kBananaPoints);
        StagesParser::addBananas(1);
    } else if (contains(name, "Diamond_collect")) {
        countDiamond(name);
    } else if (name == "Srce_collect") {
        addLife();
    } else {
        // An unknown name must leave before the lines below, or whatever the hero touched would
        // vanish.
        return;
    }
    if (name != "Srce_collect") collectItem->play();
    item.setActive(false);
    startRoutine(reappearItem(item));
}

void MonkeyController2D::collectBag(Collider2D& bag, int coins) {
    // Done first, so that the bag cannot be counted again while its clip is still playing.
    bag.setEnabled(false);
    // Unlike `Manage::addCoins`, this tells the coin mission nothing.
    Manage::coinsCollected += coins;
    // The counter was raised directly, so its label has to be refreshed by hand.
    setText(*manage->coinsCollectedText, Manage::coinsCollected);

    showReward(bag.object().child("+3CoinsHolder"), coins);
    bag.object().child("AnimationHolder").get<ClipPlayer>().play("CoinsBagCollect");
    collectItem->play();
}

void MonkeyController2D::addLife() {
    if (const Ref<Object> lives = tryFind("LifeManager")) lives->trySend("AddLife");
}

Routine MonkeyController2D::reappearItem(Ref<Object> obj) {
    // Read once, at the moment of collecting; a change during the wait has no effect on this item.
    if (!canRespawnThings) co_return;
    co_await seconds(kReturnTime);
    // The item may have been destroyed while the routine waited.
    if (obj) obj->setActive(true);
}

// The whole course takes about 7.4 seconds: 1.2 to close, 5 closed and 1.2 to open. The trigger
// works again as soon as the fog has closed, but the banana stays hidden to the end; a touch in
// between stops at the renderer check.
Routine MonkeyController2D::pojaviMaglu(Ref<Collider2D> col) {
    const Ref<Object> fog = Camera::main().object().child("FogOfWar");
    if (fog->get<Renderer>().enabled()) co_return;  // A second fog would take the closed width for the open one.
    const Ref<Renderer> banana = col->object().child(0).get<Renderer>();
    const float openScale = fog->localScale().x;
    col->setEnabled(false);
    banana->setEnabled(false);
    fog->get<Renderer>().setEnabled(true);

    co_await stretchFog(fog, kClosedFogScale);
    col->setEnabled(true);
    co_await seconds(kFogStayTime);
    // Goes back to the width measured before closing, so the fog's own layout decides how wide
    // open is.
    co_await stretchFog(fog, openScale);
    banana->setEnabled(true);
    fog->get<Renderer>().setEnabled(false);
}

Routine MonkeyController2D::RemoveFog(float time, Ref<Collider2D> col) {
    co_await seconds(time);
    col->setEnabled(true);
    col->object().child(0).get<Renderer>().setEnabled(true);
    Camera::main().object().get<Animator>().play("FogOfWar_Remove");
}

}  // namespace runner

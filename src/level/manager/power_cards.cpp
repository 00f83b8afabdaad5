// The power-up cards that are offered while a level starts.

#include "level/manager/level_manager.h"
#include "level/missions/mission_manager.h"
#include "level/progress/progress_store.h"
#include "level/sound/sound_bank.h"

namespace level {
namespace {

// Seconds.
constexpr float kArrivalTime = 0.85f;
constexpr float kOfferTime = 3.5f;
constexpr float kMagnetBlinkTime = 1.5f;

constexpr std::string_view kCoins = "CoinsHolder/Coins";

/// A card shows its stock while there is any, and otherwise its price.
void labelCard(const Object& card, PowerUp powerUp) {
    // With a stock of 2 the number is shown and the price hidden; with 0 it is the other way
    // round.
    const int stock = StagesParser::stockOf(powerUp);
    setText(card.child("Number"), stock);
    setText(card.child("Price/Cost"), StagesParser::costOf(powerUp));
    card.child("Number").setActive(stock > 0);
    card.child("Price").setActive(stock < 1);
}

}  // namespace

Routine Manage::showPickPowers() {
    // An active holder means that the cards are already on offer, so a second call neither
    // relabels them nor sets another timer.
    if (cardHolder->activeSelf()) co_return;
    cardHolder->setActive(true);
    setText(cards.front()->parent()->child(kCoins).child("Coins Number"), StagesParser::currentMoney);
    // A card's place in the list is its `PowerUp` value, so the scene must list the cards in the
    // order of that enum.
    for (size_t i = 0; i < cards.size(); ++i) labelCard(*cards[i], static_cast<PowerUp>(i));
    // Counted from now and not from the cards' arrival, which leaves about 2.65 seconds after they
    // are in place.
    callLater(kOfferTime, &Manage::DisappearPickPowers);

    co_await seconds(kArrivalTime);
    for (const Ref<Object>& card : cards) card->get<Animator>().setEnabled(true);
}

bool& Manage::cardTaken(PowerUp powerUp) {
    // The flags must follow the order of `PowerUp`. The array is temporary but holds pointers to
    // members, so the returned reference stays valid.
    return *std::array{&kupljenDoubleCoins, &kupljenMagnet, &kupljenShield}[static_cast<int>(powerUp)];
}

// Uses up stock before money. If neither is enough, the coins' clip plays and the card stays on
// offer.
void Manage::takeCard(PowerUp powerUp) {
    const Object& card = *cards.at(static_cast<int>(powerUp));
    const Object& coins = card.parent()->child(kCoins);
    // A reference, so the decrement below changes the stored stock itself, which is then saved.
    if (int& stock = StagesParser::stockOf(powerUp); stock > 0) {
        setText(card.child("Number"), --stock);
        StagesParser::storePowerUps();
    } else if (const int cost = StagesParser::costOf(powerUp); cost < StagesParser::currentMoney) {
        StagesParser::addMoney(-cost);
        startRoutine(StagesParser::moneyCounter(-cost, coins.child("Coins Number").get<TextLabel>(), true));
    } else {
        return coins.get<ClipPlayer>().play();
    }

    cardTaken(powerUp) = true;
    // Keeps the same card from being taken, and paid for, twice.
    setTappable(card, false);
    card.child("Disabled").get<Sprite>().setEnabled(true);
    playSound(PlaySounds::Play_CollectPowerUp);
    if (powerUp == PowerUp::DoubleCoins) PowerUp_doubleCoins = true;
    if (Hero::current) Hero::current->applyPowerUp(powerUp);
}

void Manage::DisappearPickPowers() {
    for (size_t i = 0; i < cards.size(); ++i) {
        // A taken card skips the disappearing clip; `takeCard` has already made it untappable.
        if (cardTaken(static_cast<PowerUp>(i))) continue;
        cards[i]->get<Animator>().play("PowerCardCoinx2_Disappear");
        setTappable(*cards[i], false);
    }
    // Detached first, so that the leaving clip no longer depends on where the old parent moves.
    cardHolder->setParent({});
    cardHolder->get<ClipPlayer>().play("Leave");
}

void Manage::pustiAnimacijuBlinkanja() {
    if (MissionManager::missionsComplete) return;
    child("Gameplay Scena Interface/_TopLeft/Magnet Icon Holder").get<ClipPlayer>().play("PowerUp Icon Disappear NEW");
    // The magnet is switched off after a delay, which gives the icon time to blink.
    callLater(kMagnetBlinkTime, &Manage::UgasiMagnet);
}

void Manage::UgasiMagnet() {
    // The reference may be empty by the time the delay is over.
    if (coinMagnet) coinMagnet->setActive(false);
}

}  // namespace level

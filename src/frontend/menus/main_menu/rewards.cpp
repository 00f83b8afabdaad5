// Collecting the daily reward, the mystery box and the timed chest on the main menu.

#include "frontend/menus/main_menu/main_scene.h"
#include "frontend/menus/main_menu/reward_days.h"
#include "level/progress/progress_store.h"
#include "level/texts/text_effects.h"
#include "level/time/daily_rewards.h"
#include "level/time/time_away.h"
#include "level/time/timed_chest.h"

namespace menus {
namespace {

// Seconds.
constexpr float kCountUpDelay = 1.15f;
// Counted from the start of the count-up: the coins board leaves 1.15 + 1.2 = 2.35 seconds after
// the tap.
constexpr float kCountUpTime = 1.2f;
constexpr float kBoxShowTime = 4.5f;
// Runs after the box's show time, so the card is switched off 4.5 + 2 = 6.5 seconds after the box
// was opened.
constexpr float kBoxRemovalDelay = 2;

// The limit itself still counts as low: a stock of 10 is paid 3, a stock of 11 is paid 2.
constexpr int kLowStock = 10;
constexpr int kPrizeOnLowStock = 3;
constexpr int kPrizeOnHighStock = 2;

struct BoxPrize {
    PowerUp powerUp;
    std::string_view shopIcon;  ///< Under the shop's power-up tiles.
};

/// The box pays the scarcest; among equals, the first.
constexpr BoxPrize kBoxPrizes[] = {
    {PowerUp::Magnet, "Shop POWERUP Magnet/Plavi Bedz/Magnet Icon"},
    {PowerUp::Shield, "Shop POWERUP Shield/Plavi Bedz/Shield Icon"},
    {PowerUp::DoubleCoins, "Shop POWERUP Double Coins/Plavi Bedz/Double Coins Icon"},
};

// Returns a reference to the shared stock, so a later change shows through it.
int& stockOf(const BoxPrize& prize) {
    return StagesParser::stockOf(prize.powerUp);
}

}  // namespace

// Also at every collection, or a game that is killed afterwards would offer the same reward again.
void MainScene::storeTimers() {
    TimeReward::storeCountdown();
    storeQuitTime();
}

void MainScene::tapCollect() {
    prefs().setInt("ProveriVreme", 1);
    prefs().save();
    // The button stands for whichever day is due, so it takes the same path as a tap on that day's
    // card.
    collectDay(DailyRewards::LevelReward);
    StagesParser::ServerUpdate = 1;
}

void MainScene::collectDay(int day) {
    // Only the day that is due pays. A tap on another card, or a name that gave 0, ends here with
    // nothing changed.
    if (day != DailyRewards::LevelReward || day < 1 || day > kMysteryBoxDay) return;
    const Object& card = dayCard(*dailyPanel, day);
    // The card and the button both lead here, so both are shut off before anything is paid;
    // otherwise one reward could be collected through each.
    setTappable(card, false);
    setTappable(dailyPanel->child("ButtonCollect"), false);
    storeTimers();
    if (day == kMysteryBoxDay) return MysteryBox();

    // Must run before the money is added: the board then opens with the old sum, from which the
    // count-up starts.
    showCoins();
    // Days count from 1 and the amounts from 0, so day 3 reads index 2. The amount is kept in a
    // field because the delayed call takes no argument.
    dailyReward = DailyRewards::DailyRewardAmount[day - 1];
    StagesParser::addMoney(dailyReward);
    card.child(0).child("CollectCoinsDailyRewardParticles").get<Particles>().play();
    card.child(0).child("Tick").setActive(true);
    callLater(kCountUpDelay, &MainScene::DelayZaOdbrojavanje);
}

void MainScene::showCoins() {
    setText(coinsReward->child("Coins Number"), StagesParser::currentMoney);
    coinsReward->get<ClipPlayer>().play("CoinsRewardDolazak");
}

void MainScene::DelayZaOdbrojavanje() {
    startRoutine(StagesParser::moneyCounter(dailyReward, coinsReward->child("Coins Number").get<TextLabel>(), true));
    callLater(kCountUpTime, &MainScene::SkloniCoinsReward);
}

void MainScene::SkloniCoinsReward() {
    coinsReward->get<ClipPlayer>().play("CoinsRewardOdlazak");
    dailyPanel->get<ClipPlayer>().play("DailyOdlazak");
}

void MainScene::MysteryBox() {
    // With stocks of 4, 2 and 2 the shield is chosen, and as 2 is within the low limit it is paid
    // 3.
    const BoxPrize& prize = *std::ranges::min_element(kBoxPrizes, {}, stockOf);
    // Worked out before the power-ups are added, since the payment itself changes the stock it is
    // judged by.
    const int amount = stockOf(prize) <= kLowStock ? kPrizeOnLowStock : kPrizeOnHighStock;
    StagesParser::addPowerUps(prize.powerUp, amount);
    StagesParser::addBananas(1);
    // Follows both additions, so that the shop's figures include the prize.
    outfitShop().showStocks();

    const Object& box = dayCard(*dailyPanel, kMysteryBoxDay).child(0);
    const Object& picture = box.child("Magic Box Reward HOLDER/Magic Box Reward");
    const Object& tiles = outfitShop().child("4 Power-Ups/Power-Ups Tabovi");
    // The picture is borrowed from the shop's own tile, so shopIcon has to match the names of the
    // objects there.
    picture.get<Sprite>().image = tiles.child(prize.shopIcon).get<Sprite>().image;
    setText(picture.child("Kolicina"), fmt::format("x {}", amount));
    box.get<Animator>().play("CollectDailyRewardMagicBox");
    callLater(kBoxShowTime, &MainScene::SkloniDailyRewardsPosleMysteryBox);
}

void MainScene::SkloniDailyRewardsPosleMysteryBox() {
    dailyPanel->get<ClipPlayer>().play("DailyOdlazak");
    callLater(kBoxRemovalDelay, &MainScene::UgasiMysteryBox);
}

// Left until the panel's closing clip has had its time, so that the card does not vanish in view.
void MainScene::UgasiMysteryBox() {
    dayCard(*dailyPanel, kMysteryBoxDay).setActive(false);
}

void MainScene::collectChest() {
    const Object& chest = find("Kovceg");
    // Shut off first, so that a second tap during the animation cannot collect again.
    setTappable(chest, false);
    showCoins();
    chest.get<TimeReward>().PokupiNagradu();
    // After the reward is taken, so that what is stored is the state that follows the collection.
    storeTimers();
    chest.get<Animator>().play("Kovceg Collect Animation Click");
    for (const Object* burst : chest.child("PARTIKLI za Kada Se Klikne Collect").children()) {
        burst->get<Particles>().play();
    }
}

}  // namespace menus

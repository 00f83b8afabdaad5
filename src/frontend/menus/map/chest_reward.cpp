/*
 * Chooses, displays and hands out what a won chest holds. PodesiReward has to come first, as it
 * fills the state that show draws and DodeliNagrade consumes: either one outfit item or a list of
 * power-ups with one amount for all of them. An outfit item takes precedence wherever both could
 * be meant. Handing out empties that state, so a repeated call gives nothing more.
 */
#include "frontend/menus/map/chest_reward.h"

#include "level/texts/text_effects.h"

namespace menus {
namespace {

constexpr int kOutfitChest = 4;
constexpr int kSlots = 3;

/// The x of the slots, by how many are shown.
constexpr float kSlotX[kSlots][kSlots] = {{0}, {-0.75f, 0.75f}, {-1.6f, 0, 1.6f}};

// An outfit item has no count under it, and takes that room too.
constexpr float kPowerUpY = 0.55f, kPowerUpHeight = 1.35f;
constexpr float kItemY = 0.2f, kItemHeight = 2.2f;

/// In the order of `PowerUp`.
constexpr std::string_view kPowerUpIcons[] = {"icons/double_coins", "icons/magnet", "icons/shield"};

const std::vector<PowerUp> kEveryPowerUp = {PowerUp::Magnet, PowerUp::Shield, PowerUp::DoubleCoins};

shop::ShopManagerFull& outfitShop() {
    return *shop::ShopManagerFull::ShopObject;
}

// World 0 gives one power-up, worlds 1 and 2 give two, and later worlds give all three. With 2
// double coins, 5 magnets and 3 shields, world 0 gives double coins, and world 1 adds a shield
// because 3 is less than 5.
std::vector<PowerUp> scarcestPowerUps(int world) {
    using enum PowerUp;
    const int doubleCoins = StagesParser::powerup_doublecoins;
    const int magnets = StagesParser::powerup_magnets;
    const int shields = StagesParser::powerup_shields;
    const PowerUp first = doubleCoins < magnets ? DoubleCoins : Magnet;
    // `first` is already the scarcer of double coins and magnets, so one comparison with the
    // shields finds the lowest stock. A tie keeps `first`.
    if (world == 0) return {shields < StagesParser::stockOf(first) ? Shield : first};
    if (world > 2) return kEveryPowerUp;
    if (first == DoubleCoins) return {first, shields < magnets ? Shield : Magnet};
    return {first, shields <= doubleCoins ? Shield : DoubleCoins};
}

}  // namespace

void ChestReward::PodesiReward(int world, int bonus) {
    *this = {};
    if (bonus == kOutfitChest) return IspitajItem();
    powerUps = scarcestPowerUps(world);
    kolicina = 1;
}

void ChestReward::IspitajItem() {
    cetvrtiKovcegNagrada = outfitShop().nextGift();
    // When the shop has no gift left to offer, the fourth chest falls back to two of each
    // power-up.
    if (cetvrtiKovcegNagrada) return;
    powerUps = kEveryPowerUp;
    kolicina = 2;
}

void ChestReward::show(const Object& board) const {
    const int shown = cetvrtiKovcegNagrada ? 1 : static_cast<int>(powerUps.size());
    for (int i = 0; i < kSlots; ++i) {
        Object& slot = board.child(fmt::format("Reward{}", i + 1));
        slot.setActive(i < shown);
        // Must come before the icon is filled, since powerUps has no entry for a hidden slot.
        if (i >= shown) continue;

        Sprite& icon = slot.get<Sprite>();
        slot.child("Count").setActive(!cetvrtiKovcegNagrada);
        if (cetvrtiKovcegNagrada) {
            const Sprite& tileIcon = outfitShop().iconOf(*cetvrtiKovcegNagrada);
            icon.image = tileIcon.image;
            icon.color = tileIcon.color;
        } else {
            icon.image = Image::named(kPowerUpIcons[static_cast<int>(powerUps[i])]);
            // The slots are reused, so the tint of an outfit item shown earlier has to be undone.
            icon.color = kWhite;
            setText(slot.child("Count"), kolicina);
        }
        slot.setLocalPosition(
            {kSlotX[shown - 1][i], cetvrtiKovcegNagrada ? kItemY : kPowerUpY, slot.localPosition().z});
        icon.height = cetvrtiKovcegNagrada ? kItemHeight : kPowerUpHeight;
    }
}

void ChestReward::DodeliNagrade() {
    DajMuItem();
    for (const PowerUp powerUp : std::exchange(powerUps, {})) StagesParser::addPowerUps(powerUp, kolicina);
    // Follows both kinds of gift, so that the shop shows the new stocks.
    outfitShop().showStocks();
    StagesParser::ServerUpdate = 1;
}

void ChestReward::DajMuItem() {
    if (const auto item = std::exchange(cetvrtiKovcegNagrada, {})) outfitShop().give(*item);
}

}  // namespace menus

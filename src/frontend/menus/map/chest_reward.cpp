#include "frontend/menus/map/chest_reward.h"

#include "level/texts/text_effects.h"

namespace menus {
namespace {

constexpr int kOutfitChest = 4;
constexpr int kSlots = 3;

/// The x of the slots, by how many are shown.
constexpr float kSlotX[kSlots][kSlots] = {{0}, {-0.75f, 0.75f}, {-1.6f, 0, 1.6f}};

/// In the order of `PowerUp`.
constexpr std::string_view kPowerUpIcons[] = {"icons/double_coins", "icons/magnet", "icons/shield"};

const std::vector<PowerUp> kEveryPowerUp = {PowerUp::Magnet, PowerUp::Shield, PowerUp::DoubleCoins};

std::vector<PowerUp> scarcestPowerUps(int world) {
    using enum PowerUp;
    const int doubleCoins = StagesParser::powerup_doublecoins;
    const int magnets = StagesParser::powerup_magnets;
    const int shields = StagesParser::powerup_shields;
    const PowerUp first = doubleCoins < magnets ? DoubleCoins : Magnet;
    if (world == 0) return {shields < StagesParser::stockOf(first) ? Shield : first};
    if (world > 2) return kEveryPowerUp;
    if (first == DoubleCoins) return {first, shields < magnets ? Shield : Magnet};
    return {first, shields <= doubleCoins ? Shield : DoubleCoins};
}

}  // namespace

void ChestReward::PodesiReward(int world, int bonus) {
    powerUps = bonus == kOutfitChest ? kEveryPowerUp : scarcestPowerUps(world);
    kolicina = bonus == kOutfitChest ? 2 : 1;
}

void ChestReward::show(const Object& board) const {
    const int shown = static_cast<int>(powerUps.size());
    for (int i = 0; i < kSlots; ++i) {
        Object& slot = board.child(fmt::format("Reward{}", i + 1));
        slot.setActive(i < shown);
        if (i >= shown) continue;
        slot.setLocalPosition({kSlotX[shown - 1][i], slot.localPosition().y, slot.localPosition().z});
        slot.get<Sprite>().image = Image::named(kPowerUpIcons[static_cast<int>(powerUps[i])]);
        setText(slot.child("Count"), kolicina);
    }
}

void ChestReward::DodeliNagrade() {
    for (const PowerUp powerUp : std::exchange(powerUps, {})) StagesParser::stockOf(powerUp) += kolicina;
    StagesParser::storePowerUps();
    StagesParser::ServerUpdate = 1;
}

}  // namespace menus

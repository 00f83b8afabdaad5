#pragma once

#include "frontend/menus/common.h"
#include "frontend/shop/shop.h"
#include "level/progress/progress_store.h"

namespace menus {

/// What a won chest holds: the power-ups that the player has fewest of or, in a world's fourth chest, an outfit item.
class ChestReward {
public:
    /// "Set the reward up". `world` counts from 0 and `bonus` from 1.
    void PodesiReward(int world, int bonus);

    /// Fills "Reward1" to "Reward3" of the reward popup.
    void show(const Object& board) const;

    /// "Award the rewards": gives and saves them, once.
    void DodeliNagrade();

private:
    void IspitajItem();  ///< "Examine the item": chooses the fourth chest's.
    void DajMuItem();    ///< "Give him the item".

    std::optional<shop::OutfitItem> cetvrtiKovcegNagrada;  ///< "The fourth chest's reward", unless that is power-ups.
    std::vector<PowerUp> powerUps;                         ///< One for each slot.
    int kolicina = 0;                                      ///< Amount: of each.
};

}  // namespace menus

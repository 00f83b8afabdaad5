#pragma once

#include "frontend/shop/rack.h"

namespace shop {

/// In the order of their tiles.
inline constexpr PowerUp kPowerUps[] = {PowerUp::DoubleCoins, PowerUp::Magnet, PowerUp::Shield};

/// The counter that shows how many of that power-up the player has.
Object& stockDisplay(PowerUp powerUp);

/// Nothing until the item list has been read. A new item on sale sets its category's news flag.
void drawOutfitTile(const Rack& items, int index);

/// Shows a power-up's or the banana's price, and its discount on its badge after `sign`.
void drawOffer(const Object& tile, const std::string& price, const std::string& discount, std::string_view sign);

}  // namespace shop

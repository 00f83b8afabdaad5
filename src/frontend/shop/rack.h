#pragma once

#include "frontend/shop/shop.h"

namespace shop {

/// What tells the three categories of outfit apart.
struct Category {
    std::string_view word;      ///< In the item list.
    std::string_view tileName;  ///< A tile's name is this, its number from 1, " - " and its item's name.
    std::string_view button;
    std::string_view ownedKey;
    float yaw;  ///< Degrees: how the figure turns to show such an item.
    void (*switchList)(bool on);
    const bool& listOn;
    SwipeControl& (*control)();
};

/// One category's share of the shop's fields, so that hats, shirts and back items are served by the same code.
struct Rack {
    const Category& category;
    Object& list;
    const ShopManagerFull::Tiles& tiles;
    int count;
    ShopManagerFull::Texts &names, &coins, &bananas, &discounts;
    ShopManagerFull::Flags &unlockedFlags, &ownedFlags;
    std::string& ownedText;
    int &highestUnlocked, &oldHighestUnlocked;
    bool& hasNews;
    int &worn, &triedOn, &lastSet;

    // All of these take any index.
    bool has(int index) const { return index >= 0 && index < count; }
    bool unlocked(int index) const { return isSet(unlockedFlags, index); }
    bool owned(int index) const { return isSet(ownedFlags, index); }
    bool isNew(int index) const { return index > oldHighestUnlocked && index <= highestUnlocked; }
    std::optional<int> price(int index) const;

private:
    static bool isSet(const ShopManagerFull::Flags& flags, int index) {
        return index >= 0 && index < std::ssize(flags) && flags[index] != 0;
    }
};

}  // namespace shop

// The buy button and the purchases.

#include "frontend/shop/rack.h"
#include "frontend/shop/tiles.h"
#include "level/progress/progress_store.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"

namespace shop {
namespace {

constexpr Color kIdleButton = Color::fromBytes(105, 105, 105);

BuyState stateOf(const Rack& items, int index) {
    // Ownership is tested before the lock and the price, so an owned item can be worn even if it
    // is locked or has no price.
    if (items.owned(index)) return index == items.worn ? BuyState::Unequip : BuyState::Equip;
    const std::optional<int> price = items.price(index);
    if (!items.unlocked(index) || !price) return BuyState::Locked;
    // Having exactly the price is enough: with 500 coins an item at 500 is Buy, and one at 501 is
    // TooDear.
    return StagesParser::currentMoney < *price ? BuyState::TooDear : BuyState::Buy;
}

const std::string& captionOf(BuyState state) {
    if (state == BuyState::Equip) return LanguageManager::Equip;
    return state == BuyState::Unequip ? LanguageManager::Unequip : LanguageManager::Buy;
}

}  // namespace

void ShopManagerFull::setBuyButton(int category, int item) {
    if (!isSubTab(category)) return;
    const Rack items = rack(category);
    // The shop's update asks for this every frame, so the button is rewritten only when the item
    // differs from the category's last one. The exchange records the item even when the rack does
    // not have it.
    if (std::exchange(items.lastSet, item) == item || !items.has(item)) return;

    BuyButtonState = stateOf(items, item);
    PreviewState = !items.owned(item);
    const bool idle = BuyButtonState == BuyState::Locked || BuyButtonState == BuyState::TooDear;
    Sprite& face = ButtonShopSprite->get<Sprite>();
    face.color = idle ? kIdleButton : kWhite;
    // Tinted alone, the green face would only turn a darker green, which still reads as a button to press.
    face.image = Image::named(idle ? "ui/wide_grey" : "ui/wide_green");
    setText(*ButtonShop, captionOf(BuyButtonState), Fit::Fill);
}

void ShopManagerFull::resetBuyButton() {
    // A purchase or a change of clothes leaves the same item at the mark, and setBuyButton would
    // then return early. Forgetting the last item forces a new state and caption.
    rack(AktivanCustomizationTab).lastSet = kNeverSet;
    ProveraTrenutnogItema(itemUnderList(AktivanCustomizationTab));
}

// Leaves the saving to the caller, so that the coins and what they bought reach the disk together.
bool ShopManagerFull::spend(int price) {
    // The clip tells the player why nothing happened. Coins and stored values are untouched on
    // this path, and callers hand nothing over on false.
    if (StagesParser::currentMoney < price) {
        CoinsNumber->get<ClipPlayer>().play("Not Enough Coins");
        return false;
    }
    StagesParser::currentMoney -= price;
    prefs().setInt("TotalMoney", StagesParser::currentMoney);
    StagesParser::ServerUpdate = 1;
    return true;
}

void ShopManagerFull::KupiItem() {
    const Rack items = rack(AktivanCustomizationTab);
    const int index = itemUnderList(AktivanCustomizationTab);
    // Between two lists, the record of the item at the mark is not what the player sees.
    if (!items.category.listOn || !items.has(index)) return;

    switch (stateOf(items, index)) {
        case BuyState::Buy:
        // TooDear shares the branch of Buy so that spend can refuse and play its clip. Both states
        // imply a price, which makes the dereference below valid.
        case BuyState::TooDear:
            // spend puts the new coin total into the preferences first, and give then saves it
            // along with the item.
            if (spend(*items.price(index))) give({AktivanCustomizationTab, index});
            showStocks();
            break;
        case BuyState::Equip:
            wearForGood(items, index);
            break;
        case BuyState::Unequip:
            wearForGood(items, kNoItem);
            break;
        case BuyState::Locked:
            break;
    }
    resetBuyButton();
}

void ShopManagerFull::buy(PowerUp powerUp) {
    if (!spend(StagesParser::costOf(powerUp))) return;
    StagesParser::addPowerUps(powerUp, 1);
    stockDisplay(powerUp).get<ClipPlayer>().play("BoughtPowerUp");
    showStocks();
}

void ShopManagerFull::KupiBananu() {
    if (!spend(StagesParser::bananaCost)) return;
    StagesParser::addBananas(1);
    bananaStock->get<ClipPlayer>().play("BoughtPowerUp");
    showStocks();
}

// Takes no coins, so it serves gifts as well as purchases.
void ShopManagerFull::give(OutfitItem item) {
    const Rack items = rack(item.category);
    items.ownedFlags.at(item.index) = 1;
    // The text is rebuilt from all the flags, each followed by a separator: flags 1, 0, 1 become
    // "1#0#1#".
    items.ownedText = join(items.ownedFlags, "#") + "#";
    prefs().setText(items.category.ownedKey, items.ownedText);
    prefs().save();

    items.tiles.at(item.index)->child("Stikla").setActive(true);
    drawOutfitTile(items, item.index);
    // The given item may be the one at the mark, with its button still offering a sale, so the
    // next check must set the button anew.
    items.lastSet = kNeverSet;
}

// Only names the item. Until give marks it as owned, another call returns the same one.
std::optional<OutfitItem> ShopManagerFull::nextGift() {
    for (const int category : kSubTabs) {
        const Rack items = rack(category);
        // The highest unlocked index is included: 4 means that items 0 to 4 are looked at, or
        // fewer if the rack ends sooner.
        for (int index = 0; index <= items.highestUnlocked && items.has(index); ++index) {
            if (!items.owned(index)) return OutfitItem{category, index};
        }
    }
    return std::nullopt;
}

}  // namespace shop

// How the tiles show what the shop's lists hold.

#include "frontend/shop/tiles.h"

#include "frontend/shop/prices.h"
#include "frontend/shop/rack.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"

namespace shop {
namespace {

constexpr std::string_view kPriceField = "Polje za unos COINA U shopu - Shop";
constexpr std::string_view kFullPriceField = "Polje za unos COINA U shopu - Shop_NoDiscount";

void writePrice(const Object& tile, const std::string& price, bool discounted) {
    TextLabel& label = tile.child(kPriceField).child("Coins Number").get<TextLabel>();
    label.color = discounted ? ShopManagerFull::PopustBoja : kWhite;
    setText(label, price);
}

// Writes the front text first, since fitting it may change the character size that the shadow then
// copies.
void writeBadge(const Object& badge, std::string_view sign, const std::string& text) {
    TextLabel& front = badge.child("Text/Number").get<TextLabel>();
    setText(front, fmt::format("{}{}", sign, text), Fit::Fill);

    // The shadow has no sign, so it is lined up with the front text's end.
    Object& shadow = front.object().child("Number Shadow");
    setText(shadow, text);
    shadow.get<TextLabel>().characterSize = front.characterSize;
    shadow.setLocalPosition({front.size().x / 2, shadow.localPosition().y, shadow.localPosition().z});
}

}  // namespace

// Shows one tile's lock, price and badge. An index beyond the names or the unlock flags leaves the
// tile as it is. "New" takes the badge before a discount does: a new item at 20 percent off shows
// "New", yet keeps the sale colour and the full price.
void drawOutfitTile(const Rack& items, int index) {
    if (index >= std::ssize(items.names) || index >= std::ssize(items.unlockedFlags)) return;
    const Object& tile = *items.tiles.at(index);
    // An item without a price is never on sale, even when it is unlocked and not owned.
    const bool onSale = items.unlocked(index) && !items.owned(index) && items.price(index);
    const std::string& discount = items.discounts[index];
    const bool discounted = discount != kNoDiscount;
    const bool isNew = items.isNew(index);

    Object& badge = tile.child("Bedz - Popust");
    Object& fullPriceField = tile.child(kFullPriceField);
    tile.child("Zakkljucano").setActive(!items.unlocked(index));
    tile.child(kPriceField).setActive(onSale);
    fullPriceField.setActive(onSale && discounted);
    badge.setActive(onSale && (discounted || isNew));
    setText(tile.child("Text/ime"), items.names[index], Fit::Fill);
    // The fields written below are hidden by now, so their old texts can stay.
    if (!onSale) return;

    writePrice(tile, items.coins[index], discounted);
    if (discounted) setText(fullPriceField.child("Coins Number"), fullPrice(items.coins[index], discount));
    if (isNew) {
        // Only ever set here; opening or leaving the sub-tab clears it. One new item on sale is
        // enough to mark the whole category.
        items.hasNews = true;
        writeBadge(badge, "", LanguageManager::New);
    } else if (discounted) {
        writeBadge(badge, "-", discount + "%");
    }
}

// The names follow the values of `PowerUp`: 0 reads the coins, 1 the magnet, 2 the shield. A new
// value needs a name here.
Object& stockDisplay(PowerUp powerUp) {
    return find(std::array{"Double Coins Number", "Magnet Number", "Shield Number"}[static_cast<int>(powerUp)]);
}

// Here a discount counts from 1 upwards, so "0" and text that is no number both hide the badge.
// With the sign "-", "15" is shown as "-15%".
void drawOffer(const Object& tile, const std::string& price, const std::string& discount, std::string_view sign) {
    const bool discounted = parseInt(discount).value_or(0) >= 1;
    writePrice(tile, price, discounted);
    tile.child("Popust").setActive(discounted);
    if (discounted) writeBadge(tile.child("Popust"), sign, discount + "%");
}

// Draws the tiles before the marks, because drawing is what finds the news that the marks show.
void ShopManagerFull::ProveriStanjeCelogShopa() {
    for (const int category : kSubTabs) {
        const Rack items = rack(category);
        for (int index = 0; index < items.count; ++index) drawOutfitTile(items, index);
    }
    showNewsMarks();
}

void ShopManagerFull::showNewsMarks() {
    const Object& footer = find("ZidFooterShop");
    for (const int category : kSubTabs) {
        const Rack items = rack(category);
        footer.child(items.category.button).child("Znak Uzvika telo").setActive(items.hasNews);
    }
    // The mark outside the tabs is optional, and one category with news is enough to show it.
    if (newsMark) newsMark->setActive(ImaNovihKapa || ImaNovihMajica || ImaNovihRanceva);
}

// Finds the icon by the part of the tile's name after the first "- ": a tile named "Hats 3 - Cap"
// leads to "Plavi Bedz/Cap Icon". Renaming a tile therefore means renaming its icon too.
const Sprite& ShopManagerFull::iconOf(OutfitItem item) {
    constexpr std::string_view kBeforeName = "- ";
    const Object& tile = *rack(item.category).tiles.at(item.index);
    const std::string name = tile.name().substr(tile.name().find(kBeforeName) + kBeforeName.size());
    return tile.child(fmt::format("Plavi Bedz/{} Icon", name)).get<Sprite>();
}

}  // namespace shop

// What there is to buy: the item list, what the worlds have unlocked, and what is owned.

#include "frontend/shop/prices.h"
#include "frontend/shop/rack.h"
#include "frontend/shop/tiles.h"
#include "level/progress/progress_store.h"
#include "level/progress/stored_value.h"
#include "level/texts/languages.h"
#include "level/texts/text_effects.h"

namespace shop {
namespace {

// Its text holds one number for each outfit category, joined by '#', in the order that
// storeUnlockCounts() writes.
constexpr std::string_view kUnlockedKey = "OtkljucaniItemi";

/// The share of each category that is on sale once a world is open. The last world adds nothing.
constexpr float kUnlockedByWorld[] = {0.6f, 0.7f, 0.8f, 0.9f, 1.0f};

struct Entry {
    std::string name;
    std::string coins;  ///< Empty when the element is of no use.
    std::string banana;
    // The default matters for a refused element: its empty entry already carries "no discount".
    std::string discount{kNoDiscount};
};

// A missing attribute reads as empty text and goes through the same checks as a wrong one.
Entry readEntry(const XmlElement& element, std::string_view category) {
    const auto value = [&](std::string_view name) { return std::string(element.findAttribute(name).value_or("")); };
    if (value("kategorija") != category || !wholePrice(value("coins")) || !isDiscount(value("popust"))) {
        logWarning("shop item list, line {}: expected an item of \"{}\" with a price and a discount", element.line,
                   category);
        // An empty entry instead of a skipped one keeps the later elements at their own indices.
        return {};
    }
    return {element.text, value("coins"), value("banana"), value("popust")};
}

// Turns a share into the index of the last open item. With 12 items, 0.6 gives 7.2, so seven are
// open and the result is 6; a share too small for one item gives -1.
int highestUnlocked(float fraction, int count) {
    return static_cast<int>(std::floor(fraction * static_cast<float>(count))) - 1;
}

}  // namespace

Routine ShopManagerFull::ParsirajImenaItemaIzRadnje() {
    co_await nextFrame();
    const std::optional<XmlElement> list = loadTranslated("xmls/Shop/Shop", 0);
    if (!list) co_return;
    // Comes before the prices, because readOutfits() discounts only unlocked items, and before the
    // count check, so a list of the wrong length doesn't hold up the unlocking.
    unlockByProgress();

    std::span<const XmlElement> rest = list->children;
    const size_t expected = BrojItemaShop + std::size(kPowerUps) + 1;
    // Elements are matched to items purely by position: the outfit categories, then the power-ups,
    // then one banana. One element too many or too few would shift all that follow, so the whole
    // list is refused.
    if (rest.size() != expected) {
        logWarning("shop item list: {} items instead of {}", rest.size(), expected);
        co_return;
    }
    for (const int category : kSubTabs) {
        const Rack items = rack(category);
        readOutfits(items, rest.first(items.count));
        rest = rest.subspan(items.count);
    }
    readPowerUps(rest.first(std::size(kPowerUps)));
    readBanana(rest.back());

    ProveriStanjeCelogShopa();
    if (newsMark && newsMark->active()) newsMark->get<ClipPlayer>().queue("Button Customization Idle");
}

void ShopManagerFull::readOutfits(const Rack& items, std::span<const XmlElement> elements) {
    // Emptied first, so reading the list again replaces the entries instead of appending to them.
    for (Texts* texts : {&items.names, &items.coins, &items.bananas, &items.discounts}) texts->clear();
    for (int index = 0; index < items.count; ++index) {
        const Entry entry = readEntry(elements[index], items.category.word);
        // Locked and owned items keep the full price, though their discount is still recorded
        // below.
        const bool reduced = entry.discount != kNoDiscount && items.unlocked(index) && !items.owned(index);
        items.names.push_back(entry.name);
        items.coins.push_back(reduced ? discountedPrice(entry.coins, entry.discount) : entry.coins);
        items.bananas.push_back(entry.banana);
        items.discounts.push_back(entry.discount);
    }
    items.lastSet = kNeverSet;
}

void ShopManagerFull::readPowerUps(std::span<const XmlElement> elements) {
    // The order must match that of the power-ups in the list and of their tiles, since one index
    // serves all three.
    int* const costs[] = {&StagesParser::cost_doublecoins, &StagesParser::cost_magnet, &StagesParser::cost_shield};
    for (Texts* texts : {&ImenaPowerUps, &CoinsPowerUps, &PopustPowerUps}) texts->clear();
    for (size_t index = 0; index < elements.size(); ++index) {
        const Object& tile = *PowerUpsObjects.at(index);
        Entry entry = readEntry(elements[index], "PowerUps");
        // The levels sell power-ups too, so each must keep some price.
        if (entry.coins.empty()) entry.coins = std::to_string(*costs[index]);
        ImenaPowerUps.push_back(entry.name);
        // The reduced price is also written back to the shared cost, so that the rest of the game
        // reads the same figure as the tile shows.
        CoinsPowerUps.push_back(discountedPrice(entry.coins, entry.discount));
        PopustPowerUps.push_back(entry.discount);
        *costs[index] = wholePrice(CoinsPowerUps.back()).value_or(*costs[index]);

        drawOffer(tile, CoinsPowerUps.back(), entry.discount, "-");
        if (!entry.name.empty()) setText(tile.child("Text/ime"), entry.name, Fit::Fill);
    }
}

void ShopManagerFull::readBanana(const XmlElement& element) {
    const Entry entry = readEntry(element, "Banana");
    // Without a usable price the current cost is drawn, and the stored name, discount and price
    // stay as they are.
    if (entry.coins.empty())
        return drawOffer(*bananaTile, std::to_string(StagesParser::bananaCost), entry.discount, "");
    ImeBanana = entry.name;
    PopustBanana = entry.discount;
    cenaBanana = discountedPrice(entry.coins, entry.discount);
    StagesParser::bananaCost = wholePrice(cenaBanana).value_or(StagesParser::bananaCost);
    drawOffer(*bananaTile, cenaBanana, PopustBanana, "");
    setText(bananaTile->child("Text/Banana"), ImeBanana, Fit::Fill);
}

void ShopManagerFull::unlockByProgress() {
    for (size_t world = 0; world < std::size(kUnlockedByWorld); ++world) {
        // Later worlds overwrite earlier ones, so the last open one decides: with the first three
        // open the share is 0.8. With none open it keeps its previous value.
        if (StagesParser::unlockedWorlds[world]) ProcenatOtkljucan = kUnlockedByWorld[world];
    }
    // Has to run before the store at the end, which replaces the record; the old counts would
    // otherwise equal the new ones.
    loadUnlockCounts();
    for (const int category : kSubTabs) {
        const Rack items = rack(category);
        items.highestUnlocked = highestUnlocked(ProcenatOtkljucan, items.count);
        items.unlockedFlags.assign(items.count, 0);
        // One more than the index, because item 0 counts: an index of 6 sets seven flags, and -1
        // sets none.
        std::fill_n(items.unlockedFlags.begin(), items.highestUnlocked + 1, 1);
    }
    storeUnlockCounts();
}

void ShopManagerFull::loadUnlockCounts() {
    const std::string stored = storedText(kUnlockedKey).value_or("");
    for (const int category : kSubTabs) {
        const Rack items = rack(category);
        items.oldHighestUnlocked = recordField(stored, category - kHats, -1, items.count - 1, 0);
    }
}

void ShopManagerFull::settleUnlockCounts() {
    loadUnlockCounts();
    for (const int category : kSubTabs) {
        const Rack items = rack(category);
        // A category with news takes the count that the present share gives; the others stay at
        // the recorded one.
        items.highestUnlocked =
            items.hasNews ? highestUnlocked(ProcenatOtkljucan, items.count) : items.oldHighestUnlocked;
    }
    // While one of these flags is up, the record is left alone, so the next load still finds the
    // older counts.
    if (!ImaNovihKapa && !ImaNovihMajica && !ImaNovihRanceva) storeUnlockCounts();
}

void ShopManagerFull::storeUnlockCounts() {
    if (ZakljucaniHats.empty()) return;  // Nothing has been counted yet.
    prefs().setText(kUnlockedKey,
                    fmt::format("{}#{}#{}", BrojOtkljucanihKapa, BrojOtkljucanihMajici, BrojOtkljucanihRanceva));
    prefs().save();
}

void ShopManagerFull::PobrisiSveOtkljucanoIzShopa() {
    // Clearing through a temporary rack works because a rack refers to the shop's own lists and
    // doesn't copy them.
    for (const int category : kSubTabs) rack(category).unlockedFlags.clear();
}

void ShopManagerFull::SviItemiInvetory() {
    for (const int category : kSubTabs) {
        const Rack items = rack(category);
        const std::vector<std::string> fields = split(items.ownedText, '#');
        items.ownedFlags.clear();
        for (int index = 0; index < items.count; ++index) {
            // What follows the final '#' isn't read: from "1#0#1#7" come three fields, and a
            // fourth item counts as not owned, like any item beyond the record. The signed size
            // keeps the subtraction from wrapping round when there are no fields.
            const bool owned = index < std::ssize(fields) - 1 && parseInt(fields[index]) == 1;
            items.ownedFlags.push_back(owned ? 1 : 0);
            items.tiles.at(index)->child("Stikla").setActive(owned);
        }
    }
    // Set before the call below, which starts its routine only while this flag is down.
    ShopInicijalizovan = true;
    PokreniShop();
}

void ShopManagerFull::PokreniShop() {
    if (!ShopInicijalizovan) startRoutine(PokreniInicijalizacijuShopa());
}

Routine ShopManagerFull::PokreniInicijalizacijuShopa() {
    co_await nextFrame();
}

}  // namespace shop

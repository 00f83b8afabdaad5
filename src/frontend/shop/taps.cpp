// What a tap in the shop does, whichever screen the shop is on.

#include "frontend/shop/rack.h"
#include "level/sound/sound_bank.h"

namespace shop {
namespace {

constexpr float kButtonPress = 0.94f;  ///< A held button's scale.

using Shop = ShopManagerFull;

}  // namespace

// One row of the table of taps: a name, the way to match it, and what to do.
struct ShopManagerFull::Command {
    enum Kind {
        kButton,
        kOffer,  ///< A list's row. It travels with the finger, so a swipe ends on it too.
        kTiles,  ///< Rows likewise, of any name that starts so.
    };

    std::string_view name;
    Kind kind;
    // A plain function pointer, so the table's lambdas can capture nothing and get the shop as an
    // argument. The tapped name matters to rows that match by prefix, as it tells which tile was
    // hit.
    void (*act)(Shop& shop, std::string_view tapped);
};

// Gives the first row that matches, or null. `kTiles` rows compare only the start of the name, the
// others all of it: "Hats 3" finds the row "Hats ", while "1HatsShopTab" finds its own.
const Shop::Command* ShopManagerFull::commandFor(std::string_view name) {
    using enum Command::Kind;
    using Name = std::string_view;
    // Static, so the returned pointer stays valid after the call.
    static constexpr Command kCommands[] = {
        {"ButtonFreeCoins", kButton, [](Shop& shop, Name) { shop.PozoviTab(kFreeCoinsTab); }},
        {"ButtonShop", kButton, [](Shop& shop, Name) { shop.PozoviTab(kBananaTab); }},
        {"ButtonCustomize", kButton, [](Shop& shop, Name) { shop.PozoviTab(kCustomiseTab); }},
        {"ButtonPowerUps", kButton, [](Shop& shop, Name) { shop.PozoviTab(kPowerUpsTab); }},
        {"ButtonBackShop", kButton, [](Shop& shop, Name) { shop.SkloniShop(); }},
        {"1HatsShopTab", kButton, [](Shop& shop, Name) { shop.switchSubTab(kHats); }},
        {"2TShirtsShopTab", kButton, [](Shop& shop, Name) { shop.switchSubTab(kShirts); }},
        {"3BackPackShopTab", kButton, [](Shop& shop, Name) { shop.switchSubTab(kBackItems); }},
        {"Hats ", kTiles, [](Shop& shop, Name tile) { shop.jumpToTile(kHats, tile); }},
        {"Shirts ", kTiles, [](Shop& shop, Name tile) { shop.jumpToTile(kShirts, tile); }},
        {"BackPacks ", kTiles, [](Shop& shop, Name tile) { shop.jumpToTile(kBackItems, tile); }},
        {"ClearAll", kButton, [](Shop& shop, Name) { shop.OcistiMajmuna(); }},
        {"Preview Button", kButton, [](Shop& shop, Name) { PreviewState ? shop.PreviewItem() : void(); }},
        {"Buy Button", kButton, [](Shop& shop, Name) { shop.KupiItem(); }},
        {"Shop Banana", kOffer, [](Shop& shop, Name) { shop.KupiBananu(); }},
        {"Shop POWERUP Double Coins", kOffer, [](Shop& shop, Name) { shop.KupiDoubleCoins(); }},
        {"Shop POWERUP Magnet", kOffer, [](Shop& shop, Name) { shop.KupiMagnet(); }},
        {"Shop POWERUP Shield", kOffer, [](Shop& shop, Name) { shop.KupiShield(); }},
    };
    const Command* found = std::ranges::find_if(kCommands, [&](const Command& command) {
        return command.kind == kTiles ? name.starts_with(command.name) : name == command.name;
    });
    return found == std::end(kCommands) ? nullptr : found;
}

// Returns whether the name belongs to the shop, not whether anything was done: a tap dropped below
// still gives true. Names that start with "ShopInApp" are claimed without an action here.
bool ShopManagerFull::tap(std::string_view name) {
    const Command* command = commandFor(name);
    if (!command) return name.starts_with("ShopInApp");

    // The buttons of a closed shop are still in reach while it slides away.
    if (!otvorenShop || (swipedFrom(pressPoint) && command->kind != Command::kButton)) return true;
    command->act(*this, name);
    playSound(PlaySounds::Play_Button_OpenLevel);
    return true;
}

// Makes a list glide to a tapped tile. Tile numbers start at 1 and the list counts from the
// bottom: with 10 tiles, tile 3 gives position 10 - 3 = 7, which `report` turns back into index 9
// - 7 = 2.
void ShopManagerFull::jumpToTile(int category, std::string_view name) {
    const Rack items = rack(category);
    const std::string_view rest = name.substr(items.category.tileName.size());
    // Reads up to the next space, or to the end if there is none. Text that is no number gives 0,
    // so index -1 is checked.
    const int number = parseInt(rest.substr(0, rest.find(' '))).value_or(0);
    if (items.has(number - 1)) items.category.control().currentValue = items.count - number;
}

// Does its work only in frames with a press or a release. It has to see the press before `tap`
// handles the same touch, as `tap` measures the swipe from the `pressPoint` stored here.
void ShopManagerFull::givePressFeedback() {
    if (!input().pressed() && !input().released()) return;
    const Ref<Object> picked = pickObject(interfaceCamera());
    const std::string_view name = picked ? std::string_view(picked->name()) : "";
    Renderer& clearAllGlow = child("3 Customize/Costumization BG/ClearAll/ClearAll_Selected").get<Renderer>();

    if (input().pressed()) {
        pressPoint = input().pointer();
        pressHit = !name.empty();
        clearAllGlow.setEnabled(name == "ClearAll");
        const Command* command = commandFor(name);
        // `picked` can be dereferenced in both branches: an empty name equals neither of these and
        // matches no command.
        if (name == "NekiNaziv" || name == "NekiNaziv1") {
            feedback.press(*picked);
        } else if (command && command->kind != Command::kTiles && picked->isWithin(object())) {
            feedback.press(*picked, kButtonPress);
        }
    } else {
        feedback.release();
        clearAllGlow.setEnabled(false);
        // Needs a press that began on a named object, though not necessarily on this one. Commands
        // get their sound from `tap`.
        if (pressHit && name == "NekoDugme") playSound(PlaySounds::Play_Button_OpenLevel);
    }
}

}  // namespace shop

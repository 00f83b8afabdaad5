/*
 * Checks how the shops share the level map with its buttons, walks, tutorial and back key.
 * KameraMovement::makniPopup holds the popup that is up, and most tests compare it before and
 * after the shop closes. Preferences that a test changes are set before open, so that the boot
 * reads them.
 */
#include <gmock/gmock.h>

#include "frontend/shop/card_shop.h"
#include "map_game.h"

namespace menus {
namespace {

using enum KameraMovement::PopupState;
using shop::ShopManagerFull;

TEST(MapShop, ThreeButtonsOpenItAndOneBackKeyOnlyClosesIt) {
    const std::pair<const char*, int> buttons[] = {{"ShopKucica", shop::kCustomiseTab},
                                                   {"_TopLeft/Coins", shop::kFreeCoinsTab},
                                                   {"BananaHolder/Bananas", shop::kBananaTab}};
    MapGame game;
    game.open();
    for (const auto& [button, tab] : buttons) {
        driver::tap(button);
        game.run("wait 1\nexpect tappable Level1 false\nexpect visible Level1Move false");
        EXPECT_EQ(ShopManagerFull::AktivanTab, tab) << button;
        // On a map without a popup the same key leads to the overview, so staying in this scene
        // shows that one press did not do both.
        game.run("key Escape\nwait 2\nexpect scene \"_Mapa 1 Banana\"\nexpect visible Level1Move true");
        EXPECT_EQ(KameraMovement::makniPopup, kNoPopup);
    }
}

TEST(MapShop, TheCountersFollowAPurchase) {
    MapGame game;
    prefs().setInt("TotalMoney", 5000);
    game.open();
    game.run(R"(
        tap BananaHolder/Bananas
        wait 1.5
        tap "Shop Banana"
        tap ButtonBackShop
        expect text "BananaHolder/Bananas/Banana Number" 1)");
    // The price is read from StagesParser, so the test holds when the price changes.
    EXPECT_EQ(textOf("_TopLeft/Coins/Coins Number"), std::to_string(5000 - StagesParser::bananaCost));
    EXPECT_EQ(KameraMovement::makniPopup, kNoPopup);
}

TEST(MapShop, AWalkThatEndsBehindItOpensItsPopupAfterwards) {
    MapGame game({.won = 3});
    game.open();
    // The shop is opened during the walk from level 1 to level 3, and the wait gives the walk time
    // to end behind it. The mission popup must not replace the shop, but has to follow once the
    // shop is closed.
    game.run("tap Level3\ntap ShopKucica\nwait 5");
    EXPECT_EQ(KameraMovement::makniPopup, kShop);
    driver::tap("ButtonBackShop");
    game.awaitPopup(kMissionPopup);
    EXPECT_EQ(StagesParser::currentLevel, 3);
}

TEST(MapShop, TheTutorialPaysForTheFirstHatAndEndsWhenItIsWorn) {
    MapGame game;
    // Replaces the 2#1 that the constructor stored, so it has to come after the constructor and
    // before open.
    prefs().setText("OdgledaoTutorial", "2#2");
    game.open();
    auto& map = find("Main Camera").get<KameraMovement>();
    // The test puts the map into the tutorial's state by hand and starts its routine directly,
    // rather than playing up to that point.
    KameraMovement::makniPopup = kShopTutorial;
    map.startRoutine(map.PokaziMuCustomize());
    // No money was saved, so the purchase can succeed only if the tutorial provides it, and none
    // may be left over.
    game.run(R"(
        expect tappable ShopKucica false
        wait 2
        tap ShopKucica
        wait 2
        tap "Buy Button"
        wait 0.5
        tap "Buy Button"
        expect pref TotalMoney 0
        expect pref AktivniItemi starts 0#
        expect pref OdgledaoTutorial 3#1)");
    EXPECT_EQ(KameraMovement::makniPopup, kShop);

    // After the restart the 3 has to come from the stored 3#1, not from the value in memory.
    game.restart();
    game.open();
    EXPECT_EQ(StagesParser::odgledaoTutorial, 3);
}

TEST(MapShop, TheOpenCardShopCountsAsAPopup) {
    MapGame game;
    game.open();
    game.load(R"(<object tag="MainCamera"><Camera/></object><object name="Cards" prefab="shop/card_shop"/>)");
    game.frames();
    game.goTo(kMapScenes[0]);
    find("HolderShipFreeCoins").setLocalPosition(Vec3(0));
    // The poke at the map's own back button must have no effect while the card shop is open; the
    // scene check after the first Escape would reveal it.
    game.run("tap HolderShipFreeCoins\nwait 0.5\npoke ButtonBackToWorlds");
    ASSERT_TRUE(shop::ShopManager::otvorenShop);

    game.run("key Escape\nwait 2\nexpect scene \"_Mapa 1 Banana\"");
    EXPECT_FALSE(shop::ShopManager::otvorenShop);
    // With the card shop closed, the second press reaches the map and leaves it.
    game.run("key Escape\nuntil-scene \"All Maps\" 1.2");
}

}  // namespace
}  // namespace menus

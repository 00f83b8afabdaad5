/*
 * Checks the shop panel's tabs, its opening and closing, and how it tells taps from swipes, mostly
 * with input that comes too early. driver::tap acts without waiting for the panel to settle, while
 * tapAndSettle and waits of kSettled let the animations finish. The tests then look at the open
 * tab, the lists still running and the place of the hero.
 */
#include "shop/shop_fixture.h"

using namespace shop;

namespace {

class Panel : public ShopTest {
protected:
    // Each list has a static flag of its own. One left set after closing means that a delayed
    // start was not cancelled.
    static bool anyListRuns() {
        return ObjShop::Shop || ObjFreeCoins::FreeCoins || ObjPowerUps::PowerUps ||
               ObjCustomizationHats::CustomizationHats || ObjCustomizationShirts::CustomizationShirts ||
               ObjCustomizationBackPacks::CustomizationBackPacks;
    }
    // The depth of the holder tells whether the hero has been brought forward into the shop.
    static bool onStage() { return find("MonkeyHolder").position().z < -30; }
};

TEST_F(Panel, TabsAreLockedForAWhileAndTheFirstOpeningIsStored) {
    start();
    driver::tap("Custumization");
    EXPECT_EQ(stored("OdgledaoTutorial"), "0#1");
    // After 1.2 seconds the tabs are still locked and the tap is ignored; 0.4 later one gets
    // through. That change locks them anew, so ButtonShop half a second afterwards does nothing.
    game.wait(1.2f);
    driver::tap("ButtonPowerUps");
    EXPECT_EQ(Shop::AktivanTab, kCustomiseTab);
    game.wait(0.4f);
    driver::tap("ButtonPowerUps");
    game.wait(0.5f);
    driver::tap("ButtonShop");
    EXPECT_EQ(Shop::AktivanTab, kPowerUpsTab);
    EXPECT_FALSE(onStage());
    EXPECT_FALSE(driver::findTapPoint("Buy Button"));
}

TEST_F(Panel, ReopensOnATabHoweverSoonAfterClosing) {
    start();
    driver::tap("Custumization");
    driver::tapKey(Key::Escape);
    // Opens while the closing is still under way, whose remaining steps must not shut the new tab
    // or bring up the wardrobe's buy button.
    live().open(kFreeCoinsTab);
    game.wait(kSettled);
    EXPECT_TRUE(driver::findTapPoint("ShopFCWatchVideo"));
    EXPECT_FALSE(driver::findTapPoint("Buy Button"));

    driver::tapKey(Key::Escape);
    // With the shop open, Escape closes it and must not quit the game.
    EXPECT_EQ(game.run("print quit"), "false\n");
    EXPECT_FALSE(Shop::otvorenShop);
}

TEST_F(Panel, ClosingCancelsWhatIsPending) {
    start();
    driver::tap("Custumization");
    driver::tapKey(Key::Escape);
    game.wait(kSettled);
    EXPECT_FALSE(anyListRuns() || onStage());

    tapAndSettle("Custumization");
    driver::tap("2TShirtsShopTab");
    driver::tapKey(Key::Escape);
    // Hands the tap straight to the shop, past the pointer, while it is closing. It must not open
    // a tab again.
    live().tap("ButtonShop");
    game.wait(kSettled);
    EXPECT_FALSE(anyListRuns() || onStage() || Shop::otvorenShop);
    EXPECT_TRUE(driver::findTapPoint("Play"));
}

TEST_F(Panel, LeavingTheWardrobeInMidTurnLeavesTheHeroBehind) {
    startInWardrobe();
    driver::tap("3BackPackShopTab");
    tapAndSettle("ButtonShop");
    EXPECT_FALSE(onStage());
}

TEST_F(Panel, TappingTheOpenTabKeepsItsList) {
    startInWardrobe();
    tapAndSettle("2TShirtsShopTab");
    // The shirts must stay, although opening this tab afresh starts with the hats.
    tapAndSettle("ButtonCustomize");
    EXPECT_TRUE(driver::findTapPoint("Shirts 1 - Sailor"));
}

TEST_F(Panel, ButtonsKeepTheirSize) {
    start();
    for (int round = 0; round < 3; ++round) {
        for (const char* button : {"Custumization", "ClearAll", "ButtonBackShop"}) {
            const Vec3 size = find(button).localScale();
            tapAndSettle(button);
            // The comparison is exact, so the press effect must put back the very same scale and
            // not one that is merely close.
            EXPECT_EQ(find(button).localScale(), size) << button;
        }
    }

    // What a screen does to its own button while it is held is the screen's to undo, whichever runs first.
    const Vec2 music = driver::findTapPoint("ButtonMusic").value();
    driver::press(music);
    find("ButtonMusic").setLocalScale(Vec3(1.2f));
    driver::release();
    EXPECT_EQ(find("ButtonMusic").localScale(), Vec3(1.2f));
}

TEST_F(Panel, ATapJumpsToATileButASwipeIsNoTap) {
    startInWardrobe(5000);
    select<ObjCustomizationHats>(10);
    driver::tap("Hats 12 - Wizard Hat");
    EXPECT_EQ(ObjCustomizationHats::swipeCtrl->currentValue, 3);

    tapAndSettle("ButtonPowerUps");
    const Vec2 magnet = driver::findTapPoint("Shop POWERUP Magnet").value();
    // Starts on the magnet, which a tap would buy, and moves 40 pixels, so the coins must stay at
    // 5000.
    driver::drag(magnet, magnet + Vec2(0, 40), 0.2f);
    EXPECT_EQ(Store::currentMoney, 5000);
}

TEST_F(Panel, APageThatWasLikedIsGreyedOut) {
    prefs().setInt("LikeDurnsey", 1);
    start();
    tapAndSettle("FreeCoins");
    const Object& tiles = find("Free Coins Tabovi");
    // Without its collider the tile cannot be tapped. The other page's tile must keep its own.
    EXPECT_FALSE(tiles.child("ShopFCDYLikePage").get<Collider3D>().enabled());
    EXPECT_TRUE(tiles.child("ShopFCCVLikePage").get<Collider3D>().enabled());
}

}  // namespace

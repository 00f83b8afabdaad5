/*
 * Checks that coins are taken exactly once, only for what can be paid, and that purchases reach
 * the disk. Most tests start in the wardrobe with a chosen sum and hat 0, priced at 150, selected.
 * They then tap the buy button and read the money, the stored records and the button itself.
 */
#include "shop/shop_fixture.h"

using namespace shop;

namespace {

using Purchase = ShopTest;

TEST_F(Purchase, ExactCoinsBuyAndOneLessOnlyShakesTheDisplay) {
    startInWardrobe(149);
    driver::tap("Buy Button");
    EXPECT_TRUE(live().child("Shop Interface/Coins").get<ClipPlayer>().isPlaying());
    EXPECT_EQ(stored("UserSveKupovineHats"), "absent");

    Store::addMoney(1);
    driver::tap("Buy Button");
    // The fallback of -1 keeps a missing entry from passing as the expected 0.
    EXPECT_EQ(prefs().getInt("TotalMoney", -1), 0);
    EXPECT_EQ(stored("UserSveKupovineHats"), "1#0#0#0#0#0#0#0#0#0#0#0#0#0#0#");
    EXPECT_EQ(textOf(find("ButtonBuy")), "Equip");
}

TEST_F(Purchase, TheButtonTurnsGreyForWhatCannotBeBought) {
    for (const auto& [coins, face] : {std::pair{149, "ui/wide_grey"}, {150, "ui/wide_green"}}) {
        startInWardrobe(coins);
        EXPECT_EQ(find("Buy Button").get<Sprite>().image.path(), face) << coins;
    }
}

TEST_F(Purchase, CoinsSpentOnAnotherTabAreNotSpentAgain) {
    startInWardrobe(200);
    EXPECT_EQ(Shop::BuyButtonState, BuyState::Buy);
    // The magnet takes 100 of the 200 coins, so the hat at 150 that was affordable before must now
    // be too dear.
    for (const char* button : {"ButtonPowerUps", "Shop POWERUP Magnet", "ButtonCustomize"}) tapAndSettle(button);
    EXPECT_EQ(Shop::BuyButtonState, BuyState::TooDear);

    // Forces an outdated state on the button, to prove that buying compares the price with the
    // money again.
    Shop::BuyButtonState = BuyState::Buy;
    driver::tap("Buy Button");
    EXPECT_EQ(Store::currentMoney, 100);

    // Nor does a button left reading "Equip" put on a hat that was never bought.
    Shop::BuyButtonState = BuyState::Equip;
    driver::tap("Buy Button");
    EXPECT_EQ(Store::glava, -1);
    EXPECT_EQ(stored("AktivniItemi"), "absent");
}

TEST_F(Purchase, NoTapDuringAChangeOfListsBuysAnotherItem) {
    startInWardrobe(5000);
    for (const char* button : {"2TShirtsShopTab", "1HatsShopTab", "2TShirtsShopTab"}) {
        driver::tap(button);
        for (int tap = 0; tap < 30; ++tap) driver::tap("Buy Button");
    }
    // However many taps fall into the changes, only the first shirt for 100 and the first hat for
    // 150 are bought. The second visit to the shirts finds its shirt already owned.
    EXPECT_EQ(Store::currentMoney, 5000 - 100 - 150);
}

TEST_F(Purchase, AnIndexOutOfRangeDoesNothing) {
    startInWardrobe(5000);
    // The hats run from 0 to 14, so 15 is the first index past the end.
    for (const int index : {-1, 15, 998}) {
        Shop::AktivanItemSesir = index;
        live().PreviewItem();
        live().KupiItem();
        live().ProveraTrenutnogItema(index);
    }
    EXPECT_EQ(Store::currentMoney, 5000);
    EXPECT_EQ(hatsShown(), std::vector{0});
}

TEST_F(Purchase, CoinsAndGoodsReachTheDiskWithoutAnotherSave) {
    prefs().setText("PowerUps", "1#0#2");
    startInWardrobe(1100);
    for (const char* button : {"Buy Button", "ButtonPowerUps", "Shop POWERUP Magnet", "ButtonShop", "Shop Banana"}) {
        tapAndSettle(button);
    }
    // The hat, the magnet and a banana leave 1100 - 150 - 100 - 800 = 50 coins, so this second
    // banana cannot be paid for and the count stays at 1.
    tapAndSettle("Shop Banana");
    prefs().finishSaves();

    const TemporaryFolder copy;
    std::filesystem::copy(dataFolder(), copy.path());
    // Reads a copy of the folder through a Preferences object of its own, so values held only in
    // memory would be missed. finishSaves has to come before the copy, or writes still under way
    // could be lost.
    const Preferences disk(copy.path());
    EXPECT_EQ(disk.getInt("TotalMoney"), 50);
    EXPECT_EQ(disk.getInt("TotalBananas"), 1);
    EXPECT_EQ(disk.getText("PowerUps"), "1#1#2");
    EXPECT_TRUE(disk.getText("UserSveKupovineHats").starts_with("1#0#"));
}

}  // namespace

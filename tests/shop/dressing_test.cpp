/*
 * Checks what the hero wears while items are tried on, equipped, cleared or restored from saved
 * records. Tests compare three things that must agree at the right moments: the visible parts of
 * the model, the outfit in the static fields of Store, and the stored text AktivniItemi, which
 * holds hat, shirt and back item with -1 for none.
 */
#include "shop/shop_fixture.h"

using namespace shop;

namespace {

class Dressing : public ShopTest {
protected:
    static const Mesh* meshOf(const Object& object) { return object.get<MeshRenderer>().mesh; }
};

TEST_F(Dressing, ATriedOnHatReplacesTheWornOneUntilTheShopCloses) {
    prefs().setText("AktivniItemi", "5#-1#-1");
    startInWardrobe();
    select<ObjCustomizationHats>(3);
    EXPECT_EQ(hatsShown(), std::vector{3});
    EXPECT_TRUE(shows("Kosa"));
    // Trying on changes only the model. The store still holds hat 5, which hides the hair, and
    // closing the shop dresses the hero from it again.
    EXPECT_EQ(std::tuple(Store::glava, Store::imaKosu), std::tuple(5, false));

    select<ObjCustomizationHats>(9);
    EXPECT_EQ(hatsShown(), std::vector{3}) << "hat 9 is locked";
    tapAndSettle("ButtonBackShop");
    EXPECT_EQ(hatsShown(), std::vector{5});
    EXPECT_FALSE(shows("Kosa"));
}

TEST_F(Dressing, AHatHidesTheEarsAfterEverySceneLoad) {
    start();
    // Hat 11 comes last, so the ears must return after three hats that hid them.
    for (const int hat : {10, 12, 14, 11}) {
        prefs().setText("AktivniItemi", fmt::format("{}#-1#-1", hat));
        game.run("load MainScene\nwait 0.2");
        EXPECT_EQ(shows("Usi"), hat == 11) << hat;
        EXPECT_EQ(Store::imaUsi, hat == 11) << hat;
    }
}

TEST_F(Dressing, AShirtIsPutOnWithItsTintAndTakenOff) {
    // Shirt 4 is already owned, so the buy button puts it on and a second tap takes it off, with
    // no coins involved.
    prefs().setText("UserSveKupovineShirts", "0#0#0#0#1#");
    startInWardrobe();
    tapAndSettle("2TShirtsShopTab");
    select<ObjCustomizationShirts>(4);
    driver::tap("Buy Button");
    EXPECT_EQ(stored("AktivniItemi"), "-1#4#-1");
    EXPECT_EQ(Store::bojaMajice, live().shirtColor(4));
    EXPECT_EQ(model().child("custom_Majica").get<MeshRenderer>().color, live().shirtColor(4));

    driver::tap("Buy Button");
    EXPECT_EQ(stored("AktivniItemi"), "-1#-1#-1");
    EXPECT_FALSE(shows("custom_Majica"));
}

TEST_F(Dressing, WingsSpreadInTheShopAndClearAllTakesEverythingOff) {
    prefs().setText("AktivniItemi", "10#1#5");
    start();
    const Object& wings = backItemOf(model(), 5);
    EXPECT_EQ(meshOf(wings), meshOf(find("RefZaSedenje_SlepiMisKrila")));
    // The wings have one mesh for the shop and another outside it. Closing must put the second one
    // back even after the wings were taken off, as the last check shows.
    tapAndSettle("Custumization");
    EXPECT_EQ(meshOf(wings), meshOf(find("RefZaShop_SlepiMisKrila")));

    tapAndSettle("ClearAll");
    EXPECT_EQ(stored("AktivniItemi"), "-1#-1#-1");
    EXPECT_TRUE(hatsShown().empty() && !wings.active() && !shows("custom_Majica"));
    EXPECT_TRUE(shows("Usi") && shows("Kosa") && Store::imaUsi && Store::imaKosu);
    tapAndSettle("Preview Button");
    // The preview tries on the selected hat 0, although nothing is equipped.
    EXPECT_EQ(hatsShown(), std::vector{0});
    tapAndSettle("ButtonBackShop");
    EXPECT_EQ(meshOf(wings), meshOf(find("RefZaSedenje_SlepiMisKrila")));
}

TEST_F(Dressing, TheProgressStoreCanReapplyAndEraseTheOutfit) {
    prefs().setText("UserSveKupovineHats", "0#0#1#");
    start();
    // Writing the field alone does not dress the model; the call below applies it.
    Store::glava = 2;
    Store::Instance()->ShopDeoIzCompareScores();
    game.frames(2);
    EXPECT_EQ(hatsShown(), std::vector{2});

    Store::Instance()->ObrisiProgresNaLogOut();
    game.frames(2);
    EXPECT_TRUE(hatsShown().empty());
    // Erasing the progress also takes away ownership, so the tick on the hat goes.
    EXPECT_FALSE(live().HatsObjects[2]->child("Stikla").activeSelf());
}

}  // namespace

/*
 * Checks how the shop turns its item list and the saved records into tiles, prices, unlocked items
 * and gifts. Tests write preferences or alter the list first and then call start or
 * startInWardrobe, which makes the shop read them. Most results are compared as the short text
 * that describe() makes of a tile.
 */
#include "frontend/shop/prices.h"
#include "level/texts/language_manager.h"
#include "shop/shop_fixture.h"

using namespace shop;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr std::string_view kPrice = "Polje za unos COINA U shopu - Shop";
constexpr std::string_view kFullPrice = "Polje za unos COINA U shopu - Shop_NoDiscount";
constexpr std::string_view kEnglishList = "texts/xmls/Shop/Shop_en.xml";

class Catalogue : public ShopTest {
protected:
    void readAgain() {
        live().RefresujImenaItema();
        game.frames(2);
    }

    /// What a tile shows, in words.
    static std::string describe(const Object& tile) {
        // The parts come in a fixed order: lock, tick, price to pay, full price, badge. "300 400
        // -25%" is thus a hat reduced from 400 to 300. The checks use activeSelf, which ignores
        // the parents, so a tile can be described while its list is closed.
        std::vector<std::string> parts;
        if (tile.child("Zakkljucano").activeSelf()) parts.emplace_back("lock");
        if (tile.child("Stikla").activeSelf()) parts.emplace_back("tick");
        for (const std::string_view field : {kPrice, kFullPrice}) {
            if (tile.child(field).activeSelf()) parts.push_back(textOf(tile.child(field).child("Coins Number")));
        }
        if (tile.child("Bedz - Popust").activeSelf()) parts.push_back(textOf(tile.child("Bedz - Popust/Text/Number")));
        return join(parts, " ");
    }
    static std::string hat(int index) { return describe(*live().HatsObjects.at(index)); }

    // Has to run before the shop starts, because it replaces the asset from which the shop reads
    // its list.
    void changeList(const std::function<void(std::vector<XmlElement>&)>& change) {
        XmlElement list = loadXml(kEnglishList);
        change(list.children);
        game.addAsset(kEnglishList, formatXml(list));
    }
};

TEST(Prices, ADiscountIsTheDigitsAfterThePoint) {
    // The discount is read as a fraction, so "5" takes off half and "05" only a twentieth. The
    // amount paid drops what follows the point: 94.5 costs 94, and 200 less 0.60 comes to 79.99999
    // and costs 79.
    const struct {
        const char *full, *discount, *reduced;
        int paid;
    } offers[] = {{"100", "25", "75", 75},  {"100", "5", "50", 50},      {"100", "05", "95", 95},
                  {"135", "3", "94.5", 94}, {"2000", "0", "2000", 2000}, {"200", "60", "79.99999", 79}};
    for (const auto& offer : offers) {
        EXPECT_EQ(discountedPrice(offer.full, offer.discount), offer.reduced);
        EXPECT_EQ(wholePrice(offer.reduced), offer.paid);
    }
    for (const char* bad : {"", "free", "-5", "1e30", "nan"}) EXPECT_FALSE(wholePrice(bad)) << bad;
}

TEST_F(Catalogue, IsReadUnaskedWithoutUndressingTheHero) {
    prefs().setText("AktivniItemi", "1#2#3");
    prefs().setText("UserSveKupovineHats", "0#1#0#0#0#0#0#0#0#0#0#0#0#0#1#");
    // Each number is the index of the last item unlocked at the previous read, for hats, shirts
    // and back packs. This read unlocks hats up to 8, so 6 and 8 are new and 2 is not.
    prefs().setText("OtkljucaniItemi", "5#8#3");
    start();

    EXPECT_EQ(hat(0), "150");
    EXPECT_EQ(hat(1), "tick");
    EXPECT_EQ(hat(2), "300 400 -25%");
    // "New" takes the place of the percentage on the badge, while both prices stay.
    EXPECT_EQ(hat(6), "800 1000 New");
    EXPECT_EQ(hat(8), "1200 New");
    EXPECT_EQ(hat(11), "lock");
    // Hat 14 is owned but still locked, so it shows both marks and no price.
    EXPECT_EQ(hat(14), "lock tick");
    EXPECT_EQ(live().HatsObjects[2]->child(kPrice).child("Coins Number").get<TextLabel>().color, Shop::PopustBoja);
    EXPECT_EQ(std::tuple(Store::cost_doublecoins, Store::cost_magnet, Store::cost_shield, Store::bananaCost),
              std::tuple(250, 100, 300, 800));
    EXPECT_EQ(stored("AktivniItemi"), "1#2#3");
    EXPECT_EQ(hatsShown(), std::vector{1});
}

TEST_F(Catalogue, WorldsUnlockItemsWhichAreNewUntilTheNextRead) {
    start();
    EXPECT_EQ(stored("OtkljucaniItemi"), "8#8#3");
    EXPECT_EQ(hat(0), "150");
    EXPECT_EQ(hat(1), "200 New");

    // One entry for each world after the first, so a further world needs a further entry. World 1
    // raises the last hat from 8 to 9, which makes hat 9 new; the next read finds 9 already
    // stored, and the mark goes.
    const char* counts[] = {"9#9#4", "11#11#5", "12#12#6", "14#14#7", "14#14#7"};
    for (int world = 1; world < kWorldCount; ++world) {
        Store::unlockedWorlds[world] = true;
        readAgain();
        EXPECT_EQ(stored("OtkljucaniItemi"), counts[world - 1]);
        EXPECT_EQ(hat(9), world == 1 ? "1500 New" : "1500");
    }
    EXPECT_EQ(hat(11), "2250 3000 -25%");
}

TEST_F(Catalogue, TheNewsMarkGoesOnceEveryListWithNewsWasOpened) {
    // One less than the 8#8#3 of a fresh start for hats and shirts but equal for back packs, so
    // only two lists have news and the third tab gets no mark.
    prefs().setText("OtkljucaniItemi", "7#7#3");
    start();
    const Object& mark = find("Custumization").child("Znak Uzvika telo");
    for (const char* subTab : {"1HatsShopTab", "2TShirtsShopTab"}) {
        EXPECT_TRUE(mark.active());
        tapAndSettle("Custumization");
        EXPECT_FALSE(tryFind("3BackPackShopTab/Znak Uzvika telo"));
        tapAndSettle(subTab);
        tapAndSettle("ButtonBackShop");
    }
    EXPECT_FALSE(mark.active());
}

TEST_F(Catalogue, EveryLanguageHasEveryItemAtTheSamePrice) {
    start();
    // Copies, because each later read replaces the lists of the live shop.
    const Shop::Texts prices = live().CoinsShirts;
    const Shop::Texts english = live().ImenaHats;
    for (const std::string_view code : kLanguageCodes) {
        LanguageManager::chosenLanguage = code;
        readAgain();
        EXPECT_EQ(live().CoinsShirts, prices) << code;
        EXPECT_EQ(live().ImenaHats == english, code == kEnglish) << code;
        EXPECT_THAT(live().ImenaBackPacks, testing::AllOf(testing::SizeIs(8), Each(Not(testing::IsEmpty()))));
    }
    EXPECT_THAT(game.log(), Not(Contains(HasSubstr("shop item list"))));
}

TEST_F(Catalogue, ABadItemIsLoggedAndNotSoldAndShiftsNoPrice) {
    // Item 0 names the wrong category, item 1 has a negative price and item 38 claims to be a hat
    // far down the list. Items go by their position, so hat 3, the double coins and the magnet
    // must keep their own prices.
    changeList([](std::vector<XmlElement>& items) {
        items[0].attributes = {{"kategorija", "Shirts"}, {"coins", "1"}, {"popust", "0"}};
        items[1].attributes = {{"kategorija", "Hats"}, {"coins", "-200"}, {"popust", "0"}};
        items[38].attributes = {{"kategorija", "Hats"}, {"coins", "1"}, {"popust", "0"}};
    });
    startInWardrobe(1000);
    EXPECT_THAT(game.log(), Contains(HasSubstr("shop item list, line")).Times(3));
    EXPECT_EQ(hat(3), "350 New");
    EXPECT_EQ(std::tuple(Store::cost_doublecoins, Store::cost_magnet), std::tuple(250, 100));
    for (const int item : {0, 1}) {
        select<ObjCustomizationHats>(item);
        tapAndSettle("Buy Button");
    }
    EXPECT_EQ(Store::currentMoney, 1000);
    EXPECT_THAT(Shop::SveStvariZaOblacenjeHats, Each(0));
}

// One missing item could shift all that follow, so no outfit is sold at all. The unlocked counts
// are stored nevertheless.
TEST_F(Catalogue, AListOfTheWrongLengthSellsNoOutfit) {
    changeList([](std::vector<XmlElement>& items) { items.pop_back(); });
    startInWardrobe(1000);
    tapAndSettle("Buy Button");
    tapAndSettle("ButtonBackShop");
    EXPECT_THAT(game.log(), Contains(HasSubstr("41 items instead of 42")));
    EXPECT_EQ(stored("OtkljucaniItemi"), "8#8#3");
    EXPECT_EQ(Store::currentMoney, 1000);
}

TEST_F(Catalogue, DamagedRecordsFallBackFieldByField) {
    // 15 is past the last hat, 14, and x is no number, so both become -1, while the shirt 2
    // between them survives.
    prefs().setText("AktivniItemi", "15#2#x");
    prefs().setText("OtkljucaniItemi", "99#");
    // Only a 1 closed by # counts as owned. The fields 7, x and the empty one become 0, the fifth
    // keeps its 1, and the last 1 is dropped because no # follows it.
    prefs().setText("UserSveKupovineHats", "1#7#x##1#1");
    start();
    EXPECT_EQ(std::tuple(Store::glava, Store::majica, Store::ledja), std::tuple(-1, 2, -1));
    EXPECT_EQ(Shop::StariBrojOtkljucanihKapa, 0);
    EXPECT_EQ(join(Shop::SveStvariZaOblacenjeHats, ""), "100010000000000");
}

TEST_F(Catalogue, AGiftIsTheFirstUnlockedItemThatIsNotOwned) {
    // Owns hats 0 to 8, which are all those unlocked at the start, and below only shirt 0. The
    // search therefore passes over the hats and ends at shirt 1.
    prefs().setText("UserSveKupovineHats", "1#1#1#1#1#1#1#1#1#");
    prefs().setText("UserSveKupovineShirts", "1#");
    start();
    const OutfitItem gift = live().nextGift().value();
    EXPECT_EQ(std::tuple(gift.category, gift.index), std::tuple(kShirts, 1));
    EXPECT_EQ(live().iconOf(gift).object().name(), "Polka Dots Icon");
    live().give(gift);
    EXPECT_EQ(describe(*live().ShirtsObjects[1]), "tick");
    EXPECT_THAT(stored("UserSveKupovineShirts"), testing::StartsWith("1#1#0#"));
}

}  // namespace

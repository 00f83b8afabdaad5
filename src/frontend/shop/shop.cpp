// The shop's start, its frame and its labels.

#include "frontend/shop/shop.h"

#include "frontend/shop/prices.h"
#include "frontend/shop/rack.h"
#include "frontend/shop/swipe_lists.h"
#include "frontend/shop/tiles.h"
#include "level/build_index.h"
#include "level/progress/progress_store.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"

namespace shop {
namespace {

// Just above 3:2, so that screens of 3:2 (1.5) and 4:3 count as narrow, while 16:10 (1.6) does
// not.
constexpr float kNarrowAspect = 1.51f;
constexpr Vec3 kNarrowBackButton{-1.58f, -0.8f, 0};
constexpr Vec3 kStageOnMenu{6.586132f, -5.05306f, -31.75042f};
constexpr Vec3 kStageOnMap{-16.58703f, -98.95457f, -50};

constexpr int kHatCount = 15;
// Hat indices, counted from 0. They matter only when EarsAndHairCustomization is on.
constexpr int kHatsOverEars[] = {10, 12, 14};
constexpr int kHatUnderHair = 3;

// Gathers the static members of one list holder, so that code for any category can reach them
// without naming the holder's type. The switch and the control are function pointers, and listOn
// is a reference, so a reader sees its present value.
template <class Holder>
Category categoryOf(std::string_view word, std::string_view tileName, std::string_view button,
                    std::string_view ownedKey, float yaw) {
    // The controller is looked up at each call, since the table below is built before a scene can
    // have set it.
    const auto control = []() -> SwipeControl& { return *Holder::swipeCtrl; };
    return {word, tileName, button, ownedKey, yaw, Holder::switchList, Holder::listOn, control};
}

// The order must follow kHats, kShirts and kBackItems, because rack finds an entry by the category
// less kHats.
const Category kCategories[] = {
    categoryOf<ObjCustomizationHats>("Hats", "Hats ", "1HatsShopTab", "UserSveKupovineHats", 90),
    categoryOf<ObjCustomizationShirts>("Shirts", "Shirts ", "2TShirtsShopTab", "UserSveKupovineShirts", 150),
    categoryOf<ObjCustomizationBackPacks>("BackPack", "BackPacks ", "3BackPackShopTab", "UserSveKupovineBackPacks", 35),
};

}  // namespace

std::optional<int> Rack::price(int index) const {
    // The price texts are filled only once the items are read. Until then each index is out of
    // range and yields no price, which the buy button treats as locked.
    return index >= 0 && index < std::ssize(coins) ? wholePrice(coins[index]) : std::nullopt;
}

// Builds a view of one category. Most members refer to the shop's own fields, so writing through
// even a const Rack changes the shop. The count is a copy, so a Rack made before the tiles are
// counted keeps the old number. The initialisers follow the member order of Rack, and several
// neighbours share a type: swapping two of them would still compile.
Rack ShopManagerFull::rack(int category) {
    // The clamp keeps the table access in range for a wrong number, so that the failure at the end
    // can report it. Category 7 picks the last entry here, matches no case and ends in fail.
    const Category& facts = kCategories[std::clamp(category, kHats, kBackItems) - kHats];
    // clang-format off
    switch (category) {
        case kHats:
            return {facts, *CustomizationHats, HatsObjects, BrojItemaShopHats,
                    ImenaHats, CoinsHats, BananaHats, PopustHats,
                    ZakljucaniHats, SveStvariZaOblacenjeHats, StagesParser::svekupovineGlava,
                    BrojOtkljucanihKapa, StariBrojOtkljucanihKapa, ImaNovihKapa,
                    AktivanSesir, PreviewSesir, TrenutniSelektovanSesir};
        case kShirts:
            return {facts, *CustomizationShirts, ShirtsObjects, BrojItemaShopShirts,
                    ImenaShirts, CoinsShirts, BananaShirts, PopustShirts,
                    ZakljucaniShirts, SveStvariZaOblacenjeShirts, StagesParser::svekupovineMajica,
                    BrojOtkljucanihMajici, StariBrojOtkljucanihMajici, ImaNovihMajica,
                    AktivnaMajica, PreviewMajica, TrenutnoSelektovanaMajica};
        case kBackItems:
            return {facts, *CustomizationBackPack, BackPacksObjects, BrojItemaShopBackPack,
                    ImenaBackPacks, CoinsBackPacks, BananaBackPacks, PopustBackPacks,
                    ZakljucaniBackPacks, SveStvariZaOblacenjeBackPack, StagesParser::svekupovineLedja,
                    BrojOtkljucanihRanceva, StariBrojOtkljucanihRanceva, ImaNovihRanceva,
                    AktivanRanac, PreviewRanac, TrenutnoSelektovanRanac};
    }
    // clang-format on
    fail("there is no category of outfit {}", category);
}

int& ShopManagerFull::itemUnderList(int subTab) {
    // The array of pointers is temporary, but the items they point to are static, so the returned
    // reference stays valid. Another sub-tab number makes at() throw.
    return *std::array{&AktivanItemSesir, &AktivanItemMajica, &AktivanItemRanac}.at(subTab - kHats);
}

void ShopManagerFull::describe(Type<ShopManagerFull>& type) {
    type.field("HatsObjects", &ShopManagerFull::HatsObjects);
    type.field("ShirtsObjects", &ShopManagerFull::ShirtsObjects);
    type.field("BackPacksObjects", &ShopManagerFull::BackPacksObjects);
    type.field("PowerUpsObjects", &ShopManagerFull::PowerUpsObjects);
    type.field("CoinsHats", &ShopManagerFull::CoinsHats);
    type.field("TShirtColors", &ShopManagerFull::TShirtColors);
    type.field("EarsAndHairCustomization", &ShopManagerFull::EarsAndHairCustomization);
    type.operation("RefresujImenaItema", &ShopManagerFull::RefresujImenaItema);
    // Later than the swipe controllers, which have -3, so the item at the mark is read after they
    // have moved.
    type.order(-1);
}

void ShopManagerFull::onCreate() {
    ShopObject = this;
    OutfitShop::current = this;
    // A scene can be left with its shop open.
    otvorenShop = false;
    // The open tab is static and outlives the scene, so each new shop has to reset it.
    AktivanTab = kNoTab;

    UsiHats.assign(kHatCount, true);
    // With the setting off, ears and hair show under every hat. With it on, hair is hidden by all
    // hats but kHatUnderHair, and ears only by those in kHatsOverEars.
    KosaHats.assign(kHatCount, !EarsAndHairCustomization);
    for (const int hat : kHatsOverEars) UsiHats[hat] = !EarsAndHairCustomization;
    KosaHats[kHatUnderHair] = true;

    // These references are taken before onStart, whose showStocks, counts and translate already
    // use them.
    ButtonShop = find("ButtonBuy");
    ButtonShopSprite = find("Buy Button");
    PreviewShopButton = find("Preview Button");
    CoinsNumber = child("Shop Interface/Coins");
    CustomizationHats = child("3 Customize/Customize Tabovi/1Hats");
    CustomizationShirts = child("3 Customize/Customize Tabovi/2Shirts");
    CustomizationBackPack = child("3 Customize/Customize Tabovi/3BackPack");
    bananaTile = find("Shop Banana");
    bananaStock = child("2 Shop - BANANA/Zid Shop/Zid Header i Footer/Zid Footer Shop/Banana Number");
}

void ShopManagerFull::onStart() {
    if (Camera::main().aspect() < kNarrowAspect) find("ButtonBackShop").setLocalPosition(kNarrowBackButton);
    // Not every screen has this button, so newsMark can stay empty and needs a test before use.
    if (const Ref<Object> button = tryFind("Custumization")) {
        newsMark = button->child("Znak Uzvika telo");
        newsMark->setActive(false);
    }
    AktivanCustomizationTab = kHats;
    showStocks();

    MajmunTibbet = find("MonkeyHolder");
    // Noted before the figure is brought on stage, as this is the place to which it belongs while
    // the customise tab is closed.
    MainScenaPozicija = MajmunTibbet->position();
    ShopCustomizationPozicija = scenes().currentIndex() == kMainMenuScene ? kStageOnMenu : kStageOnMap;

    // The counts must come before ObuciMajmunaNaStartu, which uses them as the limit for the
    // stored indices. With a count of 0 no real index would be within the limit.
    BrojItemaShopHats = CountItemsInShop(*CustomizationHats);
    BrojItemaShopShirts = CountItemsInShop(*CustomizationShirts);
    BrojItemaShopBackPack = CountItemsInShop(*CustomizationBackPack);
    BrojItemaShop = BrojItemaShopHats + BrojItemaShopShirts + BrojItemaShopBackPack;

    ObuciMajmunaNaStartu();
    object().setName("Shop");
    SviItemiInvetory();
    startRoutine(PokreniInicijalizacijuShopa());
    translate();
    // Only starts the reading, which takes place in the next frame, so names and prices are not
    // there yet when onStart returns.
    RefresujImenaItema();
}

void ShopManagerFull::onUpdate() {
    givePressFeedback();
    // The button follows the list while it is swiped. Most frames cost little, since setBuyButton
    // stops at once for an unchanged item.
    if (std::ranges::any_of(kCategories, [](const Category& category) { return category.listOn; })) {
        ProveraTrenutnogItema(itemUnderList(AktivanCustomizationTab));
    }
}

void ShopManagerFull::translate() {
    using Words = LanguageManager;
    // The table is local and not static, so it is built at each call. Its texts are references to
    // the language manager's strings, which are not copied.
    const std::pair<std::string_view, const std::string&> labels[] = {
        {"Shop Interface/Tabs/ButtonFreeCoins/Text", Words::FreeCoins},
        {"Shop Interface/Tabs/ButtonShop/Text", Words::Shop},
        {"Shop Interface/Tabs/ButtonCustomize/Text", Words::Customize},
        {"Shop Interface/Tabs/ButtonPowerUps/Text", Words::PowerUps},
        {"1 Free Coins/Board/Title", Words::FreeCoins},
        {"1 Free Coins/Free Coins Tabovi/ShopFCWatchVideo/Text/Watch Video", Words::WatchVideo},
        {"1 Free Coins/Free Coins Tabovi/ShopFCWatchVideo/Text/Note", Words::NoVideo},
        {"1 Free Coins/Free Coins Tabovi/ShopFCDailyReward/Text/ime", Words::DailyReward},
        {"1 Free Coins/Free Coins Tabovi/ShopFCTimedChest/Text/ime", Words::Reward},
        {"1 Free Coins/Free Coins Tabovi/ShopFCCVLikePage/Text/FollowUs", Words::FollowUs},
        {"1 Free Coins/Free Coins Tabovi/ShopFCDYLikePage/Text/FollowUs", Words::FollowUs},
        {"2 Shop - BANANA/Board/Title", Words::Shop},
        {"2 Shop - BANANA/Shop Tabovi/Shop Banana/Text/Banana", Words::Banana},
        {"2 Shop - BANANA/Shop Tabovi/Shop Banana/Text/Note", Words::LoadingTip2},
        {"3 Customize/Board/Title", Words::Customize},
        {"4 Power-Ups/Board/Title", Words::PowerUps},
        {"4 Power-Ups/Power-Ups Tabovi/Shop POWERUP Double Coins/Text/ime", Words::DoubleCoins},
        {"4 Power-Ups/Power-Ups Tabovi/Shop POWERUP Magnet/Text/ime", Words::CoinsMagnet},
        {"4 Power-Ups/Power-Ups Tabovi/Shop POWERUP Shield/Text/ime", Words::Shield},
    };
    for (const auto& [path, text] : labels) setText(child(path), text, Fit::Fill);
    setText(*ButtonShop, Words::Buy, Fit::Fill);
    // The caption was just set to the word for buying, whatever the item's state. Forgetting the
    // last items lets the next check write the right one.
    for (const int category : kSubTabs) rack(category).lastSet = kNeverSet;
}

// Has to be called after each change to the coins or stocks, since the labels do not follow the
// values by themselves.
void ShopManagerFull::showStocks() {
    setText(CoinsNumber->child("Coins Number"), StagesParser::currentMoney, Fit::Fill);
    setText(bananaStock->child("Number"), StagesParser::currentBananas, Fit::Fill);
    for (const PowerUp powerUp : kPowerUps) {
        setText(stockDisplay(powerUp).child("Number"), StagesParser::stockOf(powerUp), Fit::Fill);
    }
}

}  // namespace shop

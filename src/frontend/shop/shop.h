#pragma once

#include <span>

#include "frontend/shop/swipe_lists.h"
#include "level/interface/picking.h"
#include "level/neighbours.h"
#include "level/outfit.h"

namespace shop {

// The panel's tabs.
inline constexpr int kNoTab = 0;
inline constexpr int kFreeCoinsTab = 1;
inline constexpr int kBananaTab = 2;
inline constexpr int kCustomiseTab = 3;
inline constexpr int kPowerUpsTab = 4;

// The customise tab's sub-tabs, which are also the categories of outfit items.
inline constexpr int kHats = 1;
inline constexpr int kShirts = 2;
inline constexpr int kBackItems = 3;
inline constexpr int kSubTabs[] = {kHats, kShirts, kBackItems};

constexpr bool isSubTab(int number) {
    return number >= kHats && number <= kBackItems;
}

struct OutfitItem {
    int category = kHats;
    int index = 0;
};

/// What a tap on the buy button does.
enum class BuyState { Buy, TooDear, Equip, Unequip, Locked };

struct Rack;

/// The shop of the main menu and the maps. It sells outfits, which the scene's hero figure tries on, power-ups and
/// bananas. The screen around it opens it, and passes its taps on to `tap`. docs/shop.md has the overview.
///
/// In the names, a "sesir" or "kapa" is a hat, a "majica" a shirt, a "ranac" a back item and a "popust" a discount.
class ShopManagerFull : public Behaviour, public OutfitShop {
public:
    using Texts = std::vector<std::string>;
    using Flags = std::vector<int>;
    using Tiles = std::vector<Ref<Object>>;

    static void describe(Type<ShopManagerFull>& type);

    static inline Ref<ShopManagerFull> ShopObject;

    // The panel (tabs.cpp, taps.cpp).

    /// Slides the panel in, on that tab.
    void open(int tab);

    /// Acts on a tap of the object with that name, with its click. False when it is none of the shop's.
    bool tap(std::string_view name);

    void PozoviTab(int RedniBrojTaba);                            ///< "Call the tab" of that number.
    void PozoviCustomizationTab(int RedniBrojCustomizationTaba);  ///< The same for a sub-tab.
    void SkloniShop();                                            ///< "Put the shop away".
    void AktivirajCustomization();    ///< Runs the sub-tab's list, and brings the figure on stage.
    void DeaktivirajCustomization();  ///< Freezes that list.
    void MozeDaKliknePonovoNaTab();   ///< "A tab can be clicked again".

    // These run ("aktiviraj") and freeze the other tabs' lists.
    static void AktivirajFreeCoins() { ObjFreeCoins::switchList(true); }
    static void DeaktivirajFreeCoins() { ObjFreeCoins::switchList(false); }
    static void AktivirajPowerUps() { ObjPowerUps::switchList(true); }
    static void DeaktivirajPowerUps() { ObjPowerUps::switchList(false); }
    static void AktivirajShopTab();
    static void DeaktivirajShopTab();

    static inline int AktivanTab = kNoTab;
    static inline int AktivanCustomizationTab = kHats;
    static inline bool otvorenShop = false;  ///< The panel is open.

    // The item at the mark of each outfit list.
    static inline int AktivanItemSesir = 0, AktivanItemMajica = 0, AktivanItemRanac = 0;
    static int& itemUnderList(int subTab);

    // Labels (shop.cpp).

    /// Writes the labels that are not items' names in the chosen language.
    void translate();

    /// Shows the coins, bananas and power-ups held.
    void showStocks();

    // Items (catalogue.cpp, tiles.cpp).

    void RefresujImenaItema() override { startRoutine(ParsirajImenaItemaIzRadnje()); }
    Routine ParsirajImenaItemaIzRadnje();  ///< Reads names, prices and discounts, in the next frame.
    void PobrisiSveOtkljucanoIzShopa() override;
    void SviItemiInvetory() override;
    void ProveriStanjeCelogShopa();  ///< "Check the whole shop": redraws the outfit tiles and the news marks.
    void PokreniShop();              ///< "Start the shop".
    static int CountItemsInShop(const Object& list) { return list.childCount(); }

    Tiles HatsObjects, ShirtsObjects, BackPacksObjects, PowerUpsObjects;
    int BrojItemaShopHats = 0, BrojItemaShopShirts = 0, BrojItemaShopBackPack = 0, BrojItemaShop = 0;  ///< Counts.

    // One entry for each tile, once the items are read. An item without a price is not for sale.
    Texts ImenaHats, ImenaShirts, ImenaBackPacks, ImenaPowerUps;  ///< Names.
    Texts CoinsHats, CoinsShirts, CoinsBackPacks, CoinsPowerUps;  ///< Prices, after the discount.
    Texts BananaHats, BananaShirts, BananaBackPacks;
    Texts PopustHats, PopustShirts, PopustBackPacks, PopustPowerUps;
    std::string ImeBanana, cenaBanana, PopustBanana;              ///< The banana's name, price and discount.
    Flags ZakljucaniHats, ZakljucaniShirts, ZakljucaniBackPacks;  ///< "Locked", yet 1 means unlocked.

    // "Number of unlocked": the highest unlocked index, and ("stari", old) the one stored before the last read.
    static inline int BrojOtkljucanihKapa = 0, BrojOtkljucanihMajici = 0, BrojOtkljucanihRanceva = 0;
    static inline int StariBrojOtkljucanihKapa = 0, StariBrojOtkljucanihMajici = 0, StariBrojOtkljucanihRanceva = 0;

    // "All things to wear": 1 for an owned item.
    static inline Flags SveStvariZaOblacenjeHats, SveStvariZaOblacenjeShirts, SveStvariZaOblacenjeBackPack;
    static inline bool ShopInicijalizovan = false;  ///< Those have been built.

    static constexpr Color PopustBoja = Color::fromBytes(29, 210, 97);  ///< Of a discounted price.
    static constexpr Color KakiBoja = Color::fromBytes(248, 202, 104);  ///< Khaki, of a closed sub-tab.

    // Buying ("kupi"; purchases.cpp).

    /// Buys, puts on or takes off the item at the mark. Nothing while its list is not running.
    void KupiItem();
    void KupiDoubleCoins() { buy(PowerUp::DoubleCoins); }
    void KupiMagnet() { buy(PowerUp::Magnet); }
    void KupiShield() { buy(PowerUp::Shield); }
    void KupiBananu();

    // "Check the state": these set the buy button for an item of the open sub-tab, or of one category.
    void ProveraTrenutnogItema(int TrenutniItem) { setBuyButton(AktivanCustomizationTab, TrenutniItem); }
    void ProveriStanjeSesira(int item) { setBuyButton(kHats, item); }
    void ProveriStanjeMajica(int item) { setBuyButton(kShirts, item); }
    void ProveriStanjeRanca(int item) { setBuyButton(kBackItems, item); }

    /// What a chest gives: the first unlocked hat that is not owned, or else such a shirt, or else such a back item.
    std::optional<OutfitItem> nextGift();
    const Sprite& iconOf(OutfitItem item);

    /// Makes the item the player's, and stores that.
    void give(OutfitItem item);

    static inline BuyState BuyButtonState = BuyState::Buy;
    static inline bool PreviewState = false;  ///< The item at the mark is not owned.

    // Dressing the figure (dressing.cpp).

    void PreviewItem();    ///< Tries the item at the mark on, if it is unlocked.
    void OcistiPreview();  ///< Takes off what is only tried on.
    void OcistiMajmuna() override;
    void ObuciMajmunaNaStartu() override;
    void showCustomiseTabs() override;
    void setWornIndices(int hat, int shirt, int backpack) override;
    Color shirtColor(int shirt) const override { return TShirtColors.at(shirt); }

    static inline int AktivanSesir = kNoItem, AktivnaMajica = kNoItem, AktivanRanac = kNoItem;  ///< What is worn.
    static inline bool ImaUsi = true, ImaKosu = true;  ///< The figure shows its ears, its hair.

    std::vector<Color> TShirtColors;
    bool EarsAndHairCustomization = false;  ///< Hats hide the hair, and some the ears.

private:
    enum class WingPose { Seated, Spread };

    static constexpr int kNeverSet = 999;  ///< A last-set item that makes the buy button be set anew.

    // shop.cpp
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onQuit() override { storeUnlockCounts(); }
    Rack rack(int category);

    // tabs.cpp
    void leaveTab();
    void enterTab();
    void switchTabList(int tab, bool on);
    void greyLikedPages();
    void showSubTab(int subTab, bool open);
    void switchSubTab(int subTab);
    Routine CustomizationTab(int subTab);

    // taps.cpp
    struct Command;
    static const Command* commandFor(std::string_view name);
    void givePressFeedback();
    void jumpToTile(int category, std::string_view name);

    // catalogue.cpp
    void unlockByProgress();
    void loadUnlockCounts();
    void settleUnlockCounts();
    void storeUnlockCounts();
    void readOutfits(const Rack& items, std::span<const XmlElement> elements);
    void readPowerUps(std::span<const XmlElement> elements);
    void readBanana(const XmlElement& element);
    Routine PokreniInicijalizacijuShopa();

    // tiles.cpp
    void showNewsMarks();

    // purchases.cpp
    void setBuyButton(int category, int item);
    void resetBuyButton();
    bool spend(int price);
    void buy(PowerUp powerUp);

    // dressing.cpp
    Object& figure() const { return MajmunTibbet->child("RuvodiRedovar"); }
    Outfit outfitOf(int hat, int shirt, int backItem) const;
    void dressFigure();
    void publishWorn();
    void wearForGood(const Rack& items, int index);
    void poseWings(WingPose pose);

    float ProcenatOtkljucan = 0;                                                  ///< The unlocked fraction.
    bool ImaNovihKapa = false, ImaNovihMajica = false, ImaNovihRanceva = false;   ///< "There are new ones".
    int PreviewSesir = kNoItem, PreviewMajica = kNoItem, PreviewRanac = kNoItem;  ///< What is tried on.

    // "Currently selected": the item that the buy button was last set for.
    int TrenutniSelektovanSesir = kNeverSet, TrenutnoSelektovanaMajica = kNeverSet, TrenutnoSelektovanRanac = kNeverSet;

    // The tab lock: "may open the next tab" and "has clicked a tab once".
    bool mozeDaOtvoriSledeciTab = true;
    bool kliknuoJednomNaTab = true;

    std::vector<bool> UsiHats, KosaHats;  ///< By hat: the ears show, the hair shows.
    Ref<Object> MajmunTibbet;             ///< The monkey: the figure's holder.
    Vec3 MainScenaPozicija{0};            ///< Where it stands while the customise tab is closed.
    Vec3 ShopCustomizationPozicija{0};    ///< And while that is open.
    bool figureOnStage = false;

    Ref<Object> ButtonShop;        ///< The buy button's caption.
    Ref<Object> ButtonShopSprite;  ///< Its face.
    Ref<Object> PreviewShopButton;
    Ref<Object> CoinsNumber;
    Ref<Object> CustomizationHats, CustomizationShirts, CustomizationBackPack;  ///< The lists.
    Ref<Object> bananaTile, bananaStock;
    Ref<Object> newsMark;  ///< On the screen's customise button, if it has one.

    PressFeedback feedback;
    Vec2 pressPoint{0};
    bool pressHit = false;
};

}  // namespace shop

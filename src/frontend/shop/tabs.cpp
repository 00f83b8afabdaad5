// Opening and closing the panel, its tabs and its sub-tabs.

#include "frontend/shop/rack.h"
#include "frontend/shop/swipe_lists.h"
#include "level/build_index.h"
#include "level/progress/progress_store.h"

namespace shop {
namespace {

// Seconds.
constexpr float kTabLock = 0.75f;
// Longer than `kFigureEntrance`, so the figure's delayed entrance is due before another tab can be
// opened.
constexpr float kCustomiseTabLock = 1.5f;
constexpr float kFigureEntrance = 0.4f;
constexpr float kSubTabPause = 0.15f;

constexpr float kTurnProgress = 0.3f;  ///< The blend factor at which the figure stops turning.
constexpr float kRestingYaw = 104;     ///< Degrees.
// Stands in the records where an item's index would, so the next comparison with a real index
// finds a change.
constexpr int kNoItemUnderList = 998;
constexpr Color kOpenSubTab{0, 1, 0, 1};
constexpr Color kLikedPage{0.58f, 0.58f, 0.58f, 1};

struct Tab {
    std::string_view button;
    std::string_view panel;
};

// Looked up by tab number minus one, so the rows must keep the order of the tab numbers: tab 3
// reads row 2, `ButtonCustomize`.
constexpr std::array<Tab, 4> kTabs = {{
    {"ButtonFreeCoins", "1 Free Coins"},
    {"ButtonShop", "2 Shop - BANANA"},
    {"ButtonCustomize", "3 Customize"},
    {"ButtonPowerUps", "4 Power-Ups"},
}};

// The mere presence of `key` in the preferences marks a page as liked; its value is not read.
constexpr struct {
    std::string_view key, tile, picture;
} kPages[] = {
    {"LikeCorvella", "ShopFCCVLikePage", "Like Corvella FC"},
    {"LikeDurnsey", "ShopFCDYLikePage", "Like Durnsey FC"},
};

// Keeps numbers that have no row away from `kTabs`, where `at` would throw. `AktivanTab` holds
// `kNoTab` after a closing.
bool isTab(int number) {
    return number >= kFreeCoinsTab && number <= kPowerUpsTab;
}

void markButton(const Object& shop, int tab, bool open) {
    Sprite& face = shop.child("Shop Interface/Tabs").child(kTabs.at(tab - 1).button).get<Sprite>();
    face.image = find(open ? "ShopTabSelected" : "ShopTab").get<Sprite>().image;
}

void playOnPanel(const Object& shop, int tab, std::string_view clip) {
    shop.child(kTabs.at(tab - 1).panel).get<ClipPlayer>().play(clip);
}

}  // namespace

// Also serves a shop that is already open, which then only changes its tab. The test has to come
// before `PozoviTab`, which sets `otvorenShop`.
void ShopManagerFull::open(int tab) {
    if (!otvorenShop) {
        get<ClipPlayer>().play("MeniDolazak");
        // The last closing may not have got that far.
        for (int other = kFreeCoinsTab; other <= kPowerUpsTab; ++other) playOnPanel(object(), other, "Away");
    }
    poseWings(WingPose::Spread);
    PozoviTab(tab);
}

// Both flags must be set for a tab to open. Any call clears the second one, and an accepted call
// clears the first as well; `MozeDaKliknePonovoNaTab` sets them again once the lock has run out.
void ShopManagerFull::PozoviTab(int RedniBrojTaba) {
    const bool accepted = mozeDaOtvoriSledeciTab && kliknuoJednomNaTab;
    kliknuoJednomNaTab = false;
    if (!accepted) return;
    mozeDaOtvoriSledeciTab = false;
    callLater(RedniBrojTaba == kCustomiseTab ? kCustomiseTabLock : kTabLock, &ShopManagerFull::MozeDaKliknePonovoNaTab);

    if (StagesParser::otvaraoShopNekad == 0) {
        StagesParser::otvaraoShopNekad = 1;
        StagesParser::storeTutorial();
    }
    otvorenShop = true;
    showStocks();
    // Calling the open tab again still renews the lock and the stock numbers, but replays no
    // animation.
    if (RedniBrojTaba == AktivanTab) return;

    CustomizationShirts->setActive(false);
    CustomizationBackPack->setActive(false);
    // `leaveTab` and `enterTab` both work on `AktivanTab`, so the new number has to be stored
    // between them.
    if (isTab(AktivanTab)) leaveTab();
    AktivanTab = RedniBrojTaba;
    if (isTab(AktivanTab)) enterTab();
}

void ShopManagerFull::MozeDaKliknePonovoNaTab() {
    mozeDaOtvoriSledeciTab = kliknuoJednomNaTab = true;
}

void ShopManagerFull::leaveTab() {
    switchTabList(AktivanTab, false);
    markButton(object(), AktivanTab, false);
    playOnPanel(object(), AktivanTab, "TabOdlazak");
}

void ShopManagerFull::enterTab() {
    markButton(object(), AktivanTab, true);
    playOnPanel(object(), AktivanTab, "TabDolazak");
    switchTabList(AktivanTab, true);
    if (AktivanTab == kFreeCoinsTab) greyLikedPages();
    if (AktivanTab != kCustomiseTab) return;

    for (const int subTab : kSubTabs) showSubTab(subTab, subTab == AktivanCustomizationTab);
    rack(AktivanCustomizationTab).hasNews = false;
    // A record that differs from the list makes the list report its item, and the figure try it on, again.
    itemUnderList(AktivanCustomizationTab) = kNoItemUnderList;
    figure().get<Animator>().play("Povlacenje");
    MajmunTibbet->child("ButterflyHolder").setActive(false);
}

// Handles the customise tab after the switch, as it needs more than a list turned on or off.
// `SkloniShop` switches off all the tabs, open or not, so switching off must also work for a tab
// that was never on.
void ShopManagerFull::switchTabList(int tab, bool on) {
    switch (tab) {
        case kFreeCoinsTab:
            return on ? AktivirajFreeCoins() : DeaktivirajFreeCoins();
        case kBananaTab:
            return on ? AktivirajShopTab() : DeaktivirajShopTab();
        case kPowerUpsTab:
            return on ? AktivirajPowerUps() : DeaktivirajPowerUps();
    }
    if (on) return callLater(kFigureEntrance, &ShopManagerFull::AktivirajCustomization);
    // A pending entrance or a running sub-tab change would otherwise switch a list on and bring
    // the figure back after the tab has closed.
    cancelCalls(&ShopManagerFull::AktivirajCustomization);
    stopRoutine("CustomizationTab");
    DeaktivirajCustomization();
    MajmunTibbet->setPosition(MainScenaPozicija);
    figureOnStage = false;
}

void ShopManagerFull::AktivirajShopTab() {
    ObjShop::switchList(true);
    logDebug("Aktiviraj Shop pozvan");
}

void ShopManagerFull::DeaktivirajShopTab() {
    ObjShop::switchList(false);
    logDebug("Deaktiviraj Shop pozvan");
}

void ShopManagerFull::greyLikedPages() {
    for (const auto& page : kPages) {
        if (!prefs().has(page.key)) continue;
        const Object& tile = child("1 Free Coins/Free Coins Tabovi").child(page.tile);
        setTappable(tile, false);
        tile.get<Renderer>().color = tile.child(page.picture).get<Renderer>().color = kLikedPage;
    }
}

// Runs the open sub-tab's list and freezes the others. The figure's move and the particles happen
// once for each stay on the tab, because `figureOnStage` stays set until `switchTabList` clears
// it.
void ShopManagerFull::AktivirajCustomization() {
    for (const int subTab : kSubTabs) rack(subTab).category.switchList(subTab == AktivanCustomizationTab);
    if (std::exchange(figureOnStage, true)) return;
    MajmunTibbet->setPosition(ShopCustomizationPozicija);
    child("3 Customize/Entrance").get<Particles>().play();
}

void ShopManagerFull::DeaktivirajCustomization() {
    rack(AktivanCustomizationTab).category.switchList(false);
}

void ShopManagerFull::showSubTab(int subTab, bool open) {
    const Rack items = rack(subTab);
    find(items.category.button).get<Sprite>().color = open ? kOpenSubTab : KakiBoja;
    items.list.setActive(open);
    items.lastSet = kNeverSet;
}

// Freezes the old list first, while `AktivanCustomizationTab` still names it. The cleared record
// makes the new list try its item on even if that item was the last one marked there.
void ShopManagerFull::switchSubTab(int subTab) {
    if (AktivanTab != kCustomiseTab) return;  // Its panel is sliding away.
    DeaktivirajCustomization();
    itemUnderList(subTab) = kNoItemUnderList;
    PozoviCustomizationTab(subTab);
}

// Stops a change in progress before starting the next, so two routines never turn the figure at
// once. A number that is no sub-tab only sets the current list running again.
void ShopManagerFull::PozoviCustomizationTab(int RedniBrojCustomizationTaba) {
    stopRoutine("CustomizationTab");
    if (!isSubTab(RedniBrojCustomizationTaba)) return AktivirajCustomization();
    startRoutine("CustomizationTab", CustomizationTab(RedniBrojCustomizationTaba));
}

// Closes the old sub-tab, pauses, opens the new one and turns the figure to that category's side.
// The list starts only at the end, so nothing is tried on during the turn.
Routine ShopManagerFull::CustomizationTab(int subTab) {
    if (subTab == AktivanCustomizationTab) {
        showSubTab(subTab, true);
        co_return AktivirajCustomization();
    }
    showSubTab(AktivanCustomizationTab, false);
    rack(AktivanCustomizationTab).hasNews = false;
    co_await seconds(kSubTabPause);

    AktivanCustomizationTab = subTab;
    showSubTab(subTab, true);
    rack(subTab).hasNews = false;
    const Quat target = fromEuler({0, rack(subTab).category.yaw, 0});
    // Each frame blends from the current rotation with a growing factor, so the turn starts
    // gently. The factor gains half of each frame's time and reaches 0.3 after 0.6 seconds: about
    // 36 frames at 60 a second.
    for (float t = 0; t < kTurnProgress;) {
        figure().setLocalRotation(lerp(figure().localRotation(), target, t));
        t += deltaTime() / 2;
        co_await nextFrame();
    }
    AktivirajCustomization();
}

void ShopManagerFull::SkloniShop() {
    if (scenes().currentIndex() == kMainMenuScene) {
        figure().get<Animator>().play("Idle Main Screen");
        MajmunTibbet->child("ButterflyHolder").setActive(true);
        poseWings(WingPose::Seated);
    }
    otvorenShop = false;
    // Lifts the lock at once, so the shop can be reopened without waiting. The pending call has to
    // go too, or it would end the next opening's lock early.
    cancelCalls(&ShopManagerFull::MozeDaKliknePonovoNaTab);
    MozeDaKliknePonovoNaTab();
    OcistiPreview();
    for (int tab = kFreeCoinsTab; tab <= kPowerUpsTab; ++tab) switchTabList(tab, false);
    // Comes after the tabs are switched off, since that stops the routine that could still be
    // turning the figure.
    figure().setLocalRotation(fromEuler({0, kRestingYaw, 0}));

    settleUnlockCounts();
    ProveriStanjeCelogShopa();

    get<ClipPlayer>().play("MeniOdlazak");
    if (isTab(AktivanTab)) markButton(object(), AktivanTab, false);
    // Without this, reopening on the same tab would return early from `PozoviTab` and leave its
    // panel away.
    AktivanTab = kNoTab;
    AktivanItemSesir = AktivanItemMajica = AktivanItemRanac = kNoItemUnderList;
}

}  // namespace shop

// The shop over the map, and its tutorial.

#include "frontend/shop/shop.h"

#include "frontend/menus/map/level_map.h"
#include "frontend/shop/card_shop.h"
#include "frontend/shop/prices.h"

namespace menus {
namespace {

using shop::ShopManagerFull;

constexpr int kShopTutorialDone = 3;  ///< A stage of `StagesParser::odgledaoTutorial`.

// The tutorial's pointer.
constexpr Vec3 kPointerAtMap{-33.2f, -95, -60};
constexpr Vec3 kPointerAtItem{-20, -105.5f, -75};
constexpr Vec3 kSpotlightAtItem{-1.6f, -2.39f, 0};
constexpr Vec3 kArrowAtItem{0.5f, 0.4f, -0.8f};
constexpr float kArrowTilt = -43;         ///< Degrees.
constexpr float kPointerDelay = 1.2f;     ///< Seconds.
constexpr float kArrowDelay = 0.5f;       ///< Seconds.
constexpr float kLowestCamera = -18.45f;  ///< From this y down, the camera first rises to the next.
constexpr float kRaisedCamera = -18.4f;
constexpr float kCameraRise = 0.055f;  ///< Units a frame.

// Sets the flag before the store, so that the store sees it.
void markShopVisited() {
    StagesParser::otvaraoShopNekad = 1;
    StagesParser::storeTutorial();
}

}  // namespace

bool KameraMovement::cardShopIsOpen() {
    return shop::ShopManager::otvorenShop;
}

void KameraMovement::openCardShop(Routine opening) {
    playSound(PlaySounds::Play_Button_GoBack);
    startRoutine(std::move(opening));
}

void KameraMovement::openShop(int tab) {
    ShopManagerFull::ShopObject->open(tab);
    playSound(PlaySounds::Play_Button_OpenLevel);
    // A tutorial in progress keeps its own state while the shop is open, which is how `tapInShop`
    // knows to end it.
    if (makniPopup == kNoPopup) makniPopup = kShop;
}

void KameraMovement::tapShopButton() {
    // Runs before the shop opens, so the tutorial's coins are paid and the hat list is held by
    // then. During the tutorial the visit stays unmarked until `endShopTutorial`.
    if (StagesParser::otvaraoShopNekad != 1) makniPopup == kShopTutorial ? continueShopTutorial() : markShopVisited();
    openShop(shop::kCustomiseTab);
}

void KameraMovement::closeShop(void (*sound)()) {
    playSound(sound);
    ShopManagerFull::ShopObject->SkloniShop();
    // Money may have been spent in the shop, so the map's counters are written again.
    frame.showCounters();
    wearStoredOutfit(*majmun);
    makniPopup = kNoPopup;
}

void KameraMovement::skipMapBehindShop() const {
    // While the shop's clip plays the map can still be seen, so it is drawn until the clip has
    // ended. The layers come back as soon as the shop is not open.
    const bool covered = ShopManagerFull::otvorenShop && !ShopManagerFull::ShopObject->get<ClipPlayer>().isPlaying();
    Camera::main().layers = covered ? LayerMask{} : LayerMask::all();
}

void KameraMovement::tapInShop(const std::string& name) {
    if (!ShopManagerFull::otvorenShop) return;
    if (name == "ButtonBackShop") return closeShop(PlaySounds::Play_Button_OpenLevel);
    // Buying alone does not end the tutorial; the same button has to be tapped once more in its
    // Equip state.
    const bool equips = name == "Buy Button" && ShopManagerFull::BuyButtonState == shop::BuyState::Equip;
    if (equips && makniPopup == kShopTutorial) endShopTutorial();
    ShopManagerFull::ShopObject->tap(name);
}

Routine KameraMovement::PokaziMuCustomize() {
    TutorialShop = copyObject(*TutorialShopPrefab, kPointerAtMap);
    co_await seconds(kPointerDelay);
    // The target lies above the threshold, so the loop can end: from -18.9 it takes nine steps to
    // -18.405, which is past -18.45. With the two values equal it would run forever.
    for (Object& camera = Camera::main().object(); camera.position().y <= kLowestCamera;) {
        camera.setY(moveTowards(camera.position().y, kRaisedCamera, kCameraRise));
        co_await nextFrame();
    }
    const Ref<Object> pointer = TutorialShop->child(0);
    pointer->get<ClipPlayer>().play();
    co_await seconds(kArrowDelay);
    const Object& arrow = pointer->child("RedArrowHolder/RedArrow");
    arrow.get<Renderer>().setEnabled(true);
    arrow.get<ClipPlayer>().play();
    // From here on the pointer no longer takes taps itself.
    setTappable(*pointer, false);
}

/// Pays for the first hat, and holds the list on it.
void KameraMovement::continueShopTutorial() {
    // A first hat without a whole price adds nothing.
    StagesParser::addMoney(shop::wholePrice(ShopManagerFull::ShopObject->CoinsHats.at(0)).value_or(0));
    TutorialShop->setActive(false);
    // A static flag, so it outlasts this call; `endShopTutorial` sets it back.
    shop::SwipeControlCustomizationHats::allowInput = false;
    callLater(kPointerDelay, &KameraMovement::prebaciStrelicuNaItem);
}

void KameraMovement::prebaciStrelicuNaItem() {
    const Object& pointer = TutorialShop->child(0);
    Object& arrow = pointer.child("RedArrowHolder");
    // Everything is moved while the pointer is hidden, so the jump to the item is not seen.
    TutorialShop->setPosition(kPointerAtItem);
    pointer.child("SpotLightMalaKocka2").setLocalPosition(kSpotlightAtItem);
    arrow.setLocalPosition(kArrowAtItem);
    arrow.setLocalRotation(fromEuler({0, 0, kArrowTilt}));
    TutorialShop->setActive(true);
    pointer.get<ClipPlayer>().play();
    arrow.child("RedArrow").get<ClipPlayer>().play();
}

void KameraMovement::endShopTutorial() {
    // The hat can be equipped before the delayed call has run, and that call would show the
    // pointer again.
    cancelCalls(&KameraMovement::prebaciStrelicuNaItem);
    TutorialShop->setActive(false);
    shop::SwipeControlCustomizationHats::allowInput = true;
    // Set before `markShopVisited`, so that its one store comes after both changes.
    StagesParser::odgledaoTutorial = kShopTutorialDone;
    markShopVisited();
    // The shop is still open, so the state becomes the plain shop's and not `kNoPopup`.
    makniPopup = kShop;
}

}  // namespace menus

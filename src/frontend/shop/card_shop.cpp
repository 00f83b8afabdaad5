// Placing, opening and closing the card popup.

#include "frontend/shop/card_shop.h"

#include "level/interface/real_time_animation.h"
#include "level/sound/sound_bank.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"

namespace shop {
namespace {

constexpr float kDesignSize = 5;  ///< Of the camera that the popup is drawn for.
constexpr float kDistance = 5;    ///< In front of the camera.
// From the frame's left edge to a row at rest, at the design camera size; RescaleShop() scales it,
// so a camera of size 10 gives 7.
constexpr float kRowOffset = 3.5f;
constexpr float kOpeningDelay = 0.25f;  ///< Seconds.
constexpr float kClosingTime = 0.85f;   ///< Seconds.
constexpr Vec2 kParkedAt{-5, -5};
constexpr int kFrontLayer = 1;

constexpr std::string_view kCoinsText = "ShopRamDesno/FinishCoins/TextFreeCoinsUp1";
constexpr std::string_view kVideoCard = "HolderFreeCoinsCardAnimation/Card3_FC_WatchVideo";
constexpr std::string_view kArrival = "DolazakShop_A";

}  // namespace

void ShopManager::describe(Type<ShopManager>& type) {
    type.operation("OpenShopCard", &ShopManager::startOpening<Row::CoinPacks>);
    type.operation("OpenFreeCoinsCard", &ShopManager::startOpening<Row::FreeCoins>);
    type.operation("shopPreparation_Paused", &ShopManager::openNow<Row::CoinPacks>);
    type.operation("freeCoinsPreparation_Paused", &ShopManager::openNow<Row::FreeCoins>);
    type.operation("ShopCardPaused", &ShopManager::ShopCardPaused);
    type.operation("FreeCoinsCardPaused", &ShopManager::FreeCoinsCardPaused);
    type.operation("VideoNotAvailable", &ShopManager::VideoNotAvailable);
    // A menu arranges its buttons, when it starts, by what the popup offers.
    type.order(-1);
}

void ShopManager::onCreate() {
    // Its scene has been loaded a second time.
    if (instance) {
        object().setActive(false);
        return object().destroy();
    }
    // The references and flags are static while the routines need a live object, so one persistent
    // instance carries both from scene to scene.
    instance = this;
    object().persist();
}

void ShopManager::onStart() {
    shopHolder = find("_HolderShop");
    shopLevaIvica = find("ShopRamLevoHolder");
    shopDesnaIvica = find("ShopRamDesnoHolder");
    shopHeaderOn = find("ShopHeaderOn");
    shopHeaderOff = find("ShopHeaderOff1");
    freeCoinsHeaderOn = find("ShopHeaderOn1");
    freeCoinsHeaderOff = find("ShopHeaderOff");
    holderShopCard = find("HolderShopCard");
    holderFreeCoinsCard = find("HolderFreeCoinsCard");
    buttonShopBack = find("HolderBack");
    // Must be read before the first fitToCamera(). Each fit multiplies this untouched scale, so
    // repeated fits don't compound.
    originalScale = shopHolder->localScale();
    offset = kRowOffset;

    fitToCamera();
    // Needs the left edge where fitToCamera() has just put it.
    desnaGranica = shopLevaIvica->position().x + offset;
    raiseTexts();

    // With this false, opening the free coins leaves the pack headers alone, and they stay as
    // hidden as the next line makes them.
    shopExists = false;
    for (const Ref<Object>& header : {shopHeaderOn, shopHeaderOff, freeCoinsHeaderOff}) header->setActive(false);
    // Zeroes x and keeps y and z.
    freeCoinsHeaderOn->setLocalPosition(freeCoinsHeaderOn->localPosition() * Vec3(0, 1, 1));
}

// Scales by the ratio of camera sizes: a camera of size 7.5 shows the popup at 1.5 times its
// original scale. The edges then go to the viewport's left (0) and right (1), the right one taking
// its height and depth from the left.
void ShopManager::fitToCamera() {
    const Camera& camera = interfaceCamera();
    shopHolder->setLocalScale(originalScale * (interfaceCamera().size / kDesignSize));
    shopHolder->setX(camera.viewportToWorld(Vec3(0.5f)).x);
    shopHolder->setZ(camera.object().position().z + kDistance);

    const Vec3 left = shopLevaIvica->position();
    shopLevaIvica->setX(camera.viewportToWorld(Vec3(0)).x);
    shopDesnaIvica->setPosition({camera.viewportToWorld(Vec3(1)).x, left.y, left.z});
    // A fit ends with the popup hidden, so show() has to come after it, and prepare() skips the
    // fit while the popup is open.
    shopHolder->setActive(false);
}

// Everything goes to the front layer, where depth alone decides; so the texts, too, lie over the scene below.
void ShopManager::raiseTexts() {
    shopHolder->forTree([](const Object& part) {
        part.forEach<Renderer>([](Renderer& renderer) { renderer.sortingLayer = kFrontLayer; });
    });
}

void ShopManager::translate() {
    using Words = LanguageManager;
    // Runs at each opening, so a language changed since the last one reaches the labels.
    for (const Ref<Object>& header : {shopHeaderOn, shopHeaderOff, freeCoinsHeaderOn, freeCoinsHeaderOff}) {
        const bool packs = header == shopHeaderOn || header == shopHeaderOff;
        for (const Object* label : header->children())
            setText(*label, packs ? Words::Shop : Words::FreeCoins, Fit::Fill);
    }
    const std::pair<std::string_view, const std::string&> faces[] = {
        {"Card1_FC_Follow/HolderCard", Words::FollowUs},
        {"Card2_FC_Invite/HolderCard", Words::Invite},
        {"Card3_FC_WatchVideo/HolderCard", Words::WatchVideo},
        {"Card3_FC_WatchVideo/HolderCard_NotAvailable", Words::NoVideo},
    };
    for (const auto& [face, text] : faces) {
        setText(holderFreeCoinsCard->child(0).child(face).child("ShopTextOnCard"), text, Fit::Fill);
    }
}

void ShopManager::RescaleShop() {
    if (!shopHolder) return;
    fitToCamera();
    // The resting x follows the camera: with the left edge at -8 and a camera of size 10, it is -8
    // + 3.5 * 2 = -1.
    desnaGranica = shopLevaIvica->position().x + offset * (interfaceCamera().size / kDesignSize);
}

// The chosen row's own pair of headers is always set; the other pair changes only with
// `showOtherHeader`. switchRow() passes true, because both pairs must swap when the player changes
// rows. An opening passes whether the other row is on offer, and if it isn't, that pair keeps its
// present state.
void ShopManager::selectRow(Row row, bool showOtherHeader) {
    const bool packs = row == Row::CoinPacks;
    if (packs || showOtherHeader) {
        shopHeaderOn->setActive(packs);
        shopHeaderOff->setActive(!packs);
    }
    if (!packs || showOtherHeader) {
        freeCoinsHeaderOn->setActive(!packs);
        freeCoinsHeaderOff->setActive(packs);
    }
    holderShopCard->setActive(packs);
    holderFreeCoinsCard->setActive(!packs);
    // Discards any earlier drag: a row starts again from its right limit.
    rowOf(row).setX(desnaGranica);
}

void ShopManager::prepare(Row row) {
    // The popup may have been made for another scene's camera.
    if (!otvorenShop) RescaleShop();
    setText(shopDesnaIvica->child(kCoinsText), prefs().getInt("TotalMoney"), Fit::Shrink);
    // hide() has parked x and y, and the fit restores only x and z, so the whole position is set
    // here.
    shopHolder->setPosition(interfaceCamera().object().position() + kForward * kDistance);
    translate();
    // Comes after the holder's move, because the row's x is a place in the world.
    selectRow(row, row == Row::CoinPacks ? freeCoinsExists : shopExists);
}

void ShopManager::show(Row row) {
    shopHolder->setActive(true);
    otvorenShop = true;
    // The free coins open with the watchable face again, even if the video was reported
    // unavailable earlier.
    if (row == Row::FreeCoins && videoNotAvailable) ResetVideoNotAvailable();
}

// Everything is filled in while the popup is still hidden; after the delay it appears and the
// row's clip starts. openAtOnce() takes the same steps without the wait or the clip.
Routine ShopManager::open(Row row) {
    if (!shopHolder) co_return;
    prepare(row);
    co_await seconds(kOpeningDelay);
    show(row);
    rowOf(row).child(0).get<ClipPlayer>().play(kArrival);

    const Ref<Object> social = tryFind("SocialManager");
    // The key's presence counts here, not its value.
    if (social && prefs().has("otisaoDaLajkuje")) {  // "Went to like a page".
        social->trySend("CheckLikes");
        logDebug("Nagradi ga iz Shop");
    }
}

void ShopManager::openAtOnce(Row row) {
    if (!shopHolder) return;
    prepare(row);
    show(row);
}

void ShopManager::showVideoCard(bool available) {
    if (!shopHolder) return;
    const Object& card = holderFreeCoinsCard->child(kVideoCard);
    card.child("HolderCard").setActive(available);
    card.child("HolderCard_NotAvailable").setActive(!available);
    // Kept in step with the two faces, since show() relies on it to know whether the card must be
    // turned back.
    videoNotAvailable = !available;
}

Routine ShopManager::arriveWhilePaused(Row row) {
    co_await nextFrame();
    startRoutine(PausedAnim(rowOf(row).child(0), std::string(kArrival)));
}

// Takes its arguments by value, because the routine lives on after the caller's own strings and
// references may be gone.
Routine ShopManager::PausedAnim(Ref<Object> obj, std::string ime) {
    startRoutine(AnimationExtensions::Play(obj->get<ClipPlayer>(), ime, false, [this](bool) { helpBool = true; }));
    while (!helpBool) co_await nextFrame();
    // Lowered for the next run, whose wait would otherwise end at its first check.
    helpBool = false;
}

// The one place that chooses between game time and real time for a clip, so callers needn't know
// whether the game is paused.
void ShopManager::animate(Object& target, const std::string& clip) {
    if (timeScale() == 0) {
        startRoutine(PausedAnim(target, clip));
    } else {
        target.get<ClipPlayer>().play(clip);
    }
}

void ShopManager::switchRow(Row row) {
    selectRow(row, true);
    animate(rowOf(row).child(0), std::string(kArrival));
}

void ShopManager::close() {
    playSound(PlaySounds::Play_Button_OpenLevel);
    animate(buttonShopBack->child(0), "BackButtonClick");
    // A second closing would hide the popup again just after it has been reopened.
    stopRoutine("CloseShop");
    // Both variants run under one name, so the stop above catches a pending closing of either
    // kind. A second press on the back button therefore starts the 0.85 seconds afresh.
    startRoutine("CloseShop", timeScale() == 0 ? CloseShopPaused() : CloseShop());
}

Routine ShopManager::CloseShop() {
    co_await seconds(kClosingTime);
    hide();
}

Routine ShopManager::CloseShopPaused() {
    // Counted on the real clock: a closing begun at 20 seconds hides the popup in the first frame
    // after 20.85.
    timeToShowNextElement = realTime() + kClosingTime;
    while (realTime() <= timeToShowNextElement) co_await nextFrame();
    hide();
}

void ShopManager::hide() {
    shopHolder->setActive(false);
    // Makes the next prepare() fit the popup to the camera again.
    otvorenShop = false;
    shopHolder->setPosition({kParkedAt, shopHolder->position().z});
    // Puts the button back at its origin, wherever its click clip has left it.
    buttonShopBack->child(0).setLocalPosition(Vec3(0));
}

}  // namespace shop

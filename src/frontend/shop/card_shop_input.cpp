// Dragging and tapping in the card popup.

#include "frontend/shop/card_shop.h"
#include "level/interface/picking.h"
#include "level/sound/sound_bank.h"

namespace shop {
namespace {

constexpr std::string_view kCardPrefix = "Card";
constexpr float kRightMargin = 1.5f;
constexpr float kWideAspect = 1.7777778f;
constexpr int kCardsOnNarrowScreen = 2;
constexpr int kCardsOnWideScreen = 3;
constexpr float kPixelsPerCameraSize = 250;
constexpr float kOvershoot = 0.5f;
constexpr float kBounceStep = 0.075f;  ///< Units a frame.
constexpr float kGlideDecay = 0.92f;   ///< A frame.
constexpr float kLongestTap = 0.35f;   ///< Seconds.
constexpr float kTapReach = 50;        ///< Pixels.

}  // namespace

void ShopManager::onUpdate() {
    // Other screens have objects named like cards, too.
    if (!shopHolder->active()) return;

    if (input().pressed()) press();
    if (input().held() && started) drag();
    // The flag is raised by the release that ends a drag, so the glide begins one frame later and
    // goes on until the next press lowers it.
    if (released) {
        glide();
    } else if (input().released()) {
        release();
    }
    if (input().released(Key::Escape)) close();
}

void ShopManager::press() {
    const Ref<Object> picked = pickObject(interfaceCamera());
    released = false;
    clickedItem = picked ? picked->name() : "";
    vremeKlika = gameTime();
    clickedPos = input().pointer().x;
    // With nothing picked the name is empty and fails the prefix test, so `picked` isn't followed
    // when null.
    started = clickedItem.starts_with(kCardPrefix) && picked->isWithin(*shopHolder);
    if (!started) return;

    startX = clickedPos;
    tempObject = picked;
    const float halfCard = picked->get<Collider3D>().bounds().extents().x;
    const int cards = picked->parent()->childCount();
    // Stops the last card 1.5 units short of the right edge, counting from the first card's
    // centre. Four cards with a half width of 1 span 7 units, so with the edge at 8 the limit is 8
    // - 1.5 - 7 = -0.5.
    levaGranica = shopDesnaIvica->position().x - kRightMargin - halfCard * static_cast<float>(2 * (cards - 1) + 1);
}

void ShopManager::drag() {
    const Camera& camera = interfaceCamera();
    const int fitting = camera.aspect() < kWideAspect ? kCardsOnNarrowScreen : kCardsOnWideScreen;
    // A row that fits stays put: three cards can be dragged on a narrow screen but not on a wide
    // one.
    if (tempObject->parent()->childCount() <= fitting) return;

    endX = input().pointer().x;
    // Pixels to world units: 50 pixels at camera size 5 move the row by 50 * 5 / 250 = 1. The last
    // step also becomes the glide's starting speed.
    pomerajX = (endX - startX) * camera.size / kPixelsPerCameraSize;
    if (pomerajX != 0) moved = true;
    draggedRow().setX(clamp(draggedRow().position().x + pomerajX, levaGranica, desnaGranica));
    startX = endX;
    logDebug("Uledj");
}

void ShopManager::glide() {
    const float x = draggedRow().position().x;
    const bool pastLeft = x <= levaGranica - kOvershoot;
    // Turns the row back once per release: half a unit beyond the left limit, but right at the
    // right one. The decaying step then carries it 0.075 / (1 - 0.92), or nearly 0.94 units, in
    // all.
    if (bounce && (pastLeft || x >= desnaGranica)) {
        pomerajX = pastLeft ? kBounceStep : -kBounceStep;
        bounce = false;
    }
    draggedRow().translate(kRight * pomerajX);
    pomerajX *= kGlideDecay;
}

void ShopManager::release() {
    releasedItem = pickName(interfaceCamera());
    if (std::exchange(moved, false)) released = bounce = true;
    startX = endX = 0;

    const bool brief = gameTime() - vremeKlika < kLongestTap;
    const bool still = std::abs(input().pointer().x - clickedPos) < kTapReach;
    // A tap must end on the name it began on, within 0.35 seconds and less than 50 pixels away.
    if (releasedItem == clickedItem && brief && still) tap(releasedItem);
}

void ShopManager::tap(const std::string& name) {
    if (name == "HolderBack") {
        close();
    } else if (name == "ShopHeaderOff1") {
        switchRow(Row::CoinPacks);
    } else if (name == "ShopHeaderOff") {
        switchRow(Row::FreeCoins);
    } else if (started) {
        // `started` means that this very press has set `tempObject`, so it is the card being
        // tapped.
        playSound(PlaySounds::Play_Button_OpenLevel);
        animate(tempObject->child(0), "ShopCardClick");
        if (contains(name, "Buy") && !contains(name, "WatchVideo"))
            logDebug("Sta: {}", name.substr(name.find('y') + 1));
    }
}

}  // namespace shop

/*
 * Tells taps from swipes by comparing the name under the press with the one under the release. A
 * matching name may report a level or a shop, or go back behind the clouds; anything else becomes
 * a move of the camera by the pointer's path. PomeriKameru() keeps that move between the side
 * bounds. KameraZoom stands apart and changes the size of a camera by pinching.
 */
#include "frontend/menus/legacy/island_screen.h"

#include "frontend/menus/legacy/docking.h"
#include "frontend/menus/pinch.h"
#include "level/interface/picking.h"

namespace menus {
namespace {

constexpr std::string_view kOverview = "All Maps";
constexpr int kLevelButtons = 20;
constexpr float kCloudTime = 0.85f;  ///< Seconds.

constexpr float kHolderZ = -2;
constexpr float kCameraZ = -10;
constexpr float kLeftBound = -11.87f;
constexpr float kRightBound = 11;
constexpr float kPixelsPerStep = 90;  ///< Of a swipe, on a square screen.
constexpr Vec2 kStep{-5, -1};

constexpr float kClosestSize = 5;
constexpr float kWidestSize = 10;

/// What a tap on that object reports; nothing unless it is a level or a shop.
std::optional<std::string> reportOf(const std::string& name) {
    if (name == "HouseShop" || name == "HolderShipFreeCoins") return name;
    for (int level = 1; level <= kLevelButtons; ++level) {
        if (name == fmt::format("Level{}", level)) return fmt::format("Level {}", level);
    }
    return std::nullopt;
}

}  // namespace

void IslandHolderManager::onCreate() {
    Kamera = find("Main Camera");
    // Docked first, in world space, then hung on the camera, so the holders ride along when it
    // moves.
    dock("HolderBack", kTopLeft, kHolderZ).setParent(Kamera);
    dock("HolderHeaderLev", kTopMiddle, kHolderZ).setParent(Kamera);
    dock("HolderLife", kTopRight, kHolderZ).setParent(Kamera);
}

void IslandHolderManager::onUpdate() {
    if (input().released(Key::Escape)) scenes().load(kOverview);
    if (input().pressed()) {
        start = input().pointer();
        KliknutoNa = pickName();
    }
    if (input().released()) release();
}

void IslandHolderManager::release() {
    const std::string tapped = pickName() == KliknutoNa ? KliknutoNa : "";
    if (const std::optional<std::string> report = reportOf(tapped)) {
        logDebug("{}", *report);
    } else if (tapped == "ButtonBack") {
        logDebug("ButtonBack");
        logDebug("Objasni mi ovo");
        startRoutine(UcitajOstrvo(std::string(kOverview)));
    } else {
        // A swipe of 90 pixels to the left on a square screen is -1, times -5: the camera goes 5
        // to the right. On a screen twice as wide as high it goes 2.5.
        PomeriKameru((input().pointer() - start) / (get<Camera>().aspect() * kPixelsPerStep) * kStep);
    }
}

void IslandHolderManager::PomeriKameru(Vec2 force) {
    const Vec3 from = Kamera->position();
    const float x = from.x + force.x;
    // Already at a side and pushed outwards: the whole move is dropped, its vertical part too.
    if (from.x <= kLeftBound && force.x < 0) {
        logDebug("Leva granica");
    } else if (from.x >= kRightBound && force.x > 0) {
        logDebug("Desna  granica");
    } else if (x >= kLeftBound && x <= kRightBound) {
        Kamera->translate({force, 0});
        logDebug("Desno");
    } else {
        // The move would pass a bound: from 8 with a force of 5, x stops at 11 instead of 13. The
        // height stays as it was.
        Kamera->setPosition({clamp(x, kLeftBound, kRightBound), from.y, kCameraZ});
    }
}

// The name is taken by value because the routine goes on after its caller's string is gone.
Routine IslandHolderManager::UcitajOstrvo(std::string name) {
    find("OblaciPomeranje").get<ClipPlayer>().play("OblaciPostavljanje");
    co_await seconds(kCloudTime);
    scenes().load(name);
}

void KameraZoom::describe(Type<KameraZoom>& type) {
    type.field("selectedCamera", &KameraZoom::selectedCamera);
    type.field("speed", &KameraZoom::speed);
    type.field("minPinchSpeed", &KameraZoom::minPinchSpeed);
    type.field("varianceInDistances", &KameraZoom::varianceInDistances);
}

void KameraZoom::onUpdate() {
    const std::optional<Pinch> pinch = Pinch::current();
    if (!pinch || pinch->slowerSpeed <= minPinchSpeed) return;
    // With a variance of 5, a change of -4 or less counts as closing and widens the view; -3 still
    // counts as parting.
    const bool closing = pinch->touchDelta + varianceInDistances <= 1;
    const auto step = static_cast<float>(closing ? speed : -speed);
    // With a speed of 4 the size goes 5, 9, 10 and back 6, 5.
    selectedCamera->size = clamp(selectedCamera->size + step, kClosestSize, kWidestSize);
}

}  // namespace menus

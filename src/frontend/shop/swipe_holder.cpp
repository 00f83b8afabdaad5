/*
 * Turns a controller's position along a list into world positions for the list's objects. Start-up
 * derives the spacing and gives the controller its limits, and a new screen size brings new drag
 * measures. After that, each frame in which the list is switched on reads `smoothValue` once,
 * places the items by it and then calls `report`.
 */
#include "frontend/shop/swipe_holder.h"

#include "level/build_index.h"

namespace shop {
namespace {

// Where the shop's lists stand on a map, whose interface is far from the origin.
constexpr float kMapDrop = 94.2f;
constexpr float kMapListX = -33.5f;

}  // namespace

void SwipeHolder::describe(Type<SwipeHolder>& type) {
    type.field("obj", &SwipeHolder::obj);
    type.field("minXPos", &SwipeHolder::minXPos);
    type.field("maxXPos", &SwipeHolder::maxXPos);
    type.field("xPosReal", &SwipeHolder::xPosReal);
    type.order(-2);
}

void SwipeHolder::onCreate() {
    if (style_ == Style::Menu || scenes().currentIndex() == kMainMenuScene) return;
    // Both ends move by the same amount, so the spacing stays as it was.
    minXPos -= kMapDrop;
    maxXPos -= kMapDrop;
    xPosReal = kMapListX;
}

void SwipeHolder::onStart() {
    // The last index is a divisor here and in `fitToScreen`, so a single item would mean dividing
    // by zero.
    if (obj.size() < 2) fail("a swipe list needs at least two items");
    const int last = static_cast<int>(obj.size()) - 1;
    xDist = maxXPos - minXPos;
    swipeSmoothFactor = 1.0f / static_cast<float>(last);

    SwipeControl& swipe = control();
    swipe.skipAutoSetup = true;
    swipe.clickEdgeToSwitch = false;
    swipe.maxValue = last;
    swipe.currentValue = style_ == Style::Carousel ? 0 : style_ == Style::Menu ? last - 1 : last;
    fitToScreen();
}

void SwipeHolder::fitToScreen() {
    fittedFor = screenSize();
    const bool leftHalf = style_ == Style::Outfits || style_ == Style::Carousel;
    const Vec2 area = glm::ivec2(leftHalf ? fittedFor.x / 2 : fittedFor.x, fittedFor.y);

    SwipeControl& swipe = control();
    swipe.SetMouseRect({0, 0, area.x, area.y});
    const int pixelsPerItem = fittedFor.x / swipe.maxValue;
    swipe.partWidth = static_cast<float>(pixelsPerItem);
    // `Setup` installs `startValue`, so this copy keeps the selection when the screen size
    // changes.
    swipe.startValue = swipe.currentValue;
    swipe.Setup();
}

void SwipeHolder::onUpdate() {
    if (!switchedOn()) return;
    if (fittedFor != screenSize()) fitToScreen();

    const float shown = control().smoothValue;
    const float step = xDist * swipeSmoothFactor;
    for (size_t i = 0; i < obj.size(); ++i) {
        const auto place = static_cast<float>(i);
        Vec3 position = obj[i]->position();
        if (style_ == Style::Carousel) {
            position.x = xPosReal - std::min(1.0f, std::abs(place - shown));
            position.y = minXPos - step * (place - shown);
        } else {
            if (style_ == Style::Outfits) position.x = xPosReal;
            // The item at the mark is the last index minus `shown`. With 6 items, 0 and 115 give a
            // step of 23: item 2 at position 3 stands at 0 - 46 - 69 = -115, the mark.
            position.y = minXPos - step * place - step * shown;
        }
        obj[i]->setPosition(position);
    }
    report();
}

}  // namespace shop

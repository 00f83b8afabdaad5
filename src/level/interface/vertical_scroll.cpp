/*
 * Moves a list with the pointer's world height, then lets it glide. The drag leaves its last step
 * in offsetY, and the release sets the flag that makes glide() use that step up frame by frame.
 * The limits are read once at the start, so moving their objects later changes nothing.
 */
#include "level/interface/vertical_scroll.h"

#include "level/interface/picking.h"

namespace level {
namespace {

// Per frame.
constexpr float kMaxDragStep = 0.5f;
constexpr float kMaxSpringStep = 1;
constexpr float kGlideDecay = 0.92f;

float pointerY() {
    return Camera::main().screenToWorld({input().pointer(), 0}).y;
}

}  // namespace

void VerticalScroll::describe(Type<VerticalScroll>& type) {
    type.field("upLimit", &VerticalScroll::upLimit);
    type.field("downLimit", &VerticalScroll::downLimit);
    type.field("canScroll", &VerticalScroll::canScroll);
}

void VerticalScroll::onStart() {
    items = child("Items");
    upLimitY = upLimit->position().y;
    downLimitY = downLimit->position().y;
}

void VerticalScroll::onUpdate() {
    if (!canScroll) return;

    if (input().pressed()) {
        clickedItem = pickName();
        startY = pointerY();
        released = false;  // Or the old glide would add itself to the new drag.
        logDebug("start y: {}", formatNumber(startY));
    } else if (input().held()) {
        moved = true;
        const float endY = pointerY();
        offsetY = endY - startY;
        // The list follows by at most 0.5 a frame, but offsetY keeps the whole step, so a flick of
        // 0.8 starts its glide at 0.8.
        moveItemsTowards(items->position().y + offsetY, kMaxDragStep);
        startY = endY;
    } else if (input().released()) {
        // A press that had no held frame would otherwise glide on with the step of an earlier
        // drag.
        if (!moved) offsetY = 0;
        moved = false;
        released = true;
    }
    if (released) glide();
}

void VerticalScroll::glide() {
    items->translate({0, offsetY, 0});
    offsetY *= kGlideDecay;

    const float y = items->position().y;
    // Exact equality can be met because the spring's last step lands on the limit itself.
    if (y == downLimitY || y == upLimitY) released = false;
    moveItemsTowards(clamp(y, downLimitY, upLimitY), kMaxSpringStep);
}

void VerticalScroll::moveItemsTowards(float y, float maxStep) {
    items->setY(moveTowards(items->position().y, y, maxStep));
}

}  // namespace level

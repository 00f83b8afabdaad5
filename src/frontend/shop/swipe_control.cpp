/*
 * Lets the pointer drag a vertical list and then settles it on a whole item. While a drag lasts,
 * followPointer sets smoothValue directly; on release, tap or fling may choose a new currentValue,
 * and in untouched frames onUpdate eases smoothValue towards it. Both values count items, and
 * Setup derives the factor that turns pointer distance into them.
 */
#include "frontend/shop/swipe_control.h"

#include <glm/gtc/type_ptr.hpp>
#include <numeric>

namespace shop {
namespace {

constexpr float kAutoSetupDelay = 0.2f;  ///< Seconds.
constexpr float kOverdrag = 0.12f;       ///< Items beyond either end.
constexpr float kTapReach = 5;           ///< Pixels.
constexpr float kSmoothTime = 0.3f;      ///< Seconds.

}  // namespace

void parseValue(std::string_view text, InputMatrix& matrix) {
    // The sixteen numbers are read column by column, so the first four form the first column.
    static_cast<Mat4&>(matrix) = glm::make_mat4(parseNumbers(text, 16, 16).data());
}

void SwipeControl::describe(Type<SwipeControl>& type) {
    type.field("skipAutoSetup", &SwipeControl::skipAutoSetup);
    type.field("clickEdgeToSwitch", &SwipeControl::clickEdgeToSwitch);
    type.field("partWidth", &SwipeControl::partWidth);
    type.field("startValue", &SwipeControl::startValue);
    type.field("currentValue", &SwipeControl::currentValue);
    type.field("maxValue", &SwipeControl::maxValue);
    type.field("mouseRect", &SwipeControl::mouseRect);
    type.field("leftEdgeRectForClickSwitch", &SwipeControl::leftEdgeRectForClickSwitch);
    type.field("rightEdgeRectForClickSwitch", &SwipeControl::rightEdgeRectForClickSwitch);
    type.field("matrix", &SwipeControl::matrix);
    type.field("smoothDragOffset", &SwipeControl::smoothDragOffset);
    type.field("maxSpeed", &SwipeControl::maxSpeed);
    // Controllers, then holders, then the shop, then the screens: each acts on this frame's state of the one before.
    type.order(-3);
}

void SwipeControl::Setup() {
    // A width of 200 gives 0.005, so a drag of 100 moves half an item. A width of 0 gives factor
    // 0, and dragging then leaves the list in place.
    partFactor = partWidth != 0 ? 1 / partWidth : 0;
    // Taken before currentValue is replaced, so the list glides from the old item to the start
    // item.
    smoothValue = static_cast<float>(currentValue);
    currentValue = startValue;
    if (leftEdgeRectForClickSwitch == Rect{}) CalculateEdgeRectsFromMouseRect();
    // A zero matrix has no inverse, and followPointer needs one.
    if (matrix == Mat4(0)) matrix = InputMatrix(1);
}

void SwipeControl::SetEdgeRects(Rect leftRect, Rect rightRect) {
    leftEdgeRectForClickSwitch = leftRect;
    rightEdgeRectForClickSwitch = rightRect;
}

void SwipeControl::CalculateEdgeRectsFromMouseRect(Rect myRect) {
    const float half = myRect.width / 2;
    SetEdgeRects({myRect.x, myRect.y, half, myRect.height}, {myRect.x + half, myRect.y, half, myRect.height});
}

// The span must not be empty, or the division yields NaN.
float SwipeControl::GetAvgValue(std::span<const float> arr) {
    return std::accumulate(arr.begin(), arr.end(), 0.0f) / static_cast<float>(arr.size());
}

void SwipeControl::onStart() {
    if (clickEdgeToSwitch && !acceptsInput()) {
        logWarning("{}: You have enabled clickEdgeToSwitch, but it will not work because allowInput is disabled!",
                   object().path());
    }
    callLater(kAutoSetupDelay, [this] {
        // The flag is read after the delay, so it can still be set until then.
        if (!skipAutoSetup) Setup();
    });
}

void SwipeControl::onUpdate() {
    if (!switchedOn()) return;
    touched = false;
    // The frame of the release counts too, as followPointer ends the drag there.
    if (acceptsInput() && (input().held() || input().released())) followPointer();

    // The stamp advances during a drag as well, so the first easing step afterwards does not cover
    // the whole drag.
    const float elapsed = realTime() - std::exchange(realtimeStamp, realTime());
    if (touched) return;
    smoothValue = smoothDamp(smoothValue, static_cast<float>(currentValue), xVelocity, kSmoothTime, maxSpeed, elapsed);
}

void SwipeControl::followPointer() {
    tPos = Vec2(transformPoint(glm::inverse(static_cast<const Mat4&>(matrix)), {input().pointer(), 0}));
    // Only the press must lie inside the area; the drag goes on when the pointer leaves it.
    if (input().pressed() && mouseRect.contains(tPos)) mouseStartArea = 1;
    if (mouseStartArea != 1) return;

    touched = true;
    if (input().pressed()) {
        mStartPos = tPos;
        // Chosen so that the list does not jump at the press. At value 2, y 300 and factor 0.005
        // this is 3.5, and moving to y 200 gives 2.5.
        smoothStartPos = smoothValue + tPos.y * partFactor;
        // Clears out the last drag's values, which would otherwise distort the momentum.
        FillArrayWithValue(prevSmoothValue, smoothValue);
    }
    smoothValue = clamp(smoothStartPos - tPos.y * partFactor, -kOverdrag, static_cast<float>(maxValue) + kOverdrag);

    if (input().released()) {
        if (glm::distance(tPos, mStartPos) < kTapReach) {
            tap();
        } else {
            fling();
        }
        mouseStartArea = 0;
    }
    // Done after fling, which compares the new value with those of earlier frames.
    std::shift_right(prevSmoothValue.begin(), prevSmoothValue.end(), 1);
    prevSmoothValue.front() = smoothValue;
}

void SwipeControl::tap() {
    if (!clickEdgeToSwitch) return;
    if (leftEdgeRectForClickSwitch.contains(tPos)) {
        currentValue = std::max(currentValue - 1, 0);
    } else if (rightEdgeRectForClickSwitch.contains(tPos)) {
        currentValue = std::min(currentValue + 1, maxValue);
    }
}

void SwipeControl::fling() {
    // With a value of 2.4 and an average of 2.1 the momentum is 0.3, the projection 2.7 and the
    // target item 3.
    const float momentum = smoothValue - GetAvgValue(prevSmoothValue);
    const float projected = smoothValue + momentum;
    // Too small a move keeps the current item, and the easing brings the list back to it.
    if (std::abs(static_cast<float>(currentValue) - projected) <= smoothDragOffset) return;
    currentValue = std::clamp(roundToInt(projected), 0, maxValue);
    xVelocity = momentum;
}

}  // namespace shop

#pragma once

#include <array>
#include <span>

#include "frontend/shop/common.h"

namespace shop {

/// From a list's input space to the screen. A scene writes its 16 numbers column by column.
struct InputMatrix : Mat4 {
    using Mat4::Mat4;
};

void parseValue(std::string_view text, InputMatrix& matrix);

/// Turns vertical drags into a position along a list, and lets that settle on a whole item. It runs on real time and
/// draws nothing: a `SwipeHolder` places the items.
class SwipeControl : public Behaviour {
public:
    static void describe(Type<SwipeControl>& type);

    /// Installs `startValue`; the list glides there from the selection that it had.
    void Setup();

    void SetMouseRect(Rect myRect) { mouseRect = myRect; }
    void SetEdgeRects(Rect leftRect, Rect rightRect);

    // These make the edge rectangles the two halves of an area.
    void CalculateEdgeRectsFromMouseRect() { CalculateEdgeRectsFromMouseRect(mouseRect); }
    void CalculateEdgeRectsFromMouseRect(Rect myRect);

    static float GetAvgValue(std::span<const float> arr);
    static void FillArrayWithValue(std::span<float> arr, float val) { std::ranges::fill(arr, val); }

    bool skipAutoSetup = false;
    bool clickEdgeToSwitch = true;  ///< A tap in an edge rectangle steps by one item.
    float partWidth = 0;            ///< Pixels of drag for each item.
    float partFactor = 1;           ///< Items for each pixel.
    int startValue = 0;
    int currentValue = 0;  ///< The selection. Write it to make the list glide there.
    int maxValue = 0;
    Rect mouseRect;  ///< Where a drag can begin.
    Rect leftEdgeRectForClickSwitch;
    Rect rightEdgeRectForClickSwitch;
    InputMatrix matrix{1};
    float smoothValue = 0;          ///< The position shown, in items.
    float smoothDragOffset = 0.2f;  ///< Items; a shorter fling keeps the selection.
    float maxSpeed = 20;            ///< Items a second.

private:
    virtual bool switchedOn() const = 0;
    virtual bool acceptsInput() const = 0;

    void onStart() override;
    void onUpdate() override;
    void followPointer();
    void tap();
    void fling();

    bool touched = false;  ///< A drag is active in this frame.
    int mouseStartArea = 0;
    float smoothStartPos = 0;
    std::array<float, 5> prevSmoothValue{};  ///< The last frames of the drag, newest first.
    float realtimeStamp = 0;
    float xVelocity = 0;
    Vec2 mStartPos{0};  ///< The press, in input space.
    Vec2 tPos{0};       ///< The pointer, in input space.
};

/// Gives each controller class a switch of its own.
template <class Self>
class SwitchedSwipeControl : public SwipeControl {
public:
    static void describe(Type<Self>& type) {
        SwipeControl::describe(type);
        if constexpr (std::is_member_pointer_v<decltype(&Self::allowInput)>) {
            type.field("allowInput", &Self::allowInput);
        }
    }

    static inline bool controlEnabled = false;  ///< While false the list is frozen.
    bool allowInput = true;                     ///< While false the list only eases.

private:
    bool switchedOn() const final { return controlEnabled; }
    bool acceptsInput() const final { return static_cast<const Self&>(*this).allowInput; }
};

}  // namespace shop

#pragma once

#include "frontend/shop/swipe_control.h"

namespace shop {

/// Stands the items of a swipe list one above the other, in world space, as its controller says.
///
/// With n items that lie `step` apart and a selection mark at the height `mark`, `minXPos` is mark + step * (n - 1),
/// and `maxXPos` lies step * (n - 1) above that.
class SwipeHolder : public Behaviour {
public:
    static void describe(Type<SwipeHolder>& type);

    std::vector<Ref<Object>> obj;  ///< The items: at least two.
    float minXPos = 0;
    float maxXPos = 115;
    float xPosReal = -11;  ///< Where the items of an outfit list stand.

protected:
    enum class Style {
        Menu,      ///< Starts with its second item at the mark.
        Offers,    ///< Starts with its first, and follows the shop to a map.
        Outfits,   ///< Likewise, and takes only drags on the screen's left half.
        Carousel,  ///< Likewise, but counts from the top, and bulges at the mark.
    };

    explicit SwipeHolder(Style style) : style_(style) {}

    void onCreate() override;

private:
    virtual bool switchedOn() const = 0;

    /// Adds one to this object when the list has none.
    virtual SwipeControl& control() = 0;

    /// Tells the shop, after the items are placed, which is at the mark.
    virtual void report() {}

    void onStart() override;
    void onUpdate() override;
    void fitToScreen();

    Style style_;
    float xDist = 0;
    float swipeSmoothFactor = 1;
    glm::ivec2 fittedFor{0};
};

/// Gives each holder class a flag of its own, and the controller class that goes with it.
template <class Self, class Control>
class SwitchedSwipeHolder : public SwipeHolder {
public:
    static void describe(Type<Self>& type) {
        SwipeHolder::describe(type);
        if constexpr (std::is_member_pointer_v<decltype(&Self::swipeCtrl)>) type.field("swipeCtrl", &Self::swipeCtrl);
        type.operation("switchList", &SwitchedSwipeHolder::switchByMessage);
    }

    /// Runs or freezes every list of this class.
    static void switchList(bool on) { listOn = Control::controlEnabled = on; }

    static inline bool listOn = false;

protected:
    using SwipeHolder::SwipeHolder;

private:
    void onCreate() final {
        listOn = false;
        SwipeHolder::onCreate();
    }

    void switchByMessage(bool on) { switchList(on); }
    bool switchedOn() const final { return listOn; }

    SwipeControl& control() final {
        Ref<Control>& known = static_cast<Self&>(*this).swipeCtrl;
        if (!known) known = object().template add<Control>();
        return *known;
    }
};

}  // namespace shop

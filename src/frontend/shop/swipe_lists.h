/*
 * Binds each controller class to its holder class by passing the classes to the two templates.
 * Each class gets static flags of its own that way, and all objects of one class share them.
 * `switchList` sets the holder's `listOn` and the controller's `controlEnabled` together, so that
 * items are placed in the same frames in which drags are followed. The constructor's `Style`
 * decides the first selection and the way of placing, and the outfit lists override `report` to
 * pass the marked item on to the shop.
 */
#pragma once

#include "frontend/shop/swipe_holder.h"

/// The game's ten swipe lists. Each has a controller class and a holder class, so that it can be switched alone.
namespace shop {

// The body can be empty because the template, given the class itself, already supplies the switch
// and the input flag.
class SwipeControlShop final : public SwitchedSwipeControl<SwipeControlShop> {};
class SwipeControlFreeCoins final : public SwitchedSwipeControl<SwipeControlFreeCoins> {};
class SwipeControlPowerUps final : public SwitchedSwipeControl<SwipeControlPowerUps> {};
class SwipeControlCustomizationShirts final : public SwitchedSwipeControl<SwipeControlCustomizationShirts> {};
class SwipeControlCustomizationBackPacks final : public SwitchedSwipeControl<SwipeControlCustomizationBackPacks> {};
class SwipeControlCustomization final : public SwitchedSwipeControl<SwipeControlCustomization> {};
class SwipeControlLanguages final : public SwitchedSwipeControl<SwipeControlLanguages> {};
class SwipeControlLeaderboard final : public SwitchedSwipeControl<SwipeControlLeaderboard> {};
class SwipeControlSettingsTabs final : public SwitchedSwipeControl<SwipeControlSettingsTabs> {};

class SwipeControlCustomizationHats final : public SwitchedSwipeControl<SwipeControlCustomizationHats> {
public:
    // Hides the template's per-object flag of the same name. `acceptsInput` looks the name up in
    // this class, so it reads this one. `&Self::allowInput` is then a plain pointer, not a member
    // pointer, and `describe` registers no field for it.
    static inline bool allowInput = true;  ///< Class-wide, for the map's shop tutorial to lock.
};

/// The banana offers.
class ObjShop final : public SwitchedSwipeHolder<ObjShop, SwipeControlShop> {
public:
    ObjShop() : SwitchedSwipeHolder(Style::Offers) {}

    // Another name for `listOn`. Writing through it leaves `controlEnabled` as it was; use
    // `switchList` to change both.
    static inline bool& Shop = listOn;
    Ref<SwipeControlShop> swipeCtrl;
};

class ObjFreeCoins final : public SwitchedSwipeHolder<ObjFreeCoins, SwipeControlFreeCoins> {
public:
    ObjFreeCoins() : SwitchedSwipeHolder(Style::Offers) {}

    static inline bool& FreeCoins = listOn;
    Ref<SwipeControlFreeCoins> swipeCtrl;
};

class ObjPowerUps final : public SwitchedSwipeHolder<ObjPowerUps, SwipeControlPowerUps> {
public:
    ObjPowerUps() : SwitchedSwipeHolder(Style::Offers) {}

    static inline bool& PowerUps = listOn;
    Ref<SwipeControlPowerUps> swipeCtrl;
};

class ObjCustomizationHats final : public SwitchedSwipeHolder<ObjCustomizationHats, SwipeControlCustomizationHats> {
public:
    ObjCustomizationHats() : SwitchedSwipeHolder(Style::Outfits) {}

    static inline bool& CustomizationHats = listOn;
    // Static, so code without the holder at hand can reach the controller. `describe` therefore
    // registers no field for it, and `control` adds a controller to the holder's object when this
    // is empty.
    static inline Ref<SwipeControlCustomizationHats> swipeCtrl;

private:
    // Runs in every frame in which the list is on, so an unchanged item must not start a new
    // preview.
    void report() override;
};

class ObjCustomizationShirts final
    : public SwitchedSwipeHolder<ObjCustomizationShirts, SwipeControlCustomizationShirts> {
public:
    ObjCustomizationShirts() : SwitchedSwipeHolder(Style::Outfits) {}

    static inline bool& CustomizationShirts = listOn;
    static inline Ref<SwipeControlCustomizationShirts> swipeCtrl;

private:
    void report() override;
};

class ObjCustomizationBackPacks final
    : public SwitchedSwipeHolder<ObjCustomizationBackPacks, SwipeControlCustomizationBackPacks> {
public:
    ObjCustomizationBackPacks() : SwitchedSwipeHolder(Style::Outfits) {}

    static inline bool& CustomizationBackPacks = listOn;
    static inline Ref<SwipeControlCustomizationBackPacks> swipeCtrl;

private:
    void report() override;
};

/// One list for whichever kind of outfit is open. It tries nothing on.
class ObjCustomization final : public SwitchedSwipeHolder<ObjCustomization, SwipeControlCustomization> {
public:
    ObjCustomization() : SwitchedSwipeHolder(Style::Carousel) {}

    static inline bool& Customization = listOn;
    Ref<SwipeControlCustomization> swipeCtrl;

private:
    void report() override;
};

class ObjLanguages final : public SwitchedSwipeHolder<ObjLanguages, SwipeControlLanguages> {
public:
    ObjLanguages() : SwitchedSwipeHolder(Style::Menu) {}

    static inline bool& Languages = listOn;
    Ref<SwipeControlLanguages> swipeCtrl;
};

class ObjLeaderboard final : public SwitchedSwipeHolder<ObjLeaderboard, SwipeControlLeaderboard> {
public:
    // Over the default `minXPos` of 0 this gives a span of 55 in place of 115, so the same number
    // of items lies closer together.
    ObjLeaderboard() : SwitchedSwipeHolder(Style::Menu) { maxXPos = 55; }

    static inline bool& Leaderboard = listOn;
    static inline Ref<SwipeControlLeaderboard> swipeCtrl;
};

class ObjSettingsTabs final : public SwitchedSwipeHolder<ObjSettingsTabs, SwipeControlSettingsTabs> {
public:
    ObjSettingsTabs() : SwitchedSwipeHolder(Style::Menu) { maxXPos = 40; }

    static inline bool& SettingsTabs = listOn;
    Ref<SwipeControlSettingsTabs> swipeCtrl;
};

}  // namespace shop

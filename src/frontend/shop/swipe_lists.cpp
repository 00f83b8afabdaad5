/*
 * Records which item stands at the mark of an outfit list; the lists for a single category also
 * ask the shop for a preview when that item changes.
 */
#include "frontend/shop/swipe_lists.h"

#include "frontend/shop/shop.h"

namespace shop {
namespace {

void tryOnMarkedItem(int subTab, const SwipeControl& control) {
    if (ShopManagerFull::AktivanCustomizationTab != subTab) return;
    // These lists count from the bottom: with `maxValue` 5, position 3 marks item 2.
    const int marked = control.maxValue - control.currentValue;
    if (std::exchange(ShopManagerFull::itemUnderList(subTab), marked) != marked) {
        ShopManagerFull::ShopObject->PreviewItem();
    }
}

}  // namespace

void ObjCustomizationHats::report() {
    tryOnMarkedItem(kHats, *swipeCtrl);
}

void ObjCustomizationShirts::report() {
    tryOnMarkedItem(kShirts, *swipeCtrl);
}

void ObjCustomizationBackPacks::report() {
    tryOnMarkedItem(kBackItems, *swipeCtrl);
}

void ObjCustomization::report() {
    const int subTab = ShopManagerFull::AktivanCustomizationTab;
    // A carousel's position is already the item's index.
    if (isSubTab(subTab)) ShopManagerFull::itemUnderList(subTab) = swipeCtrl->currentValue;
}

}  // namespace shop

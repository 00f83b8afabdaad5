// What the hero figure wears. Of each category it shows the item that is tried on, or else the worn one.

#include "frontend/shop/rack.h"
#include "level/build_index.h"
#include "level/progress/progress_store.h"
#include "level/progress/stored_value.h"

namespace shop {
namespace {

constexpr std::string_view kWornKey = "AktivniItemi";

/// The back items that are wings, and how the objects that hold their other meshes end their names.
constexpr std::pair<int, std::string_view> kWings[] = {{0, "AndjeoskaKrila"}, {5, "SlepiMisKrila"}};

// The three indices are written as hat, shirt and back item, so that hat 3, no shirt tried or worn
// and so on each keep a fixed place. ObuciMajmunaNaStartu reads them back by that place, so the
// order must match the numbering of the categories.
void storeWorn() {
    using Shop = ShopManagerFull;
    prefs().setText(kWornKey, fmt::format("{}#{}#{}", Shop::AktivanSesir, Shop::AktivnaMajica, Shop::AktivanRanac));
    prefs().save();
}

}  // namespace

Outfit ShopManagerFull::outfitOf(int hat, int shirt, int backItem) const {
    const bool bare = hat == kNoItem;
    // The shirt's colour is looked up only for a real shirt, as shirtColor uses at() and throws
    // for an index outside TShirtColors.
    const Color tint = shirt == kNoItem ? kWhite : shirtColor(shirt);
    // Without a hat both ears and hair show. Testing that first also keeps kNoItem from being used
    // as an index into the two tables.
    return {hat, shirt, backItem, tint, bare || UsiHats.at(hat), bare || KosaHats.at(hat)};
}

void ShopManagerFull::dressFigure() {
    // The choice is made for each category by itself, so a tried-on hat can stand beside the worn
    // shirt.
    const auto shown = [](int triedOn, int worn) { return triedOn != kNoItem ? triedOn : worn; };
    const Outfit outfit = outfitOf(shown(PreviewSesir, AktivanSesir), shown(PreviewMajica, AktivnaMajica),
                                   shown(PreviewRanac, AktivanRanac));
    ImaUsi = outfit.ears;
    ImaKosu = outfit.hair;
    wear(figure(), outfit);
}

// The levels dress their hero from the progress store.
void ShopManagerFull::publishWorn() {
    // Only worn items go in here, so what is merely tried on does not reach the levels.
    const Outfit worn = outfitOf(AktivanSesir, AktivnaMajica, AktivanRanac);
    StagesParser::glava = worn.hat;
    StagesParser::majica = worn.shirt;
    StagesParser::ledja = worn.backItem;
    StagesParser::imaUsi = worn.ears;
    StagesParser::imaKosu = worn.hair;
    // Without a shirt the stored colour stays as it was, which is why ObuciMajmunaNaStartu sets it
    // to white beforehand.
    if (worn.shirt != kNoItem) StagesParser::bojaMajice = worn.shirtColor;
}

void ShopManagerFull::PreviewItem() {
    const Rack items = rack(AktivanCustomizationTab);
    const int index = itemUnderList(AktivanCustomizationTab);
    // The item must be unlocked but need not be owned, so a player can try it on before paying.
    if (!items.category.listOn || !items.unlocked(index)) return;
    items.triedOn = index;
    dressFigure();
    resetBuyButton();
}

void ShopManagerFull::wearForGood(const Rack& items, int index) {
    // The tried-on item has to go first: dressFigure prefers it to the worn one and would go on
    // showing it. Passing kNoItem as the index takes the category's item off.
    items.triedOn = kNoItem;
    items.worn = index;
    dressFigure();
    publishWorn();
    storeWorn();
}

void ShopManagerFull::OcistiPreview() {
    PreviewSesir = PreviewMajica = PreviewRanac = kNoItem;
    dressFigure();
    resetBuyButton();
}

void ShopManagerFull::OcistiMajmuna() {
    setWornIndices(kNoItem, kNoItem, kNoItem);
    publishWorn();
    storeWorn();
    OcistiPreview();
}

void ShopManagerFull::ObuciMajmunaNaStartu() {
    const std::string stored = storedText(kWornKey).value_or("");
    for (const int category : kSubTabs) {
        const Rack items = rack(category);
        // The field number is the category less kHats, so hats are field 0 and back items field 2.
        // The count must be known by now, as the highest index accepted is one below it.
        items.worn = recordField(stored, category - kHats, kNoItem, items.count - 1, kNoItem);
    }
    StagesParser::bojaMajice = kWhite;
    publishWorn();
    if (scenes().currentIndex() == kMainMenuScene) poseWings(WingPose::Seated);
    dressFigure();
}

void ShopManagerFull::showCustomiseTabs() {
    for (const int category : kSubTabs) rack(category).list.setActive(true);
}

void ShopManagerFull::setWornIndices(int hat, int shirt, int backpack) {
    AktivanSesir = hat;
    AktivnaMajica = shirt;
    AktivanRanac = backpack;
}

void ShopManagerFull::poseWings(WingPose pose) {
    const std::string_view purpose = pose == WingPose::Seated ? "RefZaSedenje" : "RefZaShop";
    for (const auto& [item, wings] : kWings) {
        // For item 0 and the seated pose this finds "RefZaSedenje_AndjeoskaKrila" and lends its
        // mesh to the figure's back item 0.
        const Object& reference = find(fmt::format("{}_{}", purpose, wings));
        backItemOf(figure(), item).get<MeshRenderer>().mesh = reference.get<MeshRenderer>().mesh;
    }
}

}  // namespace shop

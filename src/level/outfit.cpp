/*
 * Dresses a model by switching its parts on and off, from a given outfit or from the one in the
 * progress store. Hats and back items hang in numbered slots on two bones, while the shirt is one
 * mesh that changes its image and colour.
 */
#include "level/outfit.h"

#include "level/progress/progress_store.h"

namespace level {
namespace {

// The bones that carry a numbered slot for each item.
constexpr std::string_view kHatBone = "ROOT/Hip/Spine/Chest/Neck/Head";
constexpr std::string_view kBackBone = "ROOT/Hip/Spine";

void showOnly(const Object& bone, int item) {
    for (const Object* slot : bone.children()) {
        // Children without a number for a name are left alone. The item inside the slot is
        // switched, not the slot, and a number that no slot has hides them all.
        if (const std::optional<int> index = parseInt(slot->name())) slot->child(0).setActive(*index == item);
    }
}

}  // namespace

void wear(const Object& model, const Outfit& outfit) {
    model.child("Usi").setActive(outfit.ears);
    model.child("Kosa").setActive(outfit.hair);
    showOnly(model.child(kHatBone), outfit.hat);
    showOnly(model.child(kBackBone), outfit.backItem);

    Object& shirt = model.child("custom_Majica");
    shirt.setActive(outfit.shirt != kNoItem);
    // Without a shirt there is no image to look up, so the mesh is only hidden.
    if (outfit.shirt == kNoItem) return;
    MeshRenderer& cloth = shirt.get<MeshRenderer>();
    cloth.image = Image::named(fmt::format("Majice/Bg{}", outfit.shirt));
    cloth.color = outfit.shirtColor;
}

void wearStoredOutfit(const Object& model) {
    using Store = StagesParser;
    // Filled by position, so the order must match the fields of Outfit.
    wear(model, {Store::glava, Store::majica, Store::ledja, Store::bojaMajice, Store::imaUsi, Store::imaKosu});
}

Object& backItemOf(const Object& model, int index) {
    return model.child(kBackBone).child(std::to_string(index)).child(0);
}

}  // namespace level

/*
 * Describes terrain pieces, slots and entities to the scene, and remembers how they stood when
 * created. A piece gathers its slots from four named child groups and records the resting
 * positions that Newpos_object later restores. Slots and positions are kept in parallel lists, so
 * neither may be reordered or resized alone.
 */
#include "runner/assembly/properties.h"

#include <algorithm>

namespace runner {
namespace {

using Slots = std::vector<Ref<SlotProperties>>;

Slots slotsOf(const Object& group) {
    Slots slots;
    for (const Object* slot : group.children()) slots.emplace_back(slot->get<SlotProperties>());
    return slots;
}

std::vector<Vec3> localPositionsOf(const Slots& slots) {
    std::vector<Vec3> positions;
    for (const auto& slot : slots) positions.push_back(slot->object().localPosition());
    return positions;
}

// The sideways position is left as it is now. A slot recorded at {2, 5, 0} and now at {4, 9, 1}
// ends at {4, 5, 0}.
void restoreHeightAndDepth(const Slots& slots, const std::vector<Vec3>& positions) {
    for (size_t i = 0; i < slots.size(); ++i) {
        Object& slot = slots[i]->object();
        slot.setLocalPosition({slot.localPosition().x, positions[i].y, positions[i].z});
    }
}

}  // namespace

void SlotProperties::describe(Type<SlotProperties>& type) {
    type.field("availableEntities", &SlotProperties::availableEntities);
    type.field("Verovatnoca", &SlotProperties::Verovatnoca);
}

bool SlotProperties::accepts(int entityType) const {
    // With {3, 7} listed, type 7 is accepted and 10 refused.
    return availableEntities.empty() || std::ranges::count(availableEntities, entityType) > 0;
}

void EntityProperties::describe(platform::Type<EntityProperties>& type) {
    type.field("Type", &EntityProperties::Type);
    type.field("minimumLevel", &EntityProperties::minimumLevel);
    type.field("Verovatnoca", &EntityProperties::Verovatnoca);
    type.field("DozvoljenoSkaliranje", &EntityProperties::DozvoljenoSkaliranje);
    type.field("maxBrojPojavljivanja", &EntityProperties::maxBrojPojavljivanja);
}

// Taken at creation, before any placement can move or scale the entity.
void EntityProperties::onCreate() {
    originalPosition = object().localPosition();
    originalScale = object().localScale();
}

void LevelPrefabProperties::describe(Type<LevelPrefabProperties>& type) {
    type.field("minimumLevel", &LevelPrefabProperties::minimumLevel);
    type.field("maximumLevel", &LevelPrefabProperties::maximumLevel);
    type.field("tipTerena", &LevelPrefabProperties::tipTerena);
    type.field("moguDaSeNakace", &LevelPrefabProperties::moguDaSeNakace);
    type.field("MovingObject", &LevelPrefabProperties::MovingObject);
    type.operation("Newpos_object", &LevelPrefabProperties::Newpos_object);
}

void LevelPrefabProperties::onCreate() {
    // This one is in world space, while the positions recorded below are local to the parent and
    // stay valid when the piece is moved.
    originalPosition = object().position();
    for (const auto& part : MovingObject) MovingObject_pos.push_back(part->localPosition());

    enemiesSlots = slotsOf(child("Enemies_Slots"));
    environmentsSlots = slotsOf(child("Environment_Slots"));
    coinsSlots = slotsOf(child("CoinsStart_Slots"));
    specialSlots = slotsOf(child("Special_Slots"));
    enemiesSlots_pos = localPositionsOf(enemiesSlots);
    coinsSlots_pos = localPositionsOf(coinsSlots);
    specialSlots_pos = localPositionsOf(specialSlots);
}

// Environment slots are not put back, as no positions are recorded for them.
void LevelPrefabProperties::Newpos_object() {
    for (size_t i = 0; i < MovingObject.size(); ++i) MovingObject[i]->setLocalPosition(MovingObject_pos[i]);
    restoreHeightAndDepth(enemiesSlots, enemiesSlots_pos);
    restoreHeightAndDepth(specialSlots, specialSlots_pos);
    restoreHeightAndDepth(coinsSlots, coinsSlots_pos);
}

}  // namespace runner

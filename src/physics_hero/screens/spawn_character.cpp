/*
 * Places a stage's hero when the spawner is created. The character select's object is looked up by
 * name; its choice picks a template, which is copied to the spawner's position with the template's
 * own rotation.
 */
#include "physics_hero/screens/spawn_character.h"

#include "physics_hero/screens/character_select.h"

namespace roller {

void SpawnCharacter::describe(Type<SpawnCharacter>& type) {
    type.field("PlayerObject", &SpawnCharacter::PlayerObject);
    type.field("Heroes", &SpawnCharacter::Heroes);
}

Ref<Object> SpawnCharacter::chosen() const {
    const Ref<Object> selector = tryFind(CharacterSelect::kName);
    const Ref<CharacterSelect> choice = selector ? selector->tryGet<CharacterSelect>() : Ref<CharacterSelect>{};
    if (!choice || choice->DesiredCharacter.empty()) return PlayerObject;
    for (const Ref<Object>& hero : Heroes) {
        if (hero && hero->name() == choice->DesiredCharacter) return hero;
    }
    logWarning("no hero named \"{}\" to spawn; the stage's own takes its place", choice->DesiredCharacter);
    return PlayerObject;
}

void SpawnCharacter::onCreate() {
    if (const Ref<Object> hero = chosen()) {
        Object& placed = copyObject(*hero, object().position(), hero->rotation());
        placed.setParent({});
        placed.setName(kPlacedName);
        // A template may be kept inactive in the stage; its copy has to show.
        placed.setActive(true);
    }
    // Only now, since `chosen` reads the name from it.
    if (const Ref<Object> selector = tryFind(CharacterSelect::kName)) selector->destroy();
}

}  // namespace roller

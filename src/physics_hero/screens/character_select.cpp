/*
 * Turns taps into a hero choice and moves between the hero's scenes. A tap on a hero stores its
 * name in `DesiredCharacter`, which a stage's spawner later reads from this object, found by name.
 * Going forward therefore keeps the object alive across the scene change, while going back
 * destroys it and the choice with it.
 */
#include "physics_hero/screens/character_select.h"

#include "level/texts/text_effects.h"
#include "physics_hero/screens/own_scenes.h"

namespace roller {
namespace {

// These have to match both the names of the tappable objects and those of the templates a stage
// spawns from.
constexpr std::string_view kHeroes[] = {"Bandi", "Rufi"};

}  // namespace

void CharacterSelect::describe(Type<CharacterSelect>& type) {
    type.field("DesiredCharacter", &CharacterSelect::DesiredCharacter);
    type.field("GoButton", &CharacterSelect::GoButton);
    type.field("InterfaceCamera", &CharacterSelect::InterfaceCamera);
    type.field("InfoText", &CharacterSelect::InfoText);
    type.operation("SwitchCharacter", &CharacterSelect::SwitchCharacter);
    type.operation("InfoTextUpdate", &CharacterSelect::InfoTextUpdate);
    type.operation("LoadNextScene", &CharacterSelect::LoadNextScene);
    type.operation("LoadPastScene", &CharacterSelect::LoadPastScene);
}

void CharacterSelect::SwitchCharacter(std::string hero) {
    DesiredCharacter = std::move(hero);
    if (GoButton && !GoButton->activeSelf()) GoButton->setActive(true);
}

void CharacterSelect::InfoTextUpdate(std::string path) {
    if (const Ref<Object> widget = tryFind(path); widget && InfoText) setText(*InfoText, widget->get<TextLabel>().text);
}

void CharacterSelect::LoadNextScene() {
    // The topmost parent is the one to persist, so that this object does not hang under a parent
    // that goes with the scene.
    Object* root = &object();
    while (root->parent()) root = root->parent().get();
    root->persist();
    loadOwnScene(2);
}

void CharacterSelect::LoadPastScene() {
    if (const Ref<Object> selector = tryFind(kName)) selector->destroy();
    loadOwnScene(0);
}

void CharacterSelect::onStart() {
    // A choice carried on from an earlier visit gives way to this one, so that one selector lives at a time.
    for (Object* selector : findAll(kName)) {
        // This object can bear the searched name too, so it has to be left out.
        if (selector != &object()) selector->destroy();
    }
}

void CharacterSelect::onUpdate() {
    // Carried on to the stage select, the choice no longer takes taps.
    if (!GoButton) return;
    const std::string tapped = taps_.read(InterfaceCamera);
    if (std::ranges::find(kHeroes, tapped) != std::end(kHeroes)) return SwitchCharacter(tapped);
    if (tapped == "Go Button") return LoadNextScene();
    if (tapped == "Back Button") LoadPastScene();
}

}  // namespace roller

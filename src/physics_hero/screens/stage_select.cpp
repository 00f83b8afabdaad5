/*
 * Lets the player pick a stage by tapping it and loads that scene by name. A tap on a stage stores
 * its scene name in `CurrentStage` and shows its label; a later tap on the go button loads
 * whatever is stored. The character choice waits on its own object, which going back destroys.
 */
#include "physics_hero/screens/stage_select.h"

#include "level/texts/text_effects.h"
#include "physics_hero/screens/character_select.h"
#include "physics_hero/screens/own_scenes.h"

namespace roller {
namespace {

void activate(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& shown : objects) {
        if (shown) shown->setActive(true);
    }
}

}  // namespace

void StageSelect::describe(Type<StageSelect>& type) {
    type.field("CurrentStage", &StageSelect::CurrentStage);
    type.field("InfoText", &StageSelect::InfoText);
    type.field("ObjectsToActivateOnSelect", &StageSelect::ObjectsToActivateOnSelect);
    type.field("ObjectsToActivateOnGo", &StageSelect::ObjectsToActivateOnGo);
    type.field("InterfaceCamera", &StageSelect::InterfaceCamera);
    type.operation("SetStage", &StageSelect::SetStage);
    type.operation("InfoTextUpdate", &StageSelect::InfoTextUpdate);
    type.operation("LoadStage", &StageSelect::LoadStage);
    type.operation("LoadPastScene", &StageSelect::LoadPastScene);
}

Routine StageSelect::SetStage(std::string scene) {
    CurrentStage = std::move(scene);
    activate(ObjectsToActivateOnSelect);
    // The `co_await` is what makes this a coroutine; nothing is left to do after the frame.
    co_await nextFrame();
}

void StageSelect::InfoTextUpdate(std::string path) {
    if (const Ref<Object> widget = tryFind(path); widget && InfoText) setText(*InfoText, widget->get<TextLabel>().text);
}

Routine StageSelect::LoadStage() {
    activate(ObjectsToActivateOnGo);
    // Nothing chosen, nothing to load.
    if (!CurrentStage.empty()) scenes().loadAsync(CurrentStage);
    co_await nextFrame();
}

void StageSelect::LoadPastScene() {
    // Back on the character select a new choice is made, so the old one goes.
    if (const Ref<Object> selector = tryFind(CharacterSelect::kName)) selector->destroy();
    loadOwnScene(1);
}

void StageSelect::onUpdate() {
    const std::string tapped = taps_.read(InterfaceCamera);
    if (tapped.starts_with(kStagePrefix)) {
        // "Stage Palm Cove" gives the scene "Palm Cove", and its label is looked up at "Stage Palm
        // Cove/Name".
        startRoutine(SetStage(tapped.substr(kStagePrefix.size())));
        InfoTextUpdate(tapped + "/Name");
    }
    if (tapped == "Go Button") startRoutine(LoadStage());
    if (tapped == "Back Button") LoadPastScene();
}

}  // namespace roller

/*
 * Runs the stage select as a fade in, a wait for one choice, and a fade out. A tap on a stage
 * writes its index and two name lines into the loading screen's static members, which outlive this
 * scene, and raises `End`. From then on taps are no longer read; `Counter` runs until it passes
 * `EndAt`, and the scene named by `LevelToGo` is loaded.
 */
#include "physics_hero/screens/stage_select_control.h"

#include "physics_hero/screens/character_select.h"
#include "physics_hero/screens/loading_screen_control.h"
#include "physics_hero/screens/own_scenes.h"

namespace roller {
namespace {

/// A stage's button on the screen, with the stage it opens among the hero's own scenes and its name in two lines.
struct StageButton {
    std::string_view name;
    int stage;
    std::string_view firstLine, secondLine;
};

// Each number is an index into the hero's own scene list, so 5 has to stay the place of "Sunset
// Ruins" there.
constexpr StageButton kStages[] = {{"Palm Cove", 3, "Palm", "Cove"},
                                   {"Vine Valley", 4, "Vine", "Valley"},
                                   {"Sunset Ruins", 5, "Sunset", "Ruins"},
                                   {"Frost Ridge", 6, "Frost", "Ridge"}};

}  // namespace

void StageSelectControl::describe(Type<StageSelectControl>& type) {
    type.field("BlackFade", &StageSelectControl::BlackFade);
    type.field("EndAt", &StageSelectControl::EndAt);
    type.field("LevelToGo", &StageSelectControl::LevelToGo);
    type.field("MenuSounds", &StageSelectControl::MenuSounds);
    type.field("move", &StageSelectControl::move);
    type.field("Click", &StageSelectControl::Click);
    type.field("InterfaceCamera", &StageSelectControl::InterfaceCamera);
    type.operation("GoToLoading", &StageSelectControl::GoToLoading);
    type.operation("GoToLevel", &StageSelectControl::GoToLevel);
    type.operation("SetStageNameLeft", &StageSelectControl::SetStageNameLeft);
    type.operation("SetStageNameRight", &StageSelectControl::SetStageNameRight);
    type.operation("MoveSound", &StageSelectControl::MoveSound);
    type.operation("ClickSound", &StageSelectControl::ClickSound);
    type.operation("LoadPastScene", &StageSelectControl::LoadPastScene);
}

// Chooses the scene to open after the fade, leaving the loading screen's stage index as it was.
void StageSelectControl::GoToLoading(std::string scene) {
    LevelToGo = std::move(scene);
    End = true;
}

// `LevelToGo` is untouched here: it names the scene opened after the fade, while the index is what
// the loading screen reads once it starts. An index that throws changes neither `StageToLoad` nor
// `End`.
void StageSelectControl::GoToLevel(int index) {
    ownSceneName(index);  // Throws for a scene the hero does not have.
    LoadingScreenControl::StageToLoad = index;
    End = true;
}

void StageSelectControl::SetStageNameLeft(std::string name) {
    LoadingScreenControl::StageName1 = std::move(name);
}

void StageSelectControl::SetStageNameRight(std::string name) {
    LoadingScreenControl::StageName2 = std::move(name);
}

void StageSelectControl::MoveSound() {
    MenuSounds->setClip(move);
    MenuSounds->play();
}

void StageSelectControl::ClickSound() {
    MenuSounds->setClip(Click);
    MenuSounds->play();
}

void StageSelectControl::LoadPastScene() {
    if (const Ref<Object> selector = tryFind(CharacterSelect::kName)) selector->destroy();
    loadOwnScene(1);
}

void StageSelectControl::onStart() {
    // A fade left disabled in the scene would show neither the fade in nor the fade out.
    BlackFade->setEnabled(true);
}

void StageSelectControl::onUpdate() {
    if (!End) {
        fadeTowards(*BlackFade, 0, kFadeRate);
        const std::string tapped = taps_.read(InterfaceCamera);
        const StageButton* stage = std::ranges::find(kStages, tapped, &StageButton::name);
        if (stage != std::end(kStages)) {
            ClickSound();
            SetStageNameLeft(std::string(stage->firstLine));
            SetStageNameRight(std::string(stage->secondLine));
            GoToLevel(stage->stage);
        } else if (tapped == "Back Button") {
            ClickSound();
            LoadPastScene();
        }
        return;
    }
    // With `EndAt` at 2, the scene is opened in the first frame that brings the total past 2
    // seconds.
    Counter += deltaTime();
    fadeTowards(*BlackFade, 1, kFadeRate);
    if (Counter > EndAt) scenes().load(LevelToGo);
}

}  // namespace roller

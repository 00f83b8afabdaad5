#pragma once

#include <vector>

#include "physics_hero/common.h"
#include "physics_hero/screens/screen_taps.h"

namespace roller {

/// A plain list of stages by scene name: a tap on one names it and shows what the choice brings up, and the go
/// button loads it. A tapped object called "Stage " and a scene's name chooses that scene.
class StageSelect : public Behaviour {
public:
    static void describe(Type<StageSelect>& type);

    Routine SetStage(std::string scene);
    /// `InfoText` shows the text of the label at `path`.
    void InfoTextUpdate(std::string path);
    Routine LoadStage();
    void LoadPastScene();

    std::string CurrentStage;  ///< Empty until one is chosen.
    Ref<TextLabel> InfoText;
    std::vector<Ref<Object>> ObjectsToActivateOnSelect, ObjectsToActivateOnGo;
    Ref<Camera> InterfaceCamera;

    static constexpr std::string_view kStagePrefix = "Stage ";

private:
    void onUpdate() override;

    ScreenTaps taps_;
};

}  // namespace roller

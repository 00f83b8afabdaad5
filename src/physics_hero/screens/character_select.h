#pragma once

#include "physics_hero/common.h"
#include "physics_hero/screens/screen_taps.h"

namespace roller {

/// The character select, on the object "CharacterSelector": a tap on a hero chooses it and shows the go button, which
/// carries the choice on to the stage select. The object lives on until the choice is used.
class CharacterSelect : public Behaviour {
public:
    static void describe(Type<CharacterSelect>& type);

    std::string DesiredCharacter;  ///< The chosen hero's name; empty until one is chosen.
    Ref<Object> GoButton;
    Ref<TextLabel> InfoText;
    Ref<Camera> InterfaceCamera;

    static constexpr std::string_view kName = "CharacterSelector";

    void SwitchCharacter(std::string hero);
    /// `InfoText` shows the text of the label at `path`.
    void InfoTextUpdate(std::string path);
    void LoadNextScene();
    void LoadPastScene();

private:
    void onStart() override;
    void onUpdate() override;

    ScreenTaps taps_;
};

}  // namespace roller

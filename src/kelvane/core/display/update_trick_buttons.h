#pragma once

#include <string>
#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

/// The row of button prompts during a trick jump: it opens with the trick's buttons, lights each one pressed, and
/// closes when the trick ends.
class UpdateTrickButtons : public Behaviour {
public:
    static void describe(Type<UpdateTrickButtons>& type);

    SoundName navigation, buttonPress;
    Ref<Object> buttonsHolder;
    std::vector<Image> buttonsReleased, buttonsPressed;  ///< By button, 0 to 3.
    std::vector<Ref<Sprite>> buttons;                    ///< The prompt slots, left to right.

    void OnTrickStart(const std::string& seed);
    void OnButtonPress(int index);
    void OnTrickEnd();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void play(const SoundName& clip) const;
    /// Slot `index` shows the picture of its button from `pictures`, when both are there.
    void show(int index, const std::vector<Image>& pictures) const;

    std::string seed_;
    Ref<AudioSource> audioSource_;
};

}  // namespace kelvane

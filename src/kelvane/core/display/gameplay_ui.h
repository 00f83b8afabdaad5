#pragma once

#include "kelvane/core/common.h"

namespace kelvane {

/// The panel of controller-button prompts that marks a point of the course. Only hiding it is its own doing.
class GameplayUI : public Behaviour {
public:
    static void describe(Type<GameplayUI>& type);

    static inline Ref<GameplayUI> instance;

    Ref<Sprite> buttonA, buttonB, buttonX, buttonY;
    Ref<Object> buttonShoulders, leftStick;
    Vec3 worldPosition{0};  ///< The point of the course that the prompt marks.

    /// Hides every prompt.
    void HideButton();

private:
    void onStart() override;
    void onDestroy() override;

    Ref<AudioSource> audioSource_;
};

}  // namespace kelvane

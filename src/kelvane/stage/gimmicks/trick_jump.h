#pragma once

#include <array>
#include <string>

#include "kelvane/core/hero/kelvane_object.h"

namespace kelvane {

/// A ramp that throws the hero like a jump board, slows the game to a fifth and asks for four buttons in a row. The
/// four right presses give ring energy and a lift; a wrong one, or none in time, ends the trick.
class ComboTrickJump : public KelvaneObject {
public:
    static void describe(Type<ComboTrickJump>& type);

    void StateComboTrickJump();
    void StateComboTrickJumpStart();
    void StateComboTrickJumpEnd();

    /// The buttons that stand for the digits "0" to "3", as the prompts show them.
    static constexpr std::array<std::string_view, 4> kButtons{"Jump", "StrikeButton", "CtrlButton", "Drift"};
    static constexpr float kSlowTime = 0.2f;   ///< The game's time scale during the trick.
    static constexpr float kTrickTime = 0.6f;  ///< Seconds of game time before the trick runs out.

    float ImpulseSpeedOnBoost = 41;
    float ImpulseSpeedOnNormal = 41;
    bool IsTo3D = true;
    float OutOfControl = 3.5f;
    Ref<AudioSource> audioSource;
    Ref<Object> startPoint;
    SoundName sound;
    float duration = 0;
    float outOfControl = 0;
    std::string seed;         ///< Four digits "0" to "3".
    std::string seedArray;    ///< `seed`'s characters.
    std::string buttonArray;  ///< The presses so far; four spaces at the start.
    int index = -1;           ///< Of the latest press; -1 before the first.
    SoundName success, fail;

protected:
    void onStart() override;
    void onTriggerEnter3D(Collider3D& other) override;

private:
    void readPresses();
};

}  // namespace kelvane

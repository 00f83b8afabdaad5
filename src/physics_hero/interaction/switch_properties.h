#pragma once

#include "physics_hero/common.h"

namespace roller {

/// A switch, tagged "Switch": the hero's touch throws it once, sending `TriggerString` to an animator (a gate or a
/// bridge), lighting it and sounding.
class Switch_Properties : public Behaviour {
public:
    static void describe(Type<Switch_Properties>& type);

    /// Throws the switch, which then goes.
    void Activate();

    std::string TriggerString;
    Ref<Animator> AnimatorToSendTriggerTo;
    Material* ActiveMaterial = nullptr;
    Ref<MeshRenderer> MeshToSwapMaterial;
    Ref<AudioSource> SoundEffect;

    static constexpr std::string_view kTag = "Switch";
};

}  // namespace roller

#pragma once

#include "physics_hero/common.h"

namespace roller {

/// A checkpoint, tagged "Checkpoint": its lamp lights once when the hero passes, and `CheckPos` is where a reset would
/// put the hero back.
class CheckPointData : public Behaviour {
public:
    static void describe(Type<CheckPointData>& type) {
        type.field("Renderer", &CheckPointData::Renderer);
        type.field("CheckPos", &CheckPointData::CheckPos);
    }

    bool IsOn = false;           ///< Lit already.
    Ref<MeshRenderer> Renderer;  ///< The lamp.
    Ref<Object> CheckPos;        ///< The resume point; the checkpoint itself when the scene gives none.

    static constexpr std::string_view kTag = "Checkpoint";
};

}  // namespace roller

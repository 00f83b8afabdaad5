#pragma once

#include "kelvane/core/hero/kelvane_object.h"

namespace kelvane {

/// A floor switch: anything that steps on it turns it on, and, unless it latches (`keepOn`), anything that steps off
/// turns it off. Its activity events switch what the scene connects to them.
class Switch : public KelvaneObject {
public:
    static void describe(Type<Switch>& type);

    void Activate() override;
    void Deactivate() override;

    /// Plays `clip`, colours the light and sets the animator's trigger.
    void TriggerSwitch(const SoundName& clip, Color color, std::string_view trigger);

    static constexpr Color kOnColor{0, 1, 1, 1};
    static constexpr Color kOffColor{1, 0.92156863f, 0.015686275f, 1};

    bool keepOn = false;
    SoundName switchOn, switchOff;
    Ref<Animator> animator;
    Ref<AudioSource> audioSource;
    Ref<MeshRenderer> meshRenderer;  ///< The light; the first mesh among the children unless the scene names one.

protected:
    void onStart() override;
    void onTriggerEnter3D(Collider3D& other) override;
    void onTriggerExit3D(Collider3D& other) override;
};

}  // namespace kelvane

#pragma once

#include "physics_hero/common.h"

namespace roller {

/// Switches the camera's bloom by the quality level: on at 0 and 1, off at 2, left as it is at any other.
class Qualitysettings : public Behaviour {
public:
    static void describe(Type<Qualitysettings>& type) {
        type.field("bloom", &Qualitysettings::bloom);
        type.field("QualityLevel", &Qualitysettings::QualityLevel);
        type.operation("SetQuality", &Qualitysettings::SetQuality);
    }

    void SetQuality() {
        if (!bloom) return;
        if (QualityLevel == 0 || QualityLevel == 1) bloom->setEnabled(true);
        if (QualityLevel == 2) bloom->setEnabled(false);
    }

    Ref<Bloom> bloom;
    int QualityLevel = 0;  ///< The game has one level of quality; a scene may try the others.

private:
    void onStart() override { SetQuality(); }
};

/// Whatever was picked on a panel for a pad or the keys to work: its button or slider, each time it is shown.
struct InterfaceFocus {
    static inline Ref<Object> selected;
};

/// Picks its own button each time its object is shown.
class SelectAtTheStart : public Behaviour {
public:
    static void describe(Type<SelectAtTheStart>&) {}

private:
    void onEnable() override { InterfaceFocus::selected = Ref<Object>(object()); }
};

/// Picks its own slider each time its object is shown, and the pause panel's pad moves that one.
class SelectAtTheStartSlider : public Behaviour {
public:
    static void describe(Type<SelectAtTheStartSlider>&) {}

private:
    void onEnable() override;
};

}  // namespace roller

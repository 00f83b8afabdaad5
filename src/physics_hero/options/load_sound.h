#pragma once

#include "physics_hero/common.h"

namespace roller {

/// Sets the stored volumes on the mix in a scene that has no pause menu.
class LoadSound : public Behaviour {
public:
    static void describe(Type<LoadSound>& type);

    void SetVolume();

private:
    void onStart() override;
};

}  // namespace roller

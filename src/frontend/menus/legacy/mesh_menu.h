#pragma once

#include "frontend/menus/common.h"

namespace menus {

/// A main menu of solid buttons, which act as soon as they are pressed. Its two switches only change their meshes.
class MainMenuManager : public Behaviour {
public:
    static void describe(Type<MainMenuManager>& type);

    bool soundOn = true;
    bool musicOn = true;

private:
    /// Places in `arrayOfButtonMeshes`. The mesh of a switch that is off follows that of the one that is on.
    enum Switch { kSound = 0, kMusic = 2 };

    void onUpdate() override;
    void flip(bool& on, Switch which, const Object& button) const;
    Routine WaitForAnimation(Ref<ClipPlayer> animation, bool loadAnotherScene, int indexOfSceneToLoad);

    std::vector<MeshRef> arrayOfButtonMeshes;
};

}  // namespace menus

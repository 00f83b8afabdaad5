/*
 * Acts on the press itself: a large button plays its clip and the next scene loads when the clip
 * ends, while a switch turns its own flag and takes the mesh that goes with it.
 */
#include "frontend/menus/legacy/mesh_menu.h"

#include "level/build_index.h"
#include "level/interface/picking.h"

namespace menus {

void MainMenuManager::describe(Type<MainMenuManager>& type) {
    type.field("arrayOfButtonMeshes", &MainMenuManager::arrayOfButtonMeshes);
}

void MainMenuManager::onUpdate() {
    if (!input().pressed()) return;
    const Ref<Object> clickedOnObj = pickObject();
    if (!clickedOnObj) return;

    const std::string& name = clickedOnObj->name();
    if (name == "Main Campaign" || name == "Main Endless" || name == "Main More Apps") {
        ClipPlayer& animation = clickedOnObj->get<ClipPlayer>();
        animation.play();
        startRoutine(WaitForAnimation(animation, true, kOverviewScene));
    } else if (name == "ButtonSound") {
        flip(soundOn, kSound, *clickedOnObj);
    } else if (name == "ButtonMusic") {
        flip(musicOn, kMusic, *clickedOnObj);
    }
}

void MainMenuManager::flip(bool& on, Switch which, const Object& button) const {
    on = !on;
    if (on) button.get<ClipPlayer>().play();
    // Sound uses meshes 0 and 1, music 2 and 3, so the list needs four; at() throws when one is
    // missing.
    button.get<MeshRenderer>().mesh = arrayOfButtonMeshes.at(on ? which : which + 1);
}

// Looks once a frame and loads after the clip has stopped, so the button is seen to move first.
Routine MainMenuManager::WaitForAnimation(Ref<ClipPlayer> animation, bool loadAnotherScene, int indexOfSceneToLoad) {
    while (animation->isPlaying()) co_await nextFrame();
    if (loadAnotherScene) scenes().load(indexOfSceneToLoad);
}

}  // namespace menus

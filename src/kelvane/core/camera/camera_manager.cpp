/*
 * Picks the active camera from the priority slots, at start and again each frame, so a slot filled
 * or emptied meanwhile takes effect at the next update.
 */
#include "kelvane/core/camera/camera_manager.h"

namespace kelvane {

void CameraManager::describe(Type<CameraManager>& type) {
    type.order(-100);  // Before anything that reads the choice.
}

void CameraManager::onStart() {
    // The slots are static, so objects put there under an earlier manager would otherwise remain.
    cameras = {};
    choose();
}

void CameraManager::onUpdate() {
    choose();
}

void CameraManager::choose() {
    for (const Ref<Object>& slot : cameras) {
        if (slot) {
            activeCamera = slot;
            return;
        }
    }
    activeCamera = tryFindTagged("MainCamera");
}

}  // namespace kelvane

/*
 * Finds what is under a screen point by casting a ray through each camera in turn, and builds the
 * handling of presses on that. A release is matched to its press by name first and by a second
 * cast after that.
 */
#include "level/interface/picking.h"

namespace level {

Ref<Object> pickObject(Ref<Camera> interfaceCamera) {
    return pickObjectAt(input().pointer(), interfaceCamera);
}

Ref<Object> pickObjectAt(Vec2 pixel, Ref<Camera> interfaceCamera) {
    for (const Ref<Camera>& camera : {interfaceCamera, Camera::tryMain()}) {
        if (!camera) continue;
        if (const auto hit = raycast(camera->screenRay(pixel))) return hit->object();
    }
    return {};
}

std::string pickName(Ref<Camera> interfaceCamera) {
    const Ref<Object> picked = pickObject(interfaceCamera);
    return picked ? picked->name() : std::string();
}

bool endsOnPressed(const Ref<Object>& released, std::string_view pressedName, Vec2 pressPoint,
                   Ref<Camera> interfaceCamera) {
    if (!released) return false;
    return released->name() == pressedName || pickObjectAt(pressPoint, interfaceCamera) == released;
}

void PressFeedback::press(Object& button, float scale) {
    // Restores a button that is still held before measuring the new one. Otherwise a second press
    // on it would record the shrunken size, 0.8 of the real one, as its resting size.
    release();
    button_ = button;
    restingScale_ = button.localScale();
    button.setLocalScale(restingScale_ * scale);
}

void PressFeedback::release() {
    if (button_) button_->setLocalScale(restingScale_);
    button_ = nullptr;
}

}  // namespace level

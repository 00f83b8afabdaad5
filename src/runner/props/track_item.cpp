/*
 * Readies track items for another use and switches distant ones off by their distance from the
 * camera.
 */
#include "runner/props/track_item.h"

namespace runner {

void TrackItem::describe(Type<TrackItem>& type) {
    type.field("trigger", &TrackItem::trigger);
    type.field("picture", &TrackItem::picture);
    type.field("animation", &TrackItem::animation);
}

void TrackItem::restore() {
    trigger->object().setActive(true);
    trigger->setEnabled(true);
    if (picture) picture->setEnabled(true);
    if (animation) animation->play();
}

void ShownNearView::describe(Type<ShownNearView>& type) {
    constexpr int kAfterTheCamera = 100;
    // Running after the camera means comparing with where it stands in this frame.
    type.order(kAfterTheCamera);
    type.field("part", &ShownNearView::part);
    type.field("margin", &ShownNearView::margin);
}

void ShownNearView::onLateUpdate() {
    const Vec2 away = glm::abs(object().position() - camera->object().position());
    // Both axes must be within reach: with a half width of 8 and the default margin, 12.9 away is
    // near and 13 is not.
    const bool near = glm::all(glm::lessThan(away, camera->halfExtents() + margin));
    if (near != part->activeSelf()) part->setActive(near);
}

}  // namespace runner

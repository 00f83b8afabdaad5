/*
 * Volumes that act at the moment of contact and put no state on the hero's state machine. One
 * hands the hero a side-view path, one activates a scene event and one hides the on-screen button.
 * The first two react only to the hero's own collider as it enters, the last to whatever leaves.
 * The edit hooks turn the stage's size fields into the size of the volume.
 */
#include "kelvane/stage/volumes/trigger_volumes.h"

#include "kelvane/core/display/gameplay_ui.h"
#include "kelvane/core/spline/bezier_path.h"
#include "kelvane/stage/volumes/hero_contact.h"

namespace kelvane {

void ChangePathCollision::describe(Type<ChangePathCollision>& type) {
    KelvaneObject::describe(type);
    type.field("path", &ChangePathCollision::path);
}

void ChangePathCollision::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = heroOf(other);
    if (!hero) return;
    player = hero;
    // The same field that ChangeMode_3Dto2D writes, so the volume entered last decides. Nothing is
    // restored on leaving: the path stays until something else replaces it.
    hero->sideViewPath = path;
}

void EventCollision::describe(Type<EventCollision>& type) {
    OriskelObject::describe(type);
    type.field("Collision_Height", &EventCollision::Collision_Height);
    type.field("Collision_Length", &EventCollision::Collision_Length);
    type.field("Collision_Width", &EventCollision::Collision_Width);
    type.field("DefaultStatus", &EventCollision::DefaultStatus);
    type.field("Durability", &EventCollision::Durability);
    type.field("Event0", &EventCollision::Event0);
    type.field("Event1", &EventCollision::Event1);
    type.field("Event2", &EventCollision::Event2);
    type.field("Event3", &EventCollision::Event3);
    type.field("Shape_Type", &EventCollision::Shape_Type);
    type.field("TargetList3", &EventCollision::TargetList3);
    type.field("Timer0", &EventCollision::Timer0);
    type.field("Timer1", &EventCollision::Timer1);
    type.field("Timer2", &EventCollision::Timer2);
    type.field("Timer3", &EventCollision::Timer3);
    type.field("Trigger", &EventCollision::Trigger);
    type.field("TriggerType", &EventCollision::TriggerType);
}

void EventCollision::onEdit() {
    // Width goes to x, height to y and length to z, by default 15, 14 and 6. The size goes through
    // `sizeBox`, not directly into the object's scale as NavigationCollision does.
    sizeBox(Vec3(Collision_Width, Collision_Height, Collision_Length));
}

void EventCollision::onTriggerEnter3D(Collider3D& other) {
    // The hero is only tested for, not stored in `player`. No flag is kept here to stop a second
    // activation, so leaving and entering again activates the event again.
    if (heroOf(other)) Activate();
}

void NavigationCollision::describe(Type<NavigationCollision>& type) {
    OriskelObject::describe(type);
    type.field("CancelAngle", &NavigationCollision::CancelAngle);
    type.field("CollisionType", &NavigationCollision::CollisionType);
    type.field("Collision_Height", &NavigationCollision::Collision_Height);
    type.field("Collision_Length", &NavigationCollision::Collision_Length);
    type.field("Collision_Width", &NavigationCollision::Collision_Width);
    type.field("DefaultStatus", &NavigationCollision::DefaultStatus);
    type.field("DelayTime", &NavigationCollision::DelayTime);
    type.field("DelayType", &NavigationCollision::DelayType);
    type.field("DirectionType", &NavigationCollision::DirectionType);
    type.field("InputAngle", &NavigationCollision::InputAngle);
    type.field("NavigationType", &NavigationCollision::NavigationType);
    type.field("OffSpeed", &NavigationCollision::OffSpeed);
    type.field("OnSpeed", &NavigationCollision::OnSpeed);
    type.field("OutputTime", &NavigationCollision::OutputTime);
    type.field("QSType", &NavigationCollision::QSType);
    type.field("SlidingPosition", &NavigationCollision::SlidingPosition);
    type.field("TargetObject_RelationSetObject", &NavigationCollision::TargetObject_RelationSetObject);
}

void NavigationCollision::onEdit() {
    // The depth comes from the stage as well, unlike the fixed depth of the mode volumes; the
    // defaults give 15 by 11 by 48.
    object().setLocalScale(Vec3(Collision_Width, Collision_Height, Collision_Length));
    // The exit hook depends on this: a solid box would block the hero instead of letting it pass
    // through and leave.
    if (Ref<BoxCollider> box = object().tryGet<BoxCollider>()) box->setTrigger(true);
}

// Whatever leaves, the prompt goes; a stage without the gameplay display has none to hide.
void NavigationCollision::onTriggerExit3D(Collider3D& /*other*/) {
    if (GameplayUI::instance) GameplayUI::instance->HideButton();
}

}  // namespace kelvane

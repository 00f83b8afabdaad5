#pragma once

#include <functional>

#include "kelvane/core/hero/kelvane_object.h"

namespace kelvane {

/// The base of every object that a stage's set data places with a parameter record: volumes, cameras, launchers,
/// rides, enemies and the parameter-only kinds. It adds the ID by which set objects name each other.
///
/// A set object's edit hook replaces the stage object's: the activity events that a scene editor would raise for a
/// changed `active` do not come from set objects. Those that size themselves override `onEdit`.
class OriskelObject : public KelvaneObject {
public:
    static void describe(Type<OriskelObject>& type);

    OriskelObject();
    ~OriskelObject() override;
    OriskelObject(const OriskelObject&) = delete;
    OriskelObject& operator=(const OriskelObject&) = delete;

    /// The first set object on an active object whose `SetObjectID` is `id`, in the order the set objects were made (in
    /// a scene that is being built, on one that will be active);
    /// none when there is none. 0 finds any set object whose scene left its ID alone.
    static Ref<OriskelObject> FindObjectByID(int id);
    /// The object of that set object, or none.
    static Ref<Object> FindObjectOfID(int id);
    /// The first set object, searched as by ID, that `match` accepts.
    static Ref<OriskelObject> FindObject(const std::function<bool(const OriskelObject&)>& match);

    int SetObjectID = 0;

protected:
    void onEdit() override {}

    /// The object's box collider, added when it has none.
    BoxCollider& boxCollider();
    /// Sizes the object's box by its local scale; `trigger` makes the collider a trigger as well.
    void scaleBox(Vec3 scale, bool trigger);
    /// Sizes the box collider itself, leaving the trigger flag as the scene has it.
    void sizeBox(Vec3 size);
};

}  // namespace kelvane

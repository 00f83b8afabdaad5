#include "kelvane/stage/set_objects/oriskel_object.h"

#include <algorithm>
#include <vector>

namespace kelvane {
namespace {

/// Every set object that exists, oldest first: the ID search walks it rather than the scene.
std::vector<OriskelObject*>& setObjects() {
    static std::vector<OriskelObject*> all;
    return all;
}

/// Active, or to be active once the scene being built wakes: edit hooks look objects up before then.
bool placedActive(const Object& object) {
    for (const Object* at = &object; at; at = at->parent().get()) {
        if (!at->activeSelf()) return false;
    }
    return true;
}

}  // namespace

void OriskelObject::describe(Type<OriskelObject>& type) {
    KelvaneObject::describe(type);
    type.field("SetObjectID", &OriskelObject::SetObjectID);
}

OriskelObject::OriskelObject() {
    setObjects().push_back(this);
}

OriskelObject::~OriskelObject() {
    std::erase(setObjects(), this);
}

Ref<OriskelObject> OriskelObject::FindObject(const std::function<bool(const OriskelObject&)>& match) {
    for (OriskelObject* candidate : setObjects()) {
        if (placedActive(candidate->object()) && match(*candidate)) return candidate;
    }
    return {};
}

Ref<OriskelObject> OriskelObject::FindObjectByID(int id) {
    return FindObject([id](const OriskelObject& candidate) { return candidate.SetObjectID == id; });
}

Ref<Object> OriskelObject::FindObjectOfID(int id) {
    const Ref<OriskelObject> found = FindObjectByID(id);
    return found ? Ref<Object>(found->object()) : Ref<Object>();
}

BoxCollider& OriskelObject::boxCollider() {
    if (Ref<BoxCollider> box = object().tryGet<BoxCollider>()) return *box;
    return object().add<BoxCollider>();
}

void OriskelObject::scaleBox(Vec3 scale, bool trigger) {
    BoxCollider& box = boxCollider();
    if (trigger) box.setTrigger(true);
    object().setLocalScale(scale);
}

void OriskelObject::sizeBox(Vec3 size) {
    boxCollider().setSize(size);
}

}  // namespace kelvane

/*
 * Keeps the object tree consistent as objects are renamed, moved, switched on and off and given
 * components. Names and tags are mirrored in indexes of the world, so their setters update both. A
 * change of the active flag or the parent runs down the subtree: propagateActive settles the flags
 * and collects the components affected, and only then does World::refresh receive them. Path
 * look-ups all go through walk, and messages through trySend.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace platform {

void Object::setName(std::string_view name) {
    // The index needs the old name to find the entry, so it is updated before the field.
    world().byName.move(*this, name_, name);
    name_ = name;
}

void Object::setTag(std::string_view tag) {
    world().byTag.move(*this, tag_, tag);
    tag_ = tag;
}

void Object::setLayer(Layer layer) {
    // exchange returns the old layer, so nothing is reported when the layer stays the same.
    if (std::exchange(layer_, layer) != layer) reportPlacement();
}

std::string Object::path() const {
    return parent_ ? parent_->path() + '/' + name_ : name_;
}

void Object::setActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) refreshActive();
}

void Object::refreshActive() {
    std::vector<Component*> changed;
    propagateActive(changed);
    World::refresh(std::move(changed));
}

void Object::propagateActive(std::vector<Component*>& changed) {
    const bool active = activeSelf_ && !assembling_ && (!parent_ || parent_->active_);
    // The flags below depend on this one, so if it is unchanged the whole subtree can be skipped.
    if (std::exchange(active_, active) == active) return;
    for (const auto& component : components_) changed.push_back(component.get());
    for (Object* below : children_) below->propagateActive(changed);
}

void Object::setParent(Ref<Object> parent) {
    // isWithin is also true of the object itself, so this rules out both loops and being one's own
    // parent.
    if (parent && parent->isWithin(*this)) fail("\"{}\" cannot become a child of \"{}\"", path(), parent->path());
    // The world pose is read while the old parent still applies; attachTo changes what these calls
    // return.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = scale();

    // A new root stays in the scene of the tree that it leaves.
    scene_ = sceneId();
    // Must follow the scene_ assignment, because sceneId still has to ask the old root.
    attachTo(parent.get());
    const Vec3 inherited = parent_ ? parent_->scale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
        // A world scale of 6 under a parent scale of 2 gives a local 3. Where the parent's scale
        // is 0 no local value can restore it, so the old one stays.
        if (inherited[axis] != 0) localScale_[axis] = worldScale[axis] / inherited[axis];
    }
    setRotation(worldRotation);
    setPosition(worldPosition);
    forTree([](const Object& moved) { moved.reportPlacement(); });
    // The new parent may be inactive, or the old one may have been, so the flags are worked out
    // again.
    refreshActive();
}

void Object::attachTo(Object* parent) {
    // Both sides of the link change together. Attaching to the same parent again moves the object
    // to the end of its children.
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    markMoved();
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) fail("\"{}\" has no child number {}", path(), index);
    return *children_[index];
}

Object& Object::child(std::string_view childPath) const {
    Object* found = walk(childPath, false);
    if (!found) fail("\"{}\" has no child \"{}\"", path(), childPath);
    return *found;
}

Ref<Object> Object::tryChild(std::string_view childPath) const {
    return walk(childPath, false);
}

Object* Object::walk(std::string_view steps, bool activeOnly) const {
    if (steps.empty()) return const_cast<Object*>(this);
    const size_t slash = steps.find('/');
    const std::string_view step = steps.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : steps.substr(slash + 1);
    if (step == ".") return walk(rest, activeOnly);
    // Above a root there is nothing, so the path fails there.
    if (step == "..") return parent_ ? parent_->walk(rest, activeOnly) : nullptr;

    // Siblings can share a name, so a dead end goes on with the next one.
    for (const Object* below : children_) {
        if (below->name_ != step || (activeOnly && !below->active_)) continue;
        if (Object* found = below->walk(rest, activeOnly)) return found;
    }
    return nullptr;
}

Component& Object::add(const TypeInfo& type) {
    Component& component = *components_.emplace_back(type.make());
    // The owner and type must be in place before refresh, which can already run the component's
    // own code on an active object.
    component.object_ = this;
    component.type_ = &type;
    component.refresh();
    return component;
}

void Object::throwMissingComponent(const std::type_info& type) const {
    fail("\"{}\" has no {}", path(), className(type));
}

void Object::send(std::string_view operation, const Argument& argument) {
    if (!trySend(operation, argument)) fail("nothing on \"{}\" receives \"{}\"", path(), operation);
}

bool Object::trySend(std::string_view operation, const Argument& argument) {
    // An inactive object counts as having no receiver, so send throws for it.
    if (!active_) return false;
    bool received = false;
    // forEach works on a list taken beforehand, so a component that an operation adds does not get
    // this message.
    forEach<Component>([&](Component& component) {
        const TypeInfo::Operation* found = component.type().findOperation(operation);
        if (!found) return;
        received = true;
        component.guard([&] { found->call(component, argument); });
    });
    return received;
}

void Object::destroy() {
    world().doom(*this);
}

void Object::persist() {
    // Only a root's scene_ counts in sceneId, so the request climbs to the root and covers the
    // whole tree.
    if (parent_) return parent_->persist();
    scene_ = kPersistentScene;
}

}  // namespace platform

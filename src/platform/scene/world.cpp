/*
 * Builds object trees in an assembling state, brings them to life and later destroys them in two
 * stages. Assemble and copy make objects that wake then activates, collecting the changed
 * components of all its trees so that refresh can run them in class order. Destruction is only
 * noted by doom; collect carries it out, first expiring objects so that references to them turn
 * empty, then freeing the memory. The name and tag indexes follow each object by its serial from
 * one key to another.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/type.h"

namespace platform {

// Each list is sorted by serial, so the place is found by binary search. An object must already be
// filed under a `from` that is not empty; an empty `from` only adds, an empty `to` only removes.
void ObjectIndex::move(Object& object, std::string_view from, std::string_view to) {
    const auto placeIn = [&](std::vector<Object*>& list) {
        return std::ranges::lower_bound(list, object.serial(), {}, &Object::serial);
    };
    if (!from.empty()) {
        std::vector<Object*>& list = objects_.find(from)->second;
        list.erase(placeIn(list));
    }
    if (!to.empty()) {
        std::vector<Object*>& list = objects_[std::string(to)];
        list.insert(placeIn(list), &object);
    }
}

// The span views the stored list, so it lasts only until an object moves into or out of that key.
std::span<Object* const> ObjectIndex::operator[](std::string_view key) const {
    const auto found = objects_.find(key);
    return found == objects_.end() ? std::span<Object* const>() : found->second;
}

Object& World::assemble(std::string_view name, Object* parent) {
    Object& object = *objects_.emplace_back(new Object);
    object.setName(name);
    object.attachTo(parent);
    if (parent) object.layer_ = parent->layer_;
    object.scene_ = scenes().sceneForNewRoots();
    return object;
}

Object& World::create(std::string_view name, Object* parent) {
    Object& object = assemble(name, parent);
    object.assembling_ = parent && parent->assembling_;
    object.refreshActive();
    return object;
}

// Works in two passes: the first builds the whole tree and notes each original with its twin, the
// second copies the fields.
Object& World::copy(const Object& original) {
    CopyMap copies;
    std::vector<std::pair<Component*, const Component*>> components;
    const auto copyTree = [&](const auto& self, const Object& from, Object* parent) -> Object& {
        Object& to = assemble(from.name_, parent);
        to.setTag(from.tag_);
        to.layer_ = from.layer_;
        to.activeSelf_ = from.activeSelf_;
        to.localPosition_ = from.localPosition_;
        to.localRotation_ = from.localRotation_;
        to.localScale_ = from.localScale_;
        copies[&from] = &to;
        for (const auto& component : from.components_) {
            Component& twin = to.add(component->type());
            twin.enabled_ = component->enabled_;
            copies[component.get()] = &twin;
            components.emplace_back(&twin, component.get());
        }
        for (const Object* below : from.children_) self(self, *below, &to);
        return to;
    };
    Object& root = copyTree(copyTree, original, nullptr);
    // Fields wait until every twin exists, because one may refer to an object or component further
    // down the tree, which `copies` must already know to redirect it to its twin.
    for (const auto& [to, from] : components) {
        for (const TypeInfo::Field& field : to->type().fields) field.copy(*to, *from, copies);
    }
    return root;
}

void World::wake(std::span<Object* const> roots) {
    std::vector<Component*> changed;
    for (Object* root : roots) {
        root->forTree([](Object& object) { object.assembling_ = false; });
        root->propagateActive(changed);
    }
    // One call for all the roots, so class order holds across the trees and not just within each.
    refresh(std::move(changed));
}

void World::refresh(std::vector<Component*> components) {
    // Stable, so components of equal order keep the sequence in which they were collected.
    std::ranges::stable_sort(components, {}, [](const Component* component) { return component->type().order; });
    for (Component* component : components) {
        // Asked at each component's turn, since the callbacks of an earlier one may have changed
        // the object's state.
        if (!component->object().active()) component->onObjectDeactivated();
        component->refresh();
    }
}

std::vector<Object*> World::findPath(std::string_view path, bool activeOnly, size_t limit) const {
    // "Cave/Door/Handle" looks up "Cave" in the index and walks "Door/Handle" from each object
    // found; without a slash the rest is empty. Each starting object gives at most one match.
    const size_t slash = path.find('/');
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    std::vector<Object*> found;
    for (const Object* first : byName[path.substr(0, slash)]) {
        if (found.size() == limit) break;
        if (activeOnly && !first->active()) continue;
        if (Object* match = first->walk(rest, activeOnly)) found.push_back(match);
    }
    return found;
}

void World::doomScene(int sceneId) {
    for (const auto& object : objects_) {
        // Only roots are doomed, as their children go with them.
        if (!object->parent_ && object->scene_ == sceneId) doom(*object);
    }
}

void World::doomScenes() {
    for (const auto& object : objects_) {
        if (!object->parent_ && object->scene_ != kPersistentScene) doom(*object);
    }
}

void World::doomAll() {
    for (const auto& object : objects_) {
        if (!object->parent_) doom(*object);
    }
}

void World::collect() {
    if (doomed_.empty() && removed_.empty()) return;
    // Callbacks run while a batch goes down may doom more objects, which form the next batch.
    while (!doomed_.empty()) {
        const std::vector<Ref<Object>> batch = std::exchange(doomed_, {});
        // All go quiet before any is gone, so that a component that is being disabled can still reach the others.
        for (const Ref<Object>& root : batch) {
            if (root) root->setActive(false);
        }
        for (const Ref<Object>& root : batch) {
            // A root doomed twice, or lying in a tree already destroyed, has an empty reference by
            // now and is passed over.
            if (root) destroyTree(*root);
        }
    }
    // The scheduler's phase lists hold plain pointers and read the behaviours to see which are
    // gone, so this comes before both steps that free memory.
    scheduler().forgetDestroyed();
    removed_.clear();
    std::erase_if(objects_, [](const auto& object) { return !object->handle().alive(); });
}

void World::destroyTree(Object& root) {
    // Every component in the tree finishes before anything expires, so that each can still reach
    // the others while finishing.
    root.forTree(
        [](const Object& object) { object.forEach<Component>([](Component& component) { component.finish(); }); });
    root.forTree([&](Object& object) {
        for (const auto& component : object.components_) component->expire();
        byName.move(object, object.name_, {});
        byTag.move(object, object.tag_, {});
        object.expire();
    });
    if (root.parent_) std::erase(root.parent_->children_, &root);
}

}  // namespace platform

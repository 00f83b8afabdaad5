/*
 * Offers the running scene's lookups and object creation as free functions over world(). The find
 * functions fail where their try counterparts return empty, and copies are made first and woken
 * last.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <limits>

#include "platform/core/error.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Waking is kept apart from copying so that a caller can still change the copy before it wakes.
Object& wakeCopy(Object& copy) {
    world().wake(std::array{&copy});
    return copy;
}

}  // namespace

Object& find(std::string_view path) {
    const Ref<Object> found = tryFind(path);
    if (!found) fail("the scene has no active object \"{}\"", path);
    return *found;
}

Ref<Object> tryFind(std::string_view path) {
    // The limit of 1 lets the search stop at the first active match.
    const std::vector<Object*> found = world().findPath(path, true, 1);
    return found.empty() ? nullptr : found.front();
}

std::vector<Object*> findAll(std::string_view path) {
    return world().findPath(path, true, std::numeric_limits<size_t>::max());
}

Object& findTagged(std::string_view tag) {
    const Ref<Object> found = tryFindTagged(tag);
    if (!found) fail("the scene has no active object tagged \"{}\"", tag);
    return *found;
}

Ref<Object> tryFindTagged(std::string_view tag) {
    const std::span<Object* const> tagged = world().byTag[tag];
    // Inactive objects keep their place under the tag, so they are skipped here.
    const auto found = std::ranges::find_if(tagged, &Object::active);
    return found == tagged.end() ? nullptr : *found;
}

std::vector<Object*> findAllTagged(std::string_view tag) {
    std::vector<Object*> found;
    std::ranges::copy_if(world().byTag[tag], std::back_inserter(found), &Object::active);
    return found;
}

std::vector<Object*> allObjects() {
    std::vector<Object*> objects;
    for (const auto& object : world().objects()) {
        // An expired object can still be in the world's list, since its memory outlasts its
        // handle.
        if (object->handle().alive()) objects.push_back(object.get());
    }
    return objects;
}

Object& createObject(std::string_view name, Ref<Object> parent) {
    return world().create(name, parent.get());
}

Object& copyObject(const Object& original) {
    return wakeCopy(world().copy(original));
}

Object& copyObject(const Object& original, Vec3 position, Quat rotation) {
    Object& copy = world().copy(original);
    // Set before waking, so that the copy's components wake at the final place and not at the
    // original's.
    copy.setLocalPosition(position);
    copy.setLocalRotation(rotation);
    return wakeCopy(copy);
}

}  // namespace platform

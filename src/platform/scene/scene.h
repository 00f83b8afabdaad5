#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/scenes.h"

/// Finding and making objects in the running scene, and loading another.
namespace platform {

/// The oldest active object with that name or path; the first segment of a path may lie at any depth.
Object& find(std::string_view path);
Ref<Object> tryFind(std::string_view path);
std::vector<Object*> findAll(std::string_view path);

/// The oldest active object with that tag.
Object& findTagged(std::string_view tag);
Ref<Object> tryFindTagged(std::string_view tag);
/// Every active object with that tag, oldest first.
std::vector<Object*> findAllTagged(std::string_view tag);

/// Every object, active or not, oldest first.
std::vector<Object*> allObjects();

/// The components of a class on active objects. This scans the scene: keep the result.
template <class T>
std::vector<Ref<T>> findComponents() {
    std::vector<Ref<T>> found;
    for (const Object* object : allObjects()) {
        if (object->active()) object->forEach<T>([&](T& component) { found.emplace_back(component); });
    }
    return found;
}

/// The first of `findComponents`, or empty.
template <class T>
Ref<T> findComponent() {
    const std::vector<Ref<T>> found = findComponents<T>();
    return found.empty() ? Ref<T>() : found.front();
}

/// An empty object at its parent's origin. Under an object that is still being loaded it wakes with that object.
Object& createObject(std::string_view name, Ref<Object> parent = {});

/// A deep copy as a root object, created inside the call. It keeps the name, the active flag (so a template lies
/// active under an inactive holder) and the local transform; references into the template lead into the copy.
Object& copyObject(const Object& original);
Object& copyObject(const Object& original, Vec3 position, Quat rotation = kNoRotation);

using PrefabParameters = std::map<std::string, std::string, std::less<>>;

/// Places a prefab while the game runs, as `<object prefab="...">` does in a scene.
Object& placePrefab(std::string_view prefab, Ref<Object> parent = {}, const PrefabParameters& parameters = {});

}  // namespace platform

#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/strings.h"
#include "platform/scene/object.h"

namespace platform {

/// Objects by name or by tag, oldest first. The empty key is not indexed.
class ObjectIndex {
public:
    void move(Object& object, std::string_view from, std::string_view to);
    std::span<Object* const> operator[](std::string_view key) const;

private:
    StringMap<std::vector<Object*>> objects_;
};

/// Owns every object and runs their lifetimes. Behaviours reach it through scene.h.
class World {
public:
    /// An object that stays inactive until `wake`, so that its tree and its fields can be completed first.
    Object& assemble(std::string_view name, Object* parent);

    /// An object that is assembling only if its parent is.
    Object& create(std::string_view name, Object* parent);

    /// An assembling deep copy without a parent.
    Object& copy(const Object& original);

    /// Ends the assembling of these trees; creates and enables what is active in them.
    void wake(std::span<Object* const> roots);

    /// Creates, enables or disables the components as their objects now require, in class order.
    static void refresh(std::vector<Component*> components);

    /// The objects that a path names, oldest first, stopping after `limit` of them.
    std::vector<Object*> findPath(std::string_view path, bool activeOnly, size_t limit) const;
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

    void doom(Object& object) { doomed_.emplace_back(object); }

    /// The roots of one loaded scene (see `Object::sceneId`); of every scene; of those and what persists.
    void doomScene(int sceneId);
    void doomScenes();
    void doomAll();

    /// Keeps a removed component's memory until the end of the frame.
    void bury(std::unique_ptr<Component> component) { removed_.push_back(std::move(component)); }

    /// Destroys what is doomed and frees it.
    void collect();

    ObjectIndex byName;
    ObjectIndex byTag;

private:
    void destroyTree(Object& root);

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Ref<Object>> doomed_;
    std::vector<std::unique_ptr<Component>> removed_;
};

World& world();

}  // namespace platform

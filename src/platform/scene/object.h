#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/scenes.h"

namespace platform {

template <class T>
const TypeInfo& typeOf();

/// What a message can carry. A text, as scenes give it, is converted to the type that the operation takes.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

/// A node of the scene: a name, a tag, a layer, an active flag, a transform, ordered children and components.
/// Look-ups that return a reference throw when they find nothing; those named `try...` return an empty `Ref`.
class Object final : public Entity {
public:
    const std::string& name() const { return name_; }
    void setName(std::string_view name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string_view tag);
    Layer layer() const { return layer_; }
    void setLayer(Layer layer);

    /// The names from the root down, joined by "/".
    std::string path() const;

    bool activeSelf() const { return activeSelf_; }
    bool active() const { return active_; }  ///< This object and all its ancestors.
    void setActive(bool active);

    // Hierarchy.

    Ref<Object> parent() const { return parent_; }

    /// Becomes the last child of `parent` (a root when empty) and keeps the world pose.
    void setParent(Ref<Object> parent);
    bool isWithin(const Object& ancestor) const;  ///< Also true of the ancestor itself.

    /// Copy the list before a loop that re-parents or adds children.
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const;

    /// `path` is names joined by "/", where "." is this object and ".." its parent. It sees inactive objects too.
    Object& child(std::string_view path) const;
    Ref<Object> tryChild(std::string_view path) const;

    // Transform.

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(matrix()[3]); }
    Quat rotation() const;
    Vec3 scale() const;  ///< The product of the local scales, axis by axis.
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);

    // These change one world coordinate and keep the others.
    void setX(float x);
    void setY(float y);
    void setZ(float z);

    /// Moves along the object's own axes, by world units.
    void translate(Vec3 offset) { setPosition(position() + rotation() * offset); }

    /// From local to world space.
    const Mat4& matrix() const {
        if (matrixStale_) updateMatrix();
        return matrix_;
    }

    // Components. `T` can be a base class or an interface.

    /// On an active object the component is created and enabled inside the call.
    template <class T>
    T& add() {
        return static_cast<T&>(add(typeOf<T>()));
    }
    Component& add(const TypeInfo& type);

    template <class T>
    Ref<T> tryGet() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    T& get() const {
        if (T* match = tryGet<T>().get()) return *match;
        throwMissingComponent(typeid(T));
    }

    template <class T>
    std::vector<Ref<T>> getAll() const {
        std::vector<Ref<T>> matches;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
        }
        return matches;
    }

    /// Safe against a visitor that adds or removes components.
    template <class T, class Visit>
    void forEach(Visit&& visit) const {
        for (const Ref<T>& match : getAll<T>()) {
            if (match) visit(*match);
        }
    }

    /// Visits this object and all below it, parents first.
    template <class Visit>
    void forTree(Visit&& visit) {
        visit(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->forTree(visit);
    }

    // Messages.

    /// Calls the named operation on every component that has it. Throws when none has.
    void send(std::string_view operation, const Argument& argument = {});

    /// The same where no receiver is required; tells whether there was one. An inactive object receives nothing.
    bool trySend(std::string_view operation, const Argument& argument = {});

    // Lifetime.

    /// Destroys the object and all below it at the end of the frame.
    void destroy();

    /// Keeps the root of this object's tree through scene loads.
    void persist();

    /// The loaded scene that this object's tree belongs to (see `Scenes`), or `kPersistentScene`.
    int sceneId() const { return parent_ ? parent_->sceneId() : scene_; }

private:
    friend class Component;
    friend class World;

    Object() = default;

    [[noreturn]] void throwMissingComponent(const std::type_info& type) const;
    Object* walk(std::string_view path, bool activeOnly) const;
    void attachTo(Object* parent);
    void refreshActive();
    void propagateActive(std::vector<Component*>& changed);
    void updateMatrix() const;
    void markMoved();
    void reportPlacement() const;

    std::string name_;
    std::string tag_;
    Layer layer_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    mutable Mat4 matrix_{1};
    mutable bool matrixStale_ = true;  ///< When set, it is set in all descendants too.

    bool watched_ = false;
    bool activeSelf_ = true;
    bool active_ = false;
    bool assembling_ = true;  ///< Still being built: inactive, whatever its flags say.
    int scene_ = 0;           ///< Of a root.
};

}  // namespace platform

#pragma once

#include <exception>
#include <span>

#include "platform/scene/ref.h"

namespace platform {

class Object;
struct TypeInfo;
template <class T>
class Type;

/// A part of an object. Its constructor takes no argument and touches nothing: the object, and the values that the
/// scene gives its fields, are there from `onCreate` on.
class Component : public Entity {
public:
    Object& object() const { return *object_; }
    const TypeInfo& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Created, enabled, and on an object that is active in the hierarchy.
    bool live() const { return live_; }

    /// Whether `onCreate` has run and the component has not been removed.
    bool created() const { return created_; }

    /// Takes the component off its object at once.
    void remove();

    /// Runs one callback of this component. An error is logged with scene, object and class, and goes no further.
    template <class Callback>
    void guard(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            report(error);
        }
    }

protected:
    /// Once, when the object is first active, even if the component is disabled. The platform's own components are
    /// created before any behaviour of the same scene or copy.
    virtual void onCreate() {}
    virtual void onEnable() {}   ///< Whenever the component becomes live.
    virtual void onDisable() {}  ///< Whenever it stops being live.
    virtual void onDestroy() {}  ///< Once, and only after `onCreate`.

    /// The edit hook: once, when the scene or the placed prefab that holds the component has been built, with every
    /// object and field of that build in place and before any of them wakes. Components added or copied at run time
    /// get no call. Sizes boxes, lays out chains and points things at their targets.
    virtual void onEdit() {}

    /// After `watchPlacement`: the object's world pose, layer or parent changed. Once the pose is out of date, further
    /// moves are not reported until somebody reads it, so note the change here and read the pose when it is needed.
    virtual void onPlacementChanged() {}
    void watchPlacement();

private:
    friend class Behaviour;
    friend class Object;
    friend class World;
    friend void runEditHooks(std::span<Object* const> roots);

    virtual void onObjectDeactivated() {}
    virtual void setLive(bool live);
    void refresh();
    void finish();
    void report(const std::exception& error) const;

    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool watchesPlacement_ = false;
};

/// Runs the edit hook of every component on these trees, parents first; the scene builder calls it.
void runEditHooks(std::span<Object* const> roots);

}  // namespace platform

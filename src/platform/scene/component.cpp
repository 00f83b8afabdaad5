/*
 * Moves a component through creation, enabling, disabling and destruction. `refresh` works out
 * from the flags whether it should be live and calls `setLive` only on a change; `finish` is the
 * way out. The callbacks run in `guard`, so a standard exception in one does not stop these steps.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace platform {

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refresh();
}

void Component::remove() {
    if (!handle().alive()) return;
    finish();
    expire();
    auto& siblings = object_->components_;
    // Searched for only after the callbacks in `finish`, which may have changed the list.
    // Ownership goes to the world before the emptied slot is erased.
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    if (self == siblings.end()) return;
    world().bury(std::move(*self));
    siblings.erase(self);
}

void Component::watchPlacement() {
    watchesPlacement_ = true;
    object_->watched_ = true;
}

void Component::setLive(bool live) {
    // Set before the callback, so that a `refresh` from within it sees the new state and does not
    // repeat the call.
    live_ = live;
    guard([&] { live ? onEnable() : onDisable(); });
}

void Component::refresh() {
    if (!handle().alive()) return;
    if (!created_ && object_->active()) {
        created_ = true;
        guard([&] { onCreate(); });
    }
    // Read after `onCreate`, which may have disabled the component or deactivated its object.
    const bool shouldLive = created_ && enabled_ && object_->active();
    if (shouldLive != live_) setLive(shouldLive);
}

void Component::finish() {
    // Cleared first, so that a `refresh` during `onDisable` cannot bring the component back to
    // life.
    enabled_ = false;
    if (live_) setLive(false);
    if (std::exchange(created_, false)) guard([&] { onDestroy(); });
}

void runEditHooks(std::span<Object* const> roots) {
    std::vector<Ref<Component>> components;
    for (Object* root : roots) {
        root->forTree([&](Object& object) {
            for (Ref<Component>& component : object.getAll<Component>()) components.push_back(std::move(component));
        });
    }
    // A hook may add or remove components; those removed are skipped.
    for (const Ref<Component>& component : components) {
        if (component) component->guard([&] { component->onEdit(); });
    }
}

void Component::report(const std::exception& error) const {
    logError("scene \"{}\", object \"{}\", {}: {}", scenes().currentName(), object_->path(), type_->name, error.what());
}

}  // namespace platform

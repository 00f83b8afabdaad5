#pragma once

#include <memory>

namespace platform {

/// A module's state for one run of the game, and its hooks into the frame, listed in the order they run. Services
/// take each hook in the order they were made, and are destroyed after all objects, newest first.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    virtual void beginFrame() {}    ///< Time has advanced; no behaviour has run yet.
    virtual void fixedStep() {}     ///< After the behaviours' fixed callbacks: step physics, report contacts.
    virtual void beforeUpdate() {}  ///< After the frame's fixed steps, if any.
    virtual void animate() {}       ///< After routines, before the late callbacks.
    virtual void afterUpdate() {}   ///< After the late callbacks, whether the frame is drawn or not.
    virtual void draw() {}          ///< Only for a frame that is drawn. It must not change the game's state.
    // A single load calls these two; a scene added beside others, or unloaded, calls neither.
    virtual void sceneUnloaded() {}  ///< The old scenes are gone and the new one is not built yet.
    virtual void sceneLoaded() {}    ///< The new scene's objects are created and enabled.
    virtual void focusChanged(bool /*focused*/) {}
    virtual void settle() {}  ///< The behaviours have had their turn: after a frame, a change of focus, or the quit.
};

/// Hands `instance` to the running game, which clears `*slot` when it destroys the service.
void adoptService(std::unique_ptr<Service> instance, Service** slot);

/// The game's one `T`, made on first use. Its constructor can read `game().options()`.
template <class T>
T& service() {
    static Service* instance = nullptr;
    if (!instance) adoptService(std::make_unique<T>(), &instance);
    return static_cast<T&>(*instance);
}

}  // namespace platform

#pragma once

#include <array>
#include <bit>
#include <functional>
#include <string_view>

#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace platform {

class Collider2D;
class Collider3D;
struct Collision2D;
struct Collision3D;

/// A piece of game logic on an object. A frame runs: input, `onStart` of new behaviours, fixed steps with their
/// contacts, `onUpdate`, delayed calls and routines, animation, `onLateUpdate`, drawing, end-of-frame routines,
/// destruction and scene loads.
class Behaviour : public Component {
public:
    /// Runs `routine` to its first wait. It ends early when the object is deactivated or destroyed.
    void startRoutine(Routine routine) { startRoutine({}, std::move(routine)); }
    void startRoutine(std::string_view name, Routine routine);

    /// Ends every copy started under `name`. A routine that is running completes its current step.
    void stopRoutine(std::string_view name);
    void stopAllRoutines();

    /// Calls after `delay` seconds of game time. Calls stack, and go on while the object is inactive.
    void callLater(float delay, std::function<void()> call) { schedule(delay, 0, {}, std::move(call)); }

    template <class Self>
    void callLater(float delay, void (Self::*method)()) {
        callRepeatedly(delay, 0, method);
    }

    template <class Self>
    void callRepeatedly(float delay, float interval, void (Self::*method)()) {
        schedule(delay, interval, std::bit_cast<CallKey>(method), std::bind_front(method, static_cast<Self*>(this)));
    }

    template <class Self>
    void cancelCalls(void (Self::*method)()) {
        cancel(std::bit_cast<CallKey>(method));
    }
    void cancelAllCalls();

    // Short forms of the object's own look-ups.
    Object& child(std::string_view path) const { return object().child(path); }
    Object& child(int index) const { return object().child(index); }

    template <class T>
    T& get() const {
        return object().get<T>();
    }

    // These reach every created behaviour of an active object, disabled ones too.
    virtual void onTriggerEnter(Collider2D& /*other*/) {}
    virtual void onTriggerStay(Collider2D& /*other*/) {}
    virtual void onTriggerExit(Collider2D& /*other*/) {}
    virtual void onCollisionEnter(const Collision2D& /*collision*/) {}
    virtual void onCollisionExit(const Collision2D& /*collision*/) {}
    virtual void onTriggerEnter3D(Collider3D& /*other*/) {}
    virtual void onTriggerStay3D(Collider3D& /*other*/) {}
    virtual void onTriggerExit3D(Collider3D& /*other*/) {}
    virtual void onCollisionEnter3D(const Collision3D& /*collision*/) {}
    virtual void onCollisionStay3D(const Collision3D& /*collision*/) {}
    virtual void onCollisionExit3D(const Collision3D& /*collision*/) {}
    /// A particle of this object's `Particles` that collide met a collider of that object.
    virtual void onParticleCollision(Object& /*other*/) {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    virtual void onPause() {}   ///< The game lost the focus.
    virtual void onResume() {}  ///< It has the focus again.
    virtual void onQuit() {}

private:
    friend class Scheduler;

    /// Identifies a method, so that its pending calls can be cancelled.
    using CallKey = std::array<uintptr_t, 2>;

    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

    /// Once, before the behaviour's first frame or fixed step.
    virtual void onStart() {}

    // A class that does not override one of these is not called for it again.
    virtual void onFixedUpdate() { skips_[kFixedUpdate] = true; }
    virtual void onUpdate() { skips_[kUpdate] = true; }
    virtual void onLateUpdate() { skips_[kLateUpdate] = true; }

    void setLive(bool live) final;
    void onObjectDeactivated() final { stopAllRoutines(); }
    void schedule(float delay, float interval, CallKey key, std::function<void()> call);
    void cancel(CallKey key);

    std::array<bool, kPhaseCount> skips_{};
    bool started_ = false;
};

/// Gives `callback` each created behaviour of the object, guarded.
template <class Callback>
void notifyBehaviours(Object& object, Callback&& callback) {
    object.forEach<Behaviour>([&](Behaviour& behaviour) {
        if (behaviour.created()) behaviour.guard([&] { callback(behaviour); });
    });
}

}  // namespace platform

#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace platform {

/// Calls the behaviours in their fixed order (class order, then age), and runs their routines and delayed calls.
class Scheduler {
public:
    void awaitStart(Behaviour& behaviour) { unstarted_.emplace_back(behaviour); }

    // Each of these first starts the behaviours that have become live.
    void runFixedUpdate() { runPhase(Behaviour::kFixedUpdate, &Behaviour::onFixedUpdate); }
    void runUpdate() { runPhase(Behaviour::kUpdate, &Behaviour::onUpdate); }
    void runLateUpdate() { runPhase(Behaviour::kLateUpdate, &Behaviour::onLateUpdate); }
    void startBehaviours();

    /// Calls every created behaviour of an active object.
    static void broadcast(void (Behaviour::*callback)());

    void startRoutine(Behaviour& owner, std::string_view name, Routine routine);
    void stopRoutines(const Behaviour& owner, std::optional<std::string_view> name);
    void resumeRoutines(Wait::Kind kind);

    void schedule(Behaviour& owner, float delay, float interval, Behaviour::CallKey key, std::function<void()> call);
    void cancelCalls(const Behaviour& owner, std::optional<Behaviour::CallKey> key);
    void runDueCalls();

    /// Must run before the memory of destroyed behaviours is freed.
    void forgetDestroyed();

private:
    // An entry whose owner is empty is over, and is dropped when nothing is running.

    struct RunningRoutine {
        Ref<Behaviour> owner;
        std::string name;
        Routine routine;
    };

    struct DelayedCall {
        Ref<Behaviour> owner;
        double dueTime;
        float interval;  ///< 0 for a single call.
        Behaviour::CallKey key;
        std::function<void()> call;
    };

    void runPhase(Behaviour::Phase phase, void (Behaviour::*callback)());
    static void resume(RunningRoutine& running);
    void dropFinished();

    std::vector<Ref<Behaviour>> unstarted_;
    std::array<std::vector<Behaviour*>, Behaviour::kPhaseCount> phases_;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::deque<DelayedCall> calls_;
};

Scheduler& scheduler();

}  // namespace platform

/*
 * Keeps a sorted list of started behaviours for each phase and calls through it, while routines
 * and delayed calls wait in lists of their own. A behaviour enters by awaitStart, is started at
 * the head of the next phase and joins the phase lists there. Routines and calls end by having
 * their owner emptied; dropFinished erases them later, so one can be stopped from inside the very
 * code that it runs.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"

namespace platform {
namespace {

/// Seconds. Without it, a wait of a whole number of frames could last one more through rounding.
constexpr double kTimeTolerance = 1e-4;

// With the tolerance, a wait until 1.0 is over at 0.99995 but not yet at 0.9998.
bool reached(double time) {
    return timeline().game + kTimeTolerance >= time;
}

// Pairs compare by class order first and serial second: (-300, 90) comes before (0, 57), and that
// before (0, 60).
std::pair<int, uint64_t> placeOf(const Behaviour* behaviour) {
    return {behaviour->type().order, behaviour->serial()};
}

std::vector<Behaviour*> inOrder(const std::vector<Ref<Behaviour>>& behaviours) {
    std::vector<Behaviour*> sorted;
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (behaviour) sorted.push_back(behaviour.get());
    }
    std::ranges::sort(sorted, {}, placeOf);
    return sorted;
}

}  // namespace

void Scheduler::startBehaviours() {
    // onStart may queue further behaviours, so each batch is taken out whole and the loop goes on
    // until none is left.
    while (!unstarted_.empty()) {
        for (Behaviour* behaviour : inOrder(std::exchange(unstarted_, {}))) {
            // A behaviour queued twice starts once. One that is not live leaves the queue
            // unstarted and has to be queued again.
            if (behaviour->started_ || !behaviour->live()) continue;
            behaviour->started_ = true;
            for (auto& list : phases_) {
                list.insert(std::ranges::upper_bound(list, placeOf(behaviour), {}, placeOf), behaviour);
            }
            behaviour->guard([&] { behaviour->onStart(); });
        }
    }
}

void Scheduler::runPhase(Behaviour::Phase phase, void (Behaviour::*callback)()) {
    startBehaviours();
    for (Behaviour* behaviour : phases_[phase]) {
        if (behaviour->live()) behaviour->guard([&] { (behaviour->*callback)(); });
    }
    // Erased only after the round, since the loop above walks this same list. `started_` stays
    // set, so startBehaviours does not put the behaviour back.
    std::erase_if(phases_[phase], [&](const Behaviour* behaviour) { return behaviour->skips_[phase]; });
}

void Scheduler::broadcast(void (Behaviour::*callback)()) {
    for (Behaviour* behaviour : inOrder(findComponents<Behaviour>())) {
        if (behaviour->created()) behaviour->guard([&] { (behaviour->*callback)(); });
    }
}

void Scheduler::startRoutine(Behaviour& owner, std::string_view name, Routine routine) {
    if (!owner.object().active()) {
        logDebug("\"{}\" is inactive and starts no routine", owner.object().path());
        return;
    }
    routines_.emplace_back(new RunningRoutine{owner, std::string(name), std::move(routine)});
    // Runs at once up to the first wait. The routine may start others and make `routines_` grow,
    // but entries are held by pointer, so this reference stays good.
    resume(*routines_.back());
}

void Scheduler::stopRoutines(const Behaviour& owner, std::optional<std::string_view> name) {
    for (const auto& running : routines_) {
        if (running->owner.get() == &owner && (!name || running->name == *name)) running->owner = nullptr;
    }
}

void Scheduler::resume(RunningRoutine& running) {
    // Stays false when the routine throws, which ends it just as a normal return does.
    bool waiting = false;
    running.owner->guard([&] {
        running.routine.resume();
        waiting = !running.routine.done();
    });
    if (!waiting) running.owner = nullptr;
}

void Scheduler::resumeRoutines(Wait::Kind kind) {
    // Routines that start meanwhile have had their turn.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& running = *routines_[i];
        if (!running.owner) continue;
        const Wait& wait = running.routine.wait();
        if (wait.kind != kind || frameCount() < wait.firstFrame || !reached(wait.untilTime)) continue;

        // A condition that throws ends its routine.
        std::optional<bool> over;
        running.owner->guard([&] { over = !wait.condition || wait.condition(); });
        if (!over) running.owner = nullptr;
        // The condition itself may have stopped the routine, so the owner is looked at again.
        if (running.owner && *over) resume(running);
    }
    dropFinished();
}

void Scheduler::schedule(Behaviour& owner, float delay, float interval, Behaviour::CallKey key,
                         std::function<void()> call) {
    // Appending to a deque leaves its elements in place, so a running call can schedule another
    // without moving the function being executed.
    calls_.push_back({owner, timeline().now() + delay, interval, key, std::move(call)});
}

void Scheduler::cancelCalls(const Behaviour& owner, std::optional<Behaviour::CallKey> key) {
    for (DelayedCall& delayed : calls_) {
        if (delayed.owner.get() == &owner && (!key || delayed.key == *key)) delayed.owner = nullptr;
    }
}

void Scheduler::runDueCalls() {
    for (size_t i = 0, count = calls_.size(); i < count; ++i) {
        DelayedCall& delayed = calls_[i];
        if (!delayed.owner || !reached(delayed.dueTime)) continue;
        Behaviour& owner = *delayed.owner;
        // Counts from the due time, not from the present: a call due at 2.0 with interval 0.5 that
        // runs at 2.03 is next due at 2.5. A late call runs once a round until it has caught up.
        delayed.dueTime += delayed.interval;
        // A single call gives up its entry before it runs, which is why `owner` is taken first.
        if (delayed.interval <= 0) delayed.owner = nullptr;
        owner.guard(delayed.call);
    }
}

void Scheduler::dropFinished() {
    std::erase_if(routines_, [](const auto& running) { return !running->owner; });
    std::erase_if(calls_, [](const DelayedCall& delayed) { return !delayed.owner; });
}

// `unstarted_` needs no pass here, as inOrder leaves out references that have become empty.
void Scheduler::forgetDestroyed() {
    for (auto& list : phases_) {
        std::erase_if(list, [](const Behaviour* behaviour) { return !behaviour->handle().alive(); });
    }
    dropFinished();
}

}  // namespace platform

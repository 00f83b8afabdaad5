/*
 * Hands routines and delayed calls to the scheduler, with the behaviour itself as their owner, so
 * that names and keys need to be distinct only within it. `std::nullopt` in place of a name or key
 * stands for all of them.
 */
#include "platform/scene/behaviour.h"

#include "platform/scene/scheduler.h"

namespace platform {

void Behaviour::startRoutine(std::string_view name, Routine routine) {
    scheduler().startRoutine(*this, name, std::move(routine));
}

void Behaviour::stopRoutine(std::string_view name) {
    scheduler().stopRoutines(*this, name);
}

void Behaviour::stopAllRoutines() {
    scheduler().stopRoutines(*this, std::nullopt);
}

void Behaviour::schedule(float delay, float interval, CallKey key, std::function<void()> call) {
    scheduler().schedule(*this, delay, interval, key, std::move(call));
}

void Behaviour::cancel(CallKey key) {
    scheduler().cancelCalls(*this, key);
}

void Behaviour::cancelAllCalls() {
    scheduler().cancelCalls(*this, std::nullopt);
}

void Behaviour::setLive(bool live) {
    // Asked for before `onEnable` runs, and again whenever the behaviour becomes live, until it
    // has started.
    if (live && !started_) scheduler().awaitStart(*this);
    Component::setLive(live);
}

}  // namespace platform

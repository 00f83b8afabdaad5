/*
 * Runs the vent as a chain of routines, each starting its successor, which `Deactivate` breaks by
 * stopping them all.
 */
#include "kelvane/stage/gimmicks/flame.h"

namespace kelvane {

void Flame::describe(Type<Flame>& type) {
    KelvaneObject::describe(type);
    type.field("offTime", &Flame::offTime);
    type.field("onTime", &Flame::onTime);
    type.field("burst", &Flame::burst);
}

void Flame::onStart() {
    if (active) startRoutine(OnOff(onTime, offTime));
}

Routine Flame::OnOff(float on, float off) {
    // The pause comes first: with the defaults the vent lights at 2 s, goes out at 7 s and lights
    // again at 9 s.
    co_await seconds(off);
    OnStateStart.raise();
    if (const Ref<AudioSource> source = object().tryGet<AudioSource>(); source && !burst.name.empty()) {
        source->playOneShot(burst.name);
    }
    co_await seconds(on);
    OnStateEnd.raise();
    startRoutine(OnOff(on, off));
}

void Flame::Activate() {
    KelvaneObject::Activate();
    startRoutine(OnOff(onTime, offTime));
}

void Flame::Deactivate() {
    KelvaneObject::Deactivate();
    stopAllRoutines();
}

}  // namespace kelvane

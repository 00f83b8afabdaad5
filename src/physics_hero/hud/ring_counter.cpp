/*
 * Keeps a label in step with the shared ring count, and hides the object named by covers at the
 * start.
 */
#include "physics_hero/hud/ring_counter.h"

#include "physics_hero/interaction/objects_interaction.h"

namespace roller {

void RingCounter::describe(Type<RingCounter>& type) {
    type.field("label", &RingCounter::label);
    type.field("shake", &RingCounter::shake);
    type.field("covers", &RingCounter::covers);
}

void RingCounter::onStart() {
    if (covers.empty()) return;
    if (const Ref<Object> counter = tryFind(covers)) counter->setActive(false);
}

void RingCounter::onUpdate() {
    const int held = Objects_Interaction::RingAmount;
    if (held == shown) return;
    // A negative shown means nothing is displayed yet, so the first count appears without a shake.
    if (shown >= 0 && shake) shake->play();
    shown = held;
    label->text = std::to_string(held);
}

}  // namespace roller

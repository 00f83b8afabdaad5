/*
 * One timer, fed by the frame time, takes the ring through its stages: collectable, flickering,
 * destroyed.
 */
#include "physics_hero/objects/moving_ring.h"

namespace roller {

void MovingRing::describe(Type<MovingRing>& type) {
    type.field("CollectTime", &MovingRing::CollectTime);
    type.field("Duration", &MovingRing::Duration);
}

void MovingRing::onUpdate() {
    coutner += deltaTime();
    if (coutner > CollectTime) colectable = true;
    if (coutner > Duration - 2) {
        // At 180 a second the count takes about 1/18 second to go from -10 to 0, hidden, and as
        // long again up to 10, shown.
        flickCount += deltaTime() * 180;
        const bool shown = flickCount >= 0;
        object().forTree([&](Object& part) {
            if (const Ref<MeshRenderer> renderer = part.tryGet<MeshRenderer>()) renderer->setEnabled(shown);
        });
        if (flickCount > 10) flickCount = -10;
    }
    if (coutner > Duration) object().destroy();
}

}  // namespace roller

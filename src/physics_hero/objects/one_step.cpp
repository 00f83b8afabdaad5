#include "physics_hero/objects/one_step.h"

namespace roller {

void AutoDestroyParticle::onStart() {
    startRoutine(destroyWhenDone());
}

Routine AutoDestroyParticle::destroyWhenDone() {
    // The cycle and then the longest life, so that the last particle born is not cut off.
    const Ref<Particles> effect = object().tryGet<Particles>();
    const float lasting = effect ? effect->duration + effect->life.max : 0;
    co_await seconds(lasting);
    object().destroy();
}

void SplineCreator::describe(Type<SplineCreator>& type) {
    type.field("Spline", &SplineCreator::Spline);
    type.field("Prefab", &SplineCreator::Prefab);
    type.field("SpacingFactor", &SplineCreator::SpacingFactor);
    type.field("ObjectSize", &SplineCreator::ObjectSize);
    type.field("Objects", &SplineCreator::Objects);
    type.field("CloneHolder", &SplineCreator::CloneHolder);
}

}  // namespace roller

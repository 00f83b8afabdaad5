#pragma once

#include <vector>

#include "kelvane/core/spline/bezier_spline.h"
#include "physics_hero/common.h"

namespace roller {

/// Removes an effect once its particles have all played out.
class AutoDestroyParticle : public Behaviour {
public:
    static void describe(Type<AutoDestroyParticle>&) {}

private:
    void onStart() override;
    Routine destroyWhenDone();
};

/// Puts its object to sleep as the scene opens: for templates and markers that are seen only while a scene is made.
class DeactivateOnStart : public Behaviour {
public:
    static void describe(Type<DeactivateOnStart>&) {}

private:
    void onStart() override { object().setActive(false); }
};

/// How a row of objects would be laid along a spline; a tool's settings, which nothing in play reads.
class SplineCreator : public Behaviour {
public:
    static void describe(Type<SplineCreator>& type);

    Ref<kelvane::BezierSpline> Spline;
    Ref<Object> Prefab;
    float SpacingFactor = 1.5f;
    float ObjectSize = 8;
    std::vector<Ref<Object>> Objects;
    Ref<Object> CloneHolder;
    float LastLength = 0;
};

}  // namespace roller

#pragma once

#include "kelvane/core/common.h"
#include "kelvane/core/spline/bezier_spline.h"

namespace kelvane {

/// A block of rings laid out when the stage starts: `xSize` by `ySize` by `zSize`, `spacing` apart along the world
/// axes and `upOffset` up.
class RingChain : public Behaviour {
public:
    static void describe(Type<RingChain>& type);

    int xSize = 2;
    int ySize = 0;  ///< No rows, no rings.
    int zSize = 2;
    float spacing = 1;
    float upOffset = 0.5f;
    Ref<Object> ringPrefab;
    bool isRingLineDash = false;

private:
    void onStart() override;
};

/// Strings ring-line rings along the spline of its own object, one wherever the spline has gone `maxDistance` from the
/// last, and one at each end. The chain is laid when its scene is built.
class RingLineDashChain : public Behaviour {
public:
    static void describe(Type<RingLineDashChain>& type);

    /// Lays the chain anew from `template`; `precision` is the step along the spline.
    void CreateChain(const Ref<Object>& ringTemplate, float distance, float step);
    void CleanChain();

    Ref<Object> ring;
    float maxDistance = 1;
    float precision = 0.001f;
    Ref<BezierSpline> bezierSpline;

private:
    void onEdit() override;
    void place(Vec3 at);
};

/// Marks a copy of a ring template as a ring-line ring before it first wakes.
void markRingLine(Object& copy, bool isRingLine);

}  // namespace kelvane

#pragma once

#include "level/common.h"

namespace level {

/// Fits its label in one of the ways that there are, so that a scene can show them side by side.
class FittingSample : public Behaviour {
public:
    static void describe(Type<FittingSample>& type);

private:
    enum class Way { Fill, RowsByWidth, RowsByCount, Passes, SlowPasses };

    void onStart() override;

    Way way = Way::Fill;
    int rowLimit = 20;  ///< Characters, for `RowsByCount`.
};

}  // namespace level

#pragma once

#include <string>
#include <vector>

#include "runner/common.h"

namespace runner {

/// Builds a piece's ground from one outline: the collider, the earth below, turf on top and the faces of cliffs.
/// Bends between slopes are rounded off; a vertical step stays sharp.
class Ground : public Behaviour {
public:
    static void describe(Type<Ground>& type);

private:
    void onCreate() override;
    void addPart(std::string_view prefab, PrefabParameters parameters);

    std::vector<Vec2> outline;  ///< From left to right.
    std::string scenery;
};

}  // namespace runner

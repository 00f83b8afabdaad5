#pragma once

#include <string_view>

#include "kelvane/core/common.h"

namespace kelvane {

/// What the hero needs of the stage's game manager, which implements it and sets `current` to itself when it is
/// created. Without one the hero keeps the run's rings itself.
class HeroHost {
public:
    static inline Ref<HeroHost> current;

    virtual ~HeroHost() = default;

    /// The run's ring count, which the hero loses when it is hit.
    virtual int& rings() = 0;

    /// The object that hears the water's messages, such as "UnderwaterReset".
    virtual Object& managerObject() = 0;

    /// Whether a stage is being played: not in a menu, loading or paused.
    virtual bool playing() const = 0;
};

/// Where a path puts the hero: a point and the path's three axes there.
struct PathKnot {
    Vec3 point{0};
    Vec3 tangent{0};
    Vec3 normal{0};
    Vec3 binormal{0};
};

enum class PutOnPathMode { BinormalOnly, NormalOnly, BinormalAndNormal };

/// What the hero needs of a path that it runs along, which the spline paths implement.
class HeroPath {
public:
    virtual ~HeroPath() = default;

    /// Pulls the hero's object towards the path, by `attraction` a second, to `lateral` across it (0.5 is the
    /// middle), and gives the frame of the path nearest to it.
    virtual PathKnot PutOnPath(Object& hero, PutOnPathMode mode, float attraction, float lateral) = 0;

    /// The path's object, whose name marks a rail with "@GR".
    virtual Object& pathObject() = 0;
};

}  // namespace kelvane

#pragma once

#include "physics_hero/common.h"

namespace roller {

class PlayerMotor;

/// Keeps its object at `TargetPosition`, offset by `Offset` or, once asked, by an offset that turns with the hero.
class SetPosition : public Behaviour {
public:
    static void describe(Type<SetPosition>& type);

    /// From now on offsets by `Offset` scaled, axis by axis, by `direction`.
    void UseDynamicOffset(Vec3 direction);

    Ref<Object> TargetPosition;
    Vec3 Offset{0};
    Vec3 DynamicOffset{0};
    bool Dynamic = false;

private:
    void onUpdate() override;
};

/// Keeps a model that follows the hero offset along the hero's up, on slopes and round loops too.
class SkinPosition : public Behaviour {
public:
    static void describe(Type<SkinPosition>& type);

    Ref<SetPosition> setPosScript;
    Ref<PlayerMotor> Player;

private:
    void onUpdate() override;
};

}  // namespace roller

#pragma once

#include <vector>

#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

/// The aerial cannon: a set object whose firing parameters are stage data only. Anything that runs into it breaks it
/// into its parts, and the hero's homing targets are refreshed once it is gone.
class EnemySkyTurret : public OriskelObject {
public:
    static void describe(Type<EnemySkyTurret>& type);

    // Stage data that nothing here reads.
    float ActionRange = 50;
    float AttackRange = 30;
    bool IsAimTarget = false;
    bool IsArrivalEffect = true;
    bool IsDamageFromOnlyPlayer = false;
    bool IsPlayFindMotion = true;
    Vec3 Target{0};
    float m_ChargeTime = 1;
    float m_GapTime = 2;
    bool m_Is2DMode = false;
    bool m_IsAttack = true;
    bool m_IsFixRotate = false;
    bool m_IsRebirth = false;
    bool m_IsShotSpanRotate = false;
    float m_LostTime = 10;
    float m_NumShots = 3;
    float m_RebirthTime = 5;
    float m_ShotSpanTime = 1.4f;
    float m_ShotSpeed = 1;
    float m_TurnAccel = 4;

    std::vector<Ref<Object>> breakParts;
    Ref<Object> explosion;

private:
    void onCollisionEnter3D(const Collision3D& collision) override;
    void onDestroy() override;
};

}  // namespace kelvane

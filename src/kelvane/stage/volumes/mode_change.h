#pragma once

#include "kelvane/stage/set_objects/oriskel_object.h"

namespace kelvane {

class BezierPath;

/// What the three mode volumes share: their size, the direction and camera settings that the stage gives them, and
/// the path they hand the hero. Their edit hook scales the object to the size, half a unit deep.
class ChangeModeVolume : public OriskelObject {
public:
    static void describe(Type<ChangeModeVolume>& type);

    float Collision_Height = 0, Collision_Width = 0;
    Vec3 TargetDirection{0};
    bool m_IsChangeCamera = true, m_IsEnableFromBack = true, m_IsEnableFromFront = true;
    Ref<BezierPath> bezierPath;

protected:
    void onEdit() override;
    /// The hero's path fields change as the hero enters.
    virtual void enter(Player& hero) = 0;
    /// Switches the hero between that path type, on the volume's path, and no path at all.
    void toggle(Player& hero, BezierPathType type) const;

private:
    void onTriggerEnter3D(Collider3D& other) override;
};

/// Into a side-view section: the hero takes the volume's path as its side-view path.
class ChangeMode_3Dto2D : public ChangeModeVolume {
public:
    static void describe(Type<ChangeMode_3Dto2D>& type);
    ChangeMode_3Dto2D();

    bool m_IsAutoChange2DPath = true, m_IsPadCorrect = true;
    float m_PathEaseTime = 0.5f;

private:
    void enter(Player& hero) override;
};

/// Onto a dash path, or off it: the first crossing binds the hero to the path, the next crossing of any dash volume
/// frees it.
class ChangeMode_3DtoDash : public ChangeModeVolume {
public:
    static void describe(Type<ChangeMode_3DtoDash>& type);
    ChangeMode_3DtoDash();

    float Template = 0, m_CurveCorrectionForce = 0;
    bool m_IsLimitEdge = true, m_IsReverseCameraEnable = false;
    float m_PathCorrectionForce = 0.5f;

private:
    void enter(Player& hero) override;
};

/// Onto a quick-step path, or off it, as the dash volume toggles its own.
class ChangeMode_3DtoForward : public ChangeModeVolume {
public:
    static void describe(Type<ChangeMode_3DtoForward>& type);
    ChangeMode_3DtoForward();

    float Template = 3, m_CurveCorrectionForce = 1, m_DashPathSideMoveRate = 0.6f;
    bool m_IsEnableAirBoost = false, m_IsGravityControl = false, m_IsLimitEdge = false, m_IsReverseCameraEnable = false;
    float m_PathCorrectionForce = 1;

private:
    void enter(Player& hero) override;
};

}  // namespace kelvane

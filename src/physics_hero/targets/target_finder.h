#pragma once

#include <vector>

#include "physics_hero/common.h"

namespace roller {

class ActionManager;

/// What both of the hero's target finders share: the nearest candidate within a squared distance of the hero that
/// the camera sees on screen, searched anew in every step before the actions step.
class TargetFinder : public Behaviour {
public:
    static void describe(Type<TargetFinder>& type);

    /// The nearest of `candidates` within the squared distance `maxDistance` that lies on screen and in front of the
    /// camera, the first of equals; sets `HasTarget`.
    Ref<Object> GetClosestTarget(const std::vector<Ref<Object>>& candidates, float maxDistance);

    bool HasTarget = false;
    float TargetSearchDistance = 10;  ///< Squared.
    Ref<Object> Icon;
    float IconScale = 0;
    Ref<Object> MainCamera;
    Ref<ActionManager> Actions;
    std::vector<Ref<Object>> TgtDebug;  ///< The first list of candidates.
    bool firstime = false;              ///< The late refresh has run.

protected:
    static std::vector<Ref<Object>> tagged(std::string_view tag);

    void onCreate() override;
};

/// Finds the hero's homing target among the objects tagged "HomingTarget", and marks it.
class HomingAttackControl : public TargetFinder {
public:
    static void describe(Type<HomingAttackControl>& type);

    /// Takes the candidates anew; spawners call it after they make or remove targets.
    static void UpdateHomingTargets() { Targets = tagged(kTag); }

    static inline Ref<Object> TargetObject;
    static inline std::vector<Ref<Object>> Targets;

    float IconDistanceScaling = 0;
    int HomingCount = 0;  ///< Steps since the last homing attack.
    bool HomingAvailable = false;

    static constexpr std::string_view kTag = "HomingTarget";
    /// Steps after a homing attack before the next may begin.
    static constexpr int kHomingRest = 3;

private:
    void onStart() override;
    void onLateUpdate() override;
    void onFixedUpdate() override;
    /// A hero that the win has taken away leaves no mark on a target.
    void onDisable() override;
};

/// Finds the next ring of a line dash among the objects tagged "Ring".
class LineDashControl : public TargetFinder {
public:
    static void describe(Type<LineDashControl>& type);

    /// Takes the candidates anew; the ring spawner calls it.
    void UpdateHomingTargets() { Targets = tagged(kTag); }

    static inline Ref<Object> TargetObject;
    std::vector<Ref<Object>> Targets;

    static constexpr std::string_view kTag = "Ring";

private:
    void onStart() override;
    void onLateUpdate() override;
    void onFixedUpdate() override;
};

}  // namespace roller

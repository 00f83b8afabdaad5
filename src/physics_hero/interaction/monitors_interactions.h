#pragma once

#include "physics_hero/common.h"

namespace roller {

class ActionManager;
class Objects_Interaction;
class PlayerMotor;

/// Opens the item boxes that the hero strikes curled up, and holds the shield.
class Monitors_Interactions : public Behaviour {
public:
    static void describe(Type<Monitors_Interactions>& type);

    Ref<Objects_Interaction> Objects;
    Ref<PlayerMotor> Player;
    Ref<ActionManager> Actions;
    Ref<Object> RingGiver, ShieldGiver;  ///< Templates of what an opened box leaves behind.
    int Once = 0;                        ///< Box contacts in this step, counted down: only the first opens one.
    Ref<Object> ShieldObject;            ///< Shown while the shield is held.
    Material* NormalShieldMaterial = nullptr;
    bool updateTgts = false;
    bool firstTime = false;

    /// The hero holds a shield; like the rings, it outlives a stage.
    static inline bool HasShield = false;

    static constexpr std::string_view kTag = "Monitor";

private:
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onTriggerEnter3D(Collider3D& other) override;
};

}  // namespace roller

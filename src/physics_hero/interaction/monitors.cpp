// Item boxes, what they leave behind, and the shield they give.

#include "physics_hero/actions/action_manager.h"
#include "physics_hero/actions/regular.h"
#include "physics_hero/interaction/monitor_data.h"
#include "physics_hero/interaction/monitors_interactions.h"
#include "physics_hero/interaction/objects_interaction.h"
#include "physics_hero/interaction/switch_properties.h"
#include "physics_hero/motor/player_motor.h"
#include "physics_hero/targets/target_finder.h"

namespace roller {
namespace {

constexpr float kScroll = -3;  ///< Texture lengths a second.

}  // namespace

void Monitors_Interactions::describe(Type<Monitors_Interactions>& type) {
    type.field("RingGiver", &Monitors_Interactions::RingGiver);
    type.field("ShieldGiver", &Monitors_Interactions::ShieldGiver);
    type.field("ShieldObject", &Monitors_Interactions::ShieldObject);
    type.field("NormalShieldMaterial", &Monitors_Interactions::NormalShieldMaterial);
}

void Monitors_Interactions::onStart() {
    Objects = object().get<Objects_Interaction>();
    Player = object().get<PlayerMotor>();
    Actions = object().get<ActionManager>();
}

void Monitors_Interactions::onFixedUpdate() {
    // The count starts afresh in each fixed step: the first box touched brings it to -1 and may
    // open, a second brings it to -2 and is refused.
    Once = 0;
}

void Monitors_Interactions::onTriggerEnter3D(Collider3D& other) {
    Object& box = other.object();
    if (box.tag() != kTag) return;
    // Only the first box touched in a step may open, even when that one could not.
    --Once;
    const Ref<MonitorData> data = box.tryGet<MonitorData>();
    if (!data || !Objects->curled() || Once != -1) return;
    const Ref<Object>& giver = data->Type == MonitorType::Ring ? RingGiver : ShieldGiver;
    if (giver) {
        // Stands where the hero is, not the box, and is taken out of its parent before it wakes.
        Object& copy = copyObject(*giver, object().position(), object().rotation());
        copy.setParent({});
        copy.setActive(true);
        if (data->Type == MonitorType::Ring) {
            // Replaces the giver's default of 10; give() reads it in a later update, so setting it
            // after waking is in time.
            if (const Ref<RingGiverControl> rings = copy.tryGet<RingGiverControl>()) rings->Rings = data->RingAmount;
        }
    }
    // Reached without a template too: the box then bursts and gives nothing.
    data->DestroyMonitor();
    updateTgts = true;
}

void Monitors_Interactions::onUpdate() {
    if (ShieldObject) {
        firstTime = true;
        // Follows the shared flag in each frame, so code that gives or spends the shield needs to
        // set just HasShield.
        ShieldObject->setActive(HasShield);
        if (HasShield) ShieldObject->setRotation(object().rotation());
    }
    // Clears the request as it reads it, so several boxes opened between two frames cost one
    // rebuild of the targets.
    if (std::exchange(updateTgts, false)) HomingAttackControl::UpdateHomingTargets();
    if (NormalShieldMaterial) NormalShieldMaterial->setMainTextureOffset({0, kScroll * gameTime()});
}

void MonitorData::describe(platform::Type<MonitorData>& type) {
    type.field("Type", &MonitorData::Type, {"Ring", "Shield"});
    type.field("RingAmount", &MonitorData::RingAmount);
    type.field("MonitorExplosion", &MonitorData::MonitorExplosion);
    type.operation("DestroyMonitor", &MonitorData::DestroyMonitor);
}

void MonitorData::DestroyMonitor() {
    // The burst is a separate copy at the box's place, so it goes on after the box is destroyed.
    if (MonitorExplosion) copyObject(*MonitorExplosion, object().position(), kNoRotation).setActive(true);
    object().destroy();
}

void GiverControl::onUpdate() {
    counter += deltaTime();
    // The flag is exchanged only once the time is up, because && stops before it; give() therefore
    // runs once. With a Duration of 1, it gives just after 1 second and the object goes just after
    // 3.
    if (counter > Duration && !std::exchange(hasadded, true)) {
        give();
        if (const Ref<AudioSource> sound = object().tryGet<AudioSource>()) sound->play();
    }
    if (counter > Duration + kLingering) object().destroy();
}

void RingGiverControl::give() {
    // Adds to the held rings alone: no coin, points or mission event, unlike a ring picked up on
    // the track.
    Objects_Interaction::RingAmount += Rings;
}

void ShieldGiverControl::give() {
    Monitors_Interactions::HasShield = true;
}

void Switch_Properties::describe(Type<Switch_Properties>& type) {
    type.field("TriggerString", &Switch_Properties::TriggerString);
    type.field("AnimatorToSendTriggerTo", &Switch_Properties::AnimatorToSendTriggerTo);
    type.field("ActiveMaterial", &Switch_Properties::ActiveMaterial);
    type.field("MeshToSwapMaterial", &Switch_Properties::MeshToSwapMaterial);
    type.field("SoundEffect", &Switch_Properties::SoundEffect);
    type.operation("Activate", &Switch_Properties::Activate);
}

void Switch_Properties::Activate() {
    if (AnimatorToSendTriggerTo) AnimatorToSendTriggerTo->setTrigger(TriggerString);
    if (MeshToSwapMaterial && ActiveMaterial) MeshToSwapMaterial->setSharedMaterial(ActiveMaterial);
    if (SoundEffect) SoundEffect->playOneShot(SoundEffect->clip());
    // Comes last, since the sleeping object raises no further touches: a switch works once unless
    // something wakes it.
    object().setActive(false);
}

}  // namespace roller

/*
 * Breaks a barrel when something tagged "Player" touches it, and mends it for its next use. The
 * two halves meet in razbijenoBure: the touch sets it, and ObnoviBure does nothing without it, so
 * restoring an untouched barrel changes nothing.
 */
#include "runner/props/barrel.h"

#include "level/manager/level_manager.h"
#include "level/sound/sound_bank.h"

namespace runner {
namespace {

constexpr int kBarrelPoints = 20;

}  // namespace

void BarrelExplode::describe(Type<BarrelExplode>& type) {
    type.field("eksplozija1", &BarrelExplode::eksplozija1);
    type.field("eksplozija2", &BarrelExplode::eksplozija2);
    type.field("eksplozija3", &BarrelExplode::eksplozija3);
    type.field("eksplozija4", &BarrelExplode::eksplozija4);
    type.operation("ObnoviBure", &BarrelExplode::ObnoviBure);
}

void BarrelExplode::onTriggerEnter(Collider2D& other) {
    if (other.object().tag() != "Player") return;
    anim->play("BarrelBoom");
    for (const auto& particles : {eksplozija1, eksplozija2, eksplozija3, eksplozija4}) particles->play();
    razbijenoBure = true;
    // A TNT barrel leaves here with its collider still on, which is why it can go off again, and
    // it earns neither points nor mission progress.
    if (contains(object().name(), "TNT")) return playSound(PlaySounds::Play_TNTBure_Eksplozija);

    playSound(PlaySounds::Play_Bure_Eksplozija);
    get<Collider2D>().setEnabled(false);
    Manage::addPoints(kBarrelPoints);
    Manage::count(MissionKind::Barrels);
}

void BarrelExplode::ObnoviBure() {
    if (!std::exchange(razbijenoBure, false)) return;
    get<Collider2D>().setEnabled(true);
    anim->setTrigger("ObnoviBure");
    child(0).child("Barrel").setActive(true);
    child(0).child("BarrelBrokenBottom").setActive(false);
}

}  // namespace runner

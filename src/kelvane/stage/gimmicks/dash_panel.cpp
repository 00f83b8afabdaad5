/*
 * Speeds the hero up from two kinds of trigger, both of which ignore a dead hero. The road panel
 * remembers the hero on entry and then sets its heading and velocity anew on each stay call, for
 * as long as contact lasts. The rail collar does all its work once, on entry, and leaves the rest
 * to the hero's own state.
 */
#include "kelvane/stage/gimmicks/dash_panel.h"

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

void DashPanel::describe(Type<DashPanel>& type) {
    OriskelObject::describe(type);
    type.field("IsChangeCameraWhenChangePath", &DashPanel::IsChangeCameraWhenChangePath);
    type.field("IsChangePath", &DashPanel::IsChangePath);
    type.field("IsConstantStartVelocity", &DashPanel::IsConstantStartVelocity);
    type.field("IsInvisible", &DashPanel::IsInvisible);
    type.field("IsTo3D", &DashPanel::IsTo3D);
    type.field("IsUseDelayCamera", &DashPanel::IsUseDelayCamera);
    type.field("OutOfControl", &DashPanel::OutOfControl);
    type.field("Speed", &DashPanel::Speed);
    type.field("SpeedMax", &DashPanel::SpeedMax);
    type.field("SpeedMin", &DashPanel::SpeedMin);
    type.field("IsStartVelocityConstant", &DashPanel::IsStartVelocityConstant);
    type.field("dashPanelSound", &DashPanel::dashPanelSound);
    type.field("startPoint", &DashPanel::startPoint);
}

void DashPanel::onStart() {
    audioSource = object().tryGet<AudioSource>();
}

void DashPanel::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = HandOff::liveHero(other);
    if (!hero) return;
    HandOff::playOnce(audioSource, dashPanelSound);
    player = hero;
}

void DashPanel::onTriggerStay3D(Collider3D& other) {
    // Steers just the hero that `onTriggerEnter3D` accepted, and checks for death again because
    // the hero may die while on the panel.
    if (!player || &other.object() != &player->object() || HandOff::isDead(*player)) return;
    Object& hero = player->object();
    // The hero's own up is passed as the up hint, so its tilt is kept as far as the panel's
    // direction allows. The turn must come first, since the velocity below follows the new
    // heading.
    hero.setRotation(lookRotation(object().rotation() * kForward, hero.rotation() * kUp));
    // The velocity is replaced, not added to, so repeated calls hold the hero at `Speed` instead
    // of building up.
    player->rigidbody->velocity = (hero.rotation() * kForward) * Speed;
}

void GrindDashPanel::describe(Type<GrindDashPanel>& type) {
    KelvaneObject::describe(type);
    type.field("IsFront", &GrindDashPanel::IsFront);
    type.field("IsStartVelocityConstant", &GrindDashPanel::IsStartVelocityConstant);
    type.field("OutOfControl", &GrindDashPanel::OutOfControl);
    type.field("Speed", &GrindDashPanel::Speed);
    type.field("dash", &GrindDashPanel::dash);
}

void GrindDashPanel::onStart() {
    audio = object().tryGet<AudioSource>();
}

void GrindDashPanel::onTriggerEnter3D(Collider3D& other) {
    const Ref<Player> hero = HandOff::liveHero(other);
    if (!hero) return;
    player = hero;
    HandOff::playOnce(audio, dash);
    Object& body = hero->object();
    body.setRotation(lookRotation(object().rotation() * kForward, body.rotation() * kUp));
    // The hero's carried speed is a plain number, separate from the body's velocity vector, so
    // both have to be set.
    hero->velocity = Speed;
    // The rails keep the body's own speed, so the collar gives it that speed too, along itself.
    hero->rigidbody->velocity = (body.rotation() * kForward) * Speed;
}

}  // namespace kelvane

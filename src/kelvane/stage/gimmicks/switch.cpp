/*
 * Turns contacts into the on and off states of KelvaneObject and shows each change by sound,
 * colour and animation. The trigger handlers test `active` and `keepOn`, then call Activate or
 * Deactivate; these run the base version first and share TriggerSwitch for the effects.
 */
#include "kelvane/stage/gimmicks/switch.h"

#include "kelvane/stage/gimmicks/hand_off.h"

namespace kelvane {

namespace {

/// The first on the switch or below it.
template <class T>
Ref<T> firstWithin(Object& root) {
    Ref<T> found;
    root.forTree([&](Object& node) {
        // The walk visits the whole tree, but once something is found later nodes cannot replace
        // it.
        if (!found) found = node.tryGet<T>();
    });
    return found;
}

}  // namespace

void Switch::describe(Type<Switch>& type) {
    KelvaneObject::describe(type);
    type.field("keepOn", &Switch::keepOn);
    type.field("switchOn", &Switch::switchOn);
    type.field("switchOff", &Switch::switchOff);
    type.field("meshRenderer", &Switch::meshRenderer);
}

void Switch::onStart() {
    audioSource = object().tryGet<AudioSource>();
    animator = firstWithin<Animator>(object());
    if (!meshRenderer) meshRenderer = firstWithin<MeshRenderer>(object());
}

void Switch::onTriggerEnter3D(Collider3D&) {
    // A second body stepping on while the switch is on replays nothing.
    if (!active) Activate();
}

void Switch::onTriggerExit3D(Collider3D&) {
    if (!keepOn && active) Deactivate();
}

void Switch::Activate() {
    KelvaneObject::Activate();
    TriggerSwitch(switchOn, kOnColor, "Switch On");
}

void Switch::Deactivate() {
    KelvaneObject::Deactivate();
    TriggerSwitch(switchOff, kOffColor, "Switch Off");
}

void Switch::TriggerSwitch(const SoundName& clip, Color color, std::string_view trigger) {
    HandOff::playOnce(audioSource, clip);
    // Mesh and animator are both optional; a switch lacking either still changes state.
    if (meshRenderer) meshRenderer->color = color;
    if (animator) animator->setTrigger(trigger);
}

}  // namespace kelvane

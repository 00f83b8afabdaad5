/*
 * Lets a stage object take the hero over when he enters its trigger, by installing the object's
 * own state on his state machine with the object as listener. It also switches the object's
 * activity with its events, and ties its sound to the game's pause while it is enabled.
 */
#include "kelvane/core/hero/kelvane_object.h"

#include "kelvane/core/game_manager.h"

namespace kelvane {

void KelvaneObject::describe(Type<KelvaneObject>& type) {
    type.field("active", &KelvaneObject::active);
    type.field("OnBecomeActive", &KelvaneObject::OnBecomeActive);
    type.field("OnBecomeInactive", &KelvaneObject::OnBecomeInactive);
    type.field("OnStateStart", &KelvaneObject::OnStateStart);
    type.field("OnStateEnd", &KelvaneObject::OnStateEnd);
    type.operation("Activate", &KelvaneObject::Activate);
    type.operation("Deactivate", &KelvaneObject::Deactivate);
}

void KelvaneObject::onEnable() {
    const Ref<AudioSource> source = object().tryGet<AudioSource>();
    if (!source) return;
    // The name and the source together are what onDisable removes by, so both have to stay the
    // same in the two methods.
    GameManager::OnPause.add(*source, "Pause", [source] { source->pause(); });
    GameManager::OnResume.add(*source, "UnPause", [source] { source->unpause(); });
}

void KelvaneObject::onDisable() {
    const Ref<AudioSource> source = object().tryGet<AudioSource>();
    if (!source) return;
    GameManager::OnPause.remove(*source, "Pause");
    GameManager::OnResume.remove(*source, "UnPause");
}

void KelvaneObject::Activate() {
    // Raised before the flag changes, so a listener that reads `active` still sees the old value.
    OnBecomeActive.raise();
    active = true;
}

void KelvaneObject::Deactivate() {
    OnBecomeInactive.raise();
    active = false;
}

void KelvaneObject::onTriggerEnter3D(Collider3D& other) {
    if (other.object().tag() != "Player") return;
    if (objectState.name().empty()) {
        logDebug("Object state is not defined");
        return;
    }
    // Something tagged as the hero that is none, or a change that fails, leaves the hero as it was and play goes on.
    try {
        // Set before the change, so that a start run by it can already reach the hero.
        player = other.object().get<Player>();
        player->stateMachine.ChangeState(objectState, object());
    } catch (const std::exception&) {
        logDebug("{} does't contain Player component", other.object().name());
    }
}

}  // namespace kelvane

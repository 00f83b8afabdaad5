#include "kelvane/core/hero/super_zandor.h"

#include "kelvane/core/game_manager.h"
#include "kelvane/core/hero/zandor.h"

namespace kelvane {

void SuperZandor::describe(Type<SuperZandor>& type) {
    HeroForm::describe(type);
    type.field("zandor", &SuperZandor::zandor);
    type.field("flying", &SuperZandor::flying);
    type.field("change", &SuperZandor::change);
    type.operation("StateFly", &SuperZandor::StateFly);
    type.operation("StateFlyStart", &SuperZandor::StateFlyStart);
    type.operation("TakeFlight", &SuperZandor::TakeFlight);
}

void SuperZandor::onEnable() {
    // The form's own source plays nothing else, so the arrival is its clip: heard once, and seen playing.
    if (const Ref<AudioSource> source = object().tryGet<AudioSource>(); source && !change.name.empty()) {
        source->setClip(change.name);
        source->play();
    }
}

void SuperZandor::onUpdate() {
    heroFrame();  // Its requests are refused until the machine has started.
    rearmAirMoves();
    // A scene without the game manager, such as a test of the form, is always in play.
    const bool playing = !GameManager::instance || GameManager::instance->gameState == GameState::Playing;
    if (playing) {
        if (!stateMachine.initiated()) {
            stateMachine.Initialize(*this, state("StateIdle"));
        } else {
            stateMachine.OnUpdate();
        }
    }
    if (stateMachine.initiated() && flying && stateMachine.currentStateName() != "StateFly") {
        stateMachine.ChangeState(state("StateFly"));
    }
}

void SuperZandor::onFixedUpdate() {
    heroPhysicsStep();
}

void SuperZandor::StateFlyStart() {
    rigidbody->useGravity = false;
    gorvath = tryFindTagged("Gorvath");
}

}  // namespace kelvane

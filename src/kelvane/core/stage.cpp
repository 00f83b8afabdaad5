// Where the hero starts, and the checkpoint gates that a reloaded stage restores.

#include "kelvane/core/stage.h"

#include "kelvane/core/game_manager.h"
#include "kelvane/core/hero/kelvane_object.h"
#include "kelvane/core/hero/player.h"
#include "level/progress/progress_store.h"

namespace kelvane {
namespace {

/// A stage is the same one again when it is reloaded for the same level of the main road.
std::string stageKey() {
    return fmt::format("{}#{}", scenes().currentName(), StagesParser::currentLevel);
}

/// The gates of a stage that lists none, such as a course of the main road: the scene's checkpoints by number.
std::vector<Ref<Object>> gatesOfTheScene() {
    std::vector<std::pair<float, Ref<Object>>> gates;
    for (Object* object : allObjects()) {
        const Ref<Checkpoint> gate = object->active() ? object->tryGet<Checkpoint>() : Ref<Checkpoint>();
        if (gate) gates.emplace_back(gate->checkpointNumber(), *object);
    }
    std::ranges::stable_sort(gates, {}, &std::pair<float, Ref<Object>>::first);
    std::vector<Ref<Object>> ordered;
    for (const auto& [number, gate] : gates) ordered.push_back(gate);
    return ordered;
}

}  // namespace

void Stage::describe(Type<Stage>& type) {
    type.field("stageName", &Stage::stageName);
    type.field("act", &Stage::act);
    type.field("checkpoints", &Stage::checkpoints);
    type.field("spawnPoint", &Stage::spawnPoint);
    type.field("playMusicOnStart", &Stage::playMusicOnStart);
    type.field("pausing", &Stage::pausing);
    type.field("start", &Stage::start);
    type.field("loop", &Stage::loop);
    type.field("startFast", &Stage::startFast);
    type.field("loopFast", &Stage::loopFast);
    type.field("startBoost", &Stage::startBoost);
    type.field("loopBoost", &Stage::loopBoost);
    type.field("bossBattle", &Stage::bossBattle);
    type.field("goalring", &Stage::goalring);
    type.field("stageNameUI", &Stage::stageNameUI);
    type.field("actUI", &Stage::actUI);
    type.operation("StartBossBattle", &Stage::StartBossBattle);
    type.operation("BossDied", &Stage::BossDied);
}

void Stage::onCreate() {
    if (stageNameUI) stageNameUI->text = stageName;
    if (actUI) actUI->text = act;

    const Ref<Object> placed = tryFindTagged("Player");
    player = placed ? placed->tryGet<Player>() : Ref<Player>();
    const Ref<GameManager> manager = GameManager::instance;
    if (!manager) return;

    manager->enterStage(stageKey());
    if (manager->firstTimeLoad) {
        manager->firstTimeLoad = false;
        return;
    }
    // A stage that lists no gates finds its course's when the whole scene is there.
    placeAtStart_ = checkpoints.empty();
    if (placeAtStart_) return;
    restoreCheckpoints();
    placeHero();
}

void Stage::findTheCoursesGates() {
    if (checkpoints.empty()) checkpoints = gatesOfTheScene();
    if (!std::exchange(placeAtStart_, false)) return;
    restoreCheckpoints();
    placeHero();
}

void Stage::restoreCheckpoints() {
    const GameManager& manager = *GameManager::instance;
    if (spawnPoint) {
        spawnPosition_ = spawnPoint->position();
        spawnRotation_ = spawnPoint->rotation();
    } else if (player) {
        spawnPosition_ = player->object().position();
        spawnRotation_ = player->object().rotation();
    }
    for (size_t i = 0; i < checkpoints.size(); ++i) {
        Object& gate = *checkpoints[i];
        if (i < manager.activeCheckpoints.size() && manager.activeCheckpoints[i]) {
            if (const Ref<KelvaneObject> stageObject = gate.tryGet<KelvaneObject>()) stageObject->Activate();
        }
        const Ref<Checkpoint> checkpoint = gate.tryGet<Checkpoint>();
        if (checkpoint && checkpoint->checkpointNumber() == static_cast<float>(manager.lastCheckpoint)) {
            spawnPosition_ = gate.position();
            spawnRotation_ = gate.rotation();
        }
    }
}

void Stage::placeHero() {
    // The hero that the scene places is the one that its camera, controls and displays are bound to: it moves to
    // the checkpoint. Only a stage without one makes a hero from the manager's template.
    if (player) {
        Object& hero = player->object();
        hero.setPosition(spawnPosition_);
        hero.setRotation(spawnRotation_);
        if (const Ref<Body3D> body = hero.tryGet<Body3D>()) body->velocity = Vec3(0);
        return;
    }
    const Ref<Object> heroTemplate = GameManager::instance->player;
    if (!heroTemplate) return;
    Object& hero = copyObject(*heroTemplate);
    hero.setPosition(spawnPosition_ + spawnRotation_ * hero.localPosition());
    hero.setRotation(spawnRotation_ * hero.localRotation());
    if (const Ref<Player> found = hero.tryGet<Player>()) player = found;
}

void Stage::onDisable() {
    const Ref<GameManager> manager = GameManager::instance;
    if (!manager) return;
    std::vector<bool> armed;
    for (const Ref<Object>& gate : checkpoints) {
        const Ref<KelvaneObject> stageObject = gate ? gate->tryGet<KelvaneObject>() : Ref<KelvaneObject>();
        armed.push_back(stageObject && stageObject->active);
    }
    manager->activeCheckpoints = std::move(armed);
}

}  // namespace kelvane

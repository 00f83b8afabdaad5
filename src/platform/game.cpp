#include "platform/game.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/components.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_builder.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

Game* runningGame = nullptr;

/// Seconds. Keeps rounding from moving a fixed step that falls exactly on a frame into the next one.
constexpr double kStepTolerance = 1e-6;

/// Bytes. Images, sounds and scenes come in blocks larger than this, and each goes back to the system when freed.
/// Left to itself, the allocator would raise this bound as large blocks are freed, and keep them: after a scene load
/// the game would hold the memory of both scenes.
constexpr int kLargeBlock = 128 * 1024;

}  // namespace

Game& game() {
    if (!runningGame) fail("no game is running");
    return *runningGame;
}

World& world() {
    return *game().world_;
}

Scheduler& scheduler() {
    return *game().scheduler_;
}

Scenes& scenes() {
    return *game().scenes_;
}

void adoptService(std::unique_ptr<Service> instance, Service** slot) {
    Game& owner = game();
    *slot = instance.get();
    owner.services_.push_back({std::move(instance), slot});
}

Game::Game(GameOptions options, Registry behaviours)
    : options_(std::move(options)),
      registry_(std::move(behaviours)),
      scheduler_(std::make_unique<Scheduler>()),
      world_(std::make_unique<World>()),
      scenes_(std::make_unique<Scenes>()) {
    if (runningGame) fail("a game is already running");
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
    registerPlatformComponents(registry_);
    timeline() = {};
    runningGame = this;
    input();
}

Game::~Game() {
    world_->doomRoots(true);
    world_->collect();
    while (!services_.empty()) {
        OwnedService newest = std::move(services_.back());
        services_.pop_back();
        newest.instance.reset();
        *newest.slot = nullptr;
    }
    runningGame = nullptr;
}

void Game::boot(std::string_view nextScene) {
    scenes_->load(0);
    loadRequestedScene();
    if (nextScene.empty() || broken_) return;
    scheduler_->startBehaviours();
    scenes_->load(nextScene);
    loadRequestedScene();
}

void Game::loadSceneText(std::string_view xml, std::string_view name, int index) {
    scenes_->current_ = {index, std::string(name), std::string(name)};
    replaceScene([&] { buildScene(parseXml(xml, name), name); });
}

void Game::step(bool drawn) {
    Timeline& time = timeline();
    const double elapsed = static_cast<double>(time.scale) / kFramesPerSecond;
    ++time.frame;
    time.frameDelta = static_cast<float>(elapsed);
    time.game += elapsed;
    time.unstepped += elapsed;

    runHook(&Service::beginFrame);
    scheduler_->startBehaviours();
    runFixedSteps();
    runHook(&Service::beforeUpdate);
    scheduler_->runUpdate();
    scheduler_->runDueCalls();
    scheduler_->resumeRoutines(Wait::Kind::Frame);
    runHook(&Service::animate);
    scheduler_->runLateUpdate();
    runHook(&Service::afterUpdate);
    if (drawn) draw();
    scheduler_->resumeRoutines(Wait::Kind::EndOfFrame);
    world_->collect();
    loadRequestedScene();
    runHook(&Service::settle);
}

void Game::runFixedSteps() {
    Timeline& time = timeline();
    time.inFixedStep = true;
    while (time.scale > 0 && time.unstepped + kStepTolerance >= kFixedStep) {
        time.unstepped -= kFixedStep;
        scheduler_->runFixedUpdate();
        runHook(&Service::fixedStep);
        scheduler_->resumeRoutines(Wait::Kind::FixedStep);
    }
    time.inFixedStep = false;
}

void Game::draw() {
    runHook(&Service::draw);
}

void Game::setFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    for (size_t i = 0; i < services_.size(); ++i) services_[i].instance->focusChanged(focused);
    Scheduler::broadcast(focused ? &Behaviour::onResume : &Behaviour::onPause);
    runHook(&Service::settle);
}

void Game::quit() {
    quitRequested_ = true;
    if (!std::exchange(quitDone_, true)) Scheduler::broadcast(&Behaviour::onQuit);
    runHook(&Service::settle);
}

void Game::runHook(void (Service::*hook)()) {
    // A hook can be the first to use another service, which lengthens the list.
    for (size_t i = 0; i < services_.size(); ++i) {
        try {
            (*services_[i].instance.*hook)();
        } catch (const std::exception& error) {
            logError("scene \"{}\": {}", scenes_->currentName(), error.what());
        }
    }
}

void Game::loadRequestedScene() {
    const Scenes::Entry* next = std::exchange(scenes_->requested_, nullptr);
    if (!next) return;
    replaceScene([&] {
        scenes_->current_ = *next;
        buildScene(loadXml(next->file), next->file);
    });
}

void Game::replaceScene(const std::function<void()>& build) {
    world_->doomRoots(false);
    world_->collect();
    runHook(&Service::sceneUnloaded);
    try {
        build();
    } catch (const std::exception& error) {
        logError("{}", error.what());
        broken_ = quitRequested_ = true;
    }
    runHook(&Service::sceneLoaded);
}

}  // namespace platform

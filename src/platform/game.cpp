#include "platform/game.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/components.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/model.h"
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

/// Bytes of freed memory that the heap keeps at its top rather than hand back to the system. The software renderer
/// allocates and frees some MiB for the vertices of every frame; handed back each time, they were faulted in anew in
/// the next, which took a quarter of the game's own thread in a 3D level.
constexpr int kKeptFreeHeap = 8 * 1024 * 1024;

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
    mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
#endif
    registerPlatformComponents(registry_);
    timeline() = {};
    runningGame = this;
    input();
}

Game::~Game() {
    world_->doomAll();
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
    loadRequestedScenes();
    if (nextScene.empty() || broken_) return;
    scheduler_->startBehaviours();
    scenes_->load(nextScene);
    loadRequestedScenes();
}

void Game::loadSceneText(std::string_view xml, std::string_view name, int index) {
    replaceScene(index, name, [&] { buildScene(parseXml(xml, name), name); });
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
    loadRequestedScenes();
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

void Game::loadRequestedScenes() {
    using Kind = Scenes::Request::Kind;
    std::vector<Scenes::Request> requests = std::exchange(scenes_->requests_, {});
    // A single load replaces whatever the requests before it would have made.
    size_t first = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].kind == Kind::Single) first = i;
    }
    for (size_t i = 0; i < requests.size(); ++i) {
        if (i >= first && !broken_) carryOut(requests[i]);
        if (requests[i].operation) requests[i].operation->done_ = true;
    }
}

void Game::carryOut(const Scenes::Request& request) {
    const Scenes::Entry* entry = request.entry;
    switch (request.kind) {
        case Scenes::Request::Kind::Single:
            replaceScene(entry->index, entry->name, [&] { buildScene(loadXml(entry->file), entry->file); });
            break;
        case Scenes::Request::Kind::Added:
            addScene(*entry);
            break;
        case Scenes::Request::Kind::Unload:
            unloadScene(request);
            break;
    }
}

void Game::replaceScene(int index, std::string_view name, const std::function<void()>& build) {
    world_->doomScenes();
    world_->collect();
    runHook(&Service::sceneUnloaded);
    scenes_->open(index, name, true);
    buildGuarded(build);
    runHook(&Service::sceneLoaded);
    // Only now, so that what the old scene and the new one both show stays loaded.
    Model::releaseUnused();
}

void Game::addScene(const Scenes::Entry& entry) {
    scenes_->buildingId_ = scenes_->open(entry.index, entry.name, false).id;
    buildGuarded([&] { buildScene(loadXml(entry.file), entry.file); });
    scenes_->buildingId_ = 0;
}

void Game::unloadScene(const Scenes::Request& request) {
    const std::vector<LoadedScene>& loaded = scenes_->loaded();
    const auto target = std::ranges::find_if(loaded, [&](const LoadedScene& scene) {
        return request.entry ? scene.index == request.entry->index && scene.name == request.entry->name
                             : scene.id == request.sceneId;
    });
    if (target == loaded.end()) {
        return logWarning("scene \"{}\" is not loaded, so it cannot be unloaded",
                          request.entry ? request.entry->name : std::to_string(request.sceneId));
    }
    if (loaded.size() == 1) return logWarning("scene \"{}\" is the only one loaded, and stays", target->name);
    const int id = target->id;
    world_->doomScene(id);
    world_->collect();
    scenes_->close(id);
}

void Game::buildGuarded(const std::function<void()>& build) {
    try {
        build();
    } catch (const std::exception& error) {
        logError("{}", error.what());
        broken_ = quitRequested_ = true;
    }
}

}  // namespace platform

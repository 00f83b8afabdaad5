#include "kelvane/core/loading_kelv.h"

#include "kelvane/core/game_manager.h"

namespace kelvane {

void Loading_kelv::describe(Type<Loading_kelv>& /*type*/) {}

void Loading_kelv::onEnable() {
    if (GameManager::instance) GameManager::instance->OnLoadingStart();
}

void Loading_kelv::onDisable() {
    if (GameManager::instance) GameManager::instance->OnLoadingEnd();
}

void Loading_kelv::onStart() {
    // Without a manager, or with one that names no scene, nobody asked for one, as when "Loading" is opened by itself.
    if (!GameManager::instance || GameManager::instance->sceneLoading.empty()) return;
    sceneName = GameManager::instance->sceneLoading;
    startRoutine(load());
}

Routine Loading_kelv::load() {
    co_await seconds(kWait);
    const std::shared_ptr<const SceneLoad> loading = scenes().loadAsync(sceneName);
    if (GameManager::instance) GameManager::instance->gameState = GameState::Playing;
    co_await until([&] { return loading->done(); });
}

}  // namespace kelvane

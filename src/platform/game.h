#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"
#include "platform/math/math.h"
#include "platform/scene/scenes.h"
#include "platform/scene/type.h"

namespace platform {

class Scheduler;
class World;

struct GameOptions {
    std::filesystem::path dataFolder;  ///< Where preferences and other saved files live.
    glm::ivec2 screenSize{1280, 720};  ///< Pixels.
    bool fullscreen = false;
    bool headless = true;            ///< No window, no sound device; frames are drawn offscreen, on request.
    std::optional<uint32_t> seed{};  ///< Of the random numbers; empty for a fresh one.

    /// "2026-03-01T10:00:00": the calendar starts there and follows the frames. Empty for the device's own.
    std::string startDate{};
};

/// One run of the game: its objects, its services and the frame loop. There is at most one at a time.
class Game {
public:
    /// `behaviours` are the game's classes; the platform adds its own components.
    Game(GameOptions options, Registry behaviours);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    const GameOptions& options() const { return options_; }
    const Registry& registry() const { return registry_; }

    glm::ivec2 screenSize() const { return options_.screenSize; }
    void setScreenSize(glm::ivec2 size) { options_.screenSize = size; }

    /// Loads the scene with build index 0. With `nextScene`, that one follows as soon as the first has started.
    void boot(std::string_view nextScene = {});

    /// Replaces the loaded scenes at once by one given as XML text.
    void loadSceneText(std::string_view xml, std::string_view name = "inline scene", int index = -1);

    /// Runs one frame, a sixtieth of a second of real time.
    void step(bool drawn = false);

    /// Draws the game as it stands, without advancing it.
    void draw();

    /// Losing and regaining the focus pause and resume the behaviours.
    void setFocused(bool focused);
    bool focused() const { return focused_; }

    /// Asks the game to end after this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Tells the behaviours that the game ends, as closing the window does. A second call does nothing.
    void quit();

    /// A scene could not be built. The error is logged, and the game has asked to end.
    bool broken() const { return broken_; }

private:
    friend void adoptService(std::unique_ptr<Service> instance, Service** slot);
    friend World& world();
    friend Scheduler& scheduler();
    friend Scenes& scenes();

    struct OwnedService {
        std::unique_ptr<Service> instance;
        Service** slot;
    };

    void runHook(void (Service::*hook)());
    void runFixedSteps();
    void loadRequestedScenes();
    void carryOut(const Scenes::Request& request);
    void replaceScene(int index, std::string_view name, const std::function<void()>& build);
    void addScene(const Scenes::Entry& entry);
    void unloadScene(const Scenes::Request& request);
    void buildGuarded(const std::function<void()>& build);

    GameOptions options_;
    Registry registry_;
    std::vector<OwnedService> services_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Scenes> scenes_;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quitDone_ = false;
    bool broken_ = false;
};

/// The running game.
Game& game();

/// Pixels.
inline glm::ivec2 screenSize() {
    return game().screenSize();
}

}  // namespace platform

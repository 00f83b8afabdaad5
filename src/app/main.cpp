/*
 * Fills the game's options from the command line and, unless --help or --version has finished the
 * run, builds the game, opens its window, boots the chosen scene and loops until the end.
 */
#include "app/behaviours.h"
#include "app/command_line.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/data_folder_lock.h"
#include "platform/window/main_loop.h"
#include "platform/window/window.h"

int main(int argc, char** argv) {
    platform::GameOptions options{.headless = false};
    std::string scene;

    app::CommandLine commandLine("corvella [OPTION]...", options);
    commandLine.add("--fullscreen", "", "fill the screen", [&](std::string_view) { options.fullscreen = true; });
    commandLine.add("--scene", "NAME",
                    "open this scene in place of the main menu; LogoScreen opens the rolling hero's title",
                    [&](std::string_view name) { scene = name; });
    commandLine.add("--version", "", "show the version", [&](std::string_view) {
        fmt::print("Corvella {}\n", CORVELLA_VERSION);
        commandLine.finish();
    });

    return commandLine.run(argc, argv, [&](const std::vector<std::string>& operands) {
        // Thrown inside run(), which catches it, shows the usage and returns 2.
        if (!operands.empty()) throw app::CommandLine::UsageError(fmt::format("unexpected \"{}\"", operands.front()));
        // Empty here means that --data-dir was not given, since the parser refuses an empty value.
        if (options.dataFolder.empty()) options.dataFolder = platform::defaultDataFolder();

        // Declared before the game and so destroyed after it: the lock outlasts everything that
        // the game does on its way out.
        const platform::DataFolderLock lock(options.dataFolder);
        platform::Game game(options, app::behaviours());
        platform::openWindow();
        game.boot(scene);
        platform::runMainLoop(game);
        return game.broken() ? 1 : 0;
    });
}

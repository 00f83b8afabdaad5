/*
 * Builds a test game with the app's own registry of behaviours and collects what driver scripts
 * print.
 */
#include "support/whole_game.h"

#include <sstream>

#include "app/behaviours.h"
#include "driver/script.h"

WholeGame::WholeGame(platform::GameOptions options) : TestGame(app::behaviours(), std::move(options)) {}

std::string WholeGame::run(std::string_view script) {
    std::ostringstream output;
    driver::runScript(script, "script", output);
    return output.str();
}

/*
 * Builds the game's options from the command line, plays one script in a fresh game and turns the
 * count of logged errors into the exit status. Options take effect through callbacks, and the game
 * is built only in the last callback, which receives the operands. The data folder is chosen and
 * locked before the game starts and stays in place until the game is gone. Adverts are counted
 * from before the script's first line.
 */
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "app/behaviours.h"
#include "app/command_line.h"
#include "driver/player.h"
#include "driver/queries.h"
#include "driver/script.h"
#include "platform/platform.h"
#include "platform/storage/temporary_folder.h"

namespace {

using UsageError = app::CommandLine::UsageError;

std::string readScript(const std::string& name) {
    std::ifstream file(name);
    // For "-" the failed attempt to open a file of that name does not matter, as standard input is
    // read instead.
    if (name != "-" && !file) platform::fail("cannot read {}", name);
    std::ostringstream text;
    text << (name == "-" ? std::cin.rdbuf() : file.rdbuf());
    return text.str();
}

/// Adds what this run reached to what the file holds, a line each, sorted.
void addReached(const std::string& name) {
    // The set both sorts and drops duplicates, so repeated runs do not lengthen the file; a file
    // that does not exist yet reads as empty.
    std::set<std::string, std::less<>> all = platform::allReached();
    std::ifstream old(name);
    for (std::string line; std::getline(old, line);) all.insert(line);
    old.close();
    std::ofstream file(name, std::ios::trunc);
    for (const std::string& line : all) file << line << '\n';
    // A failed open leaves the stream failed through the loop, so this check catches that too.
    if (!file) platform::fail("cannot write {}", name);
}

}  // namespace

int main(int argc, char** argv) {
    platform::GameOptions options{.seed = 1, .startDate = "2026-03-01T10:00:00"};

    app::CommandLine commandLine("corvella-drive [OPTION]... SCRIPT   (- reads standard input)", options);
    commandLine.add("--seed", "N", "of the random numbers (1)", [&](std::string_view text) {
        options.seed = platform::parseInt(text);
        if (!options.seed) throw UsageError(fmt::format("\"{}\" is not a seed", text));
    });
    commandLine.add("--now", "DATE", "where the calendar starts (2026-03-01T10:00:00)", [&](std::string_view text) {
        // Parsing only refuses a bad date; the options keep the text itself.
        if (!platform::DateTime::parse(text)) throw UsageError(fmt::format("\"{}\" is not a date", text));
        options.startDate = text;
    });
    commandLine.add("--assets", "DIR", "look for assets in DIR first", [](std::string_view folder) {
        platform::setAssetFolders({folder, platform::defaultAssetFolder()});
    });
    commandLine.add("--window", "", "draw in a real window instead of offscreen",
                    [&](std::string_view) { options.headless = false; });
    commandLine.add("--keep-going", "", "play on after a logged error",
                    [](std::string_view) { driver::stopAtErrors = false; });
    std::string reachedFile;
    commandLine.add("--reached", "FILE", "add the heroes' states and actions that the script reaches to FILE",
                    [&](std::string_view file) {
                        reachedFile = file;
                        platform::keepReached();
                    });

    return commandLine.run(argc, argv, [&](const std::vector<std::string>& operands) {
        if (operands.size() != 1) throw UsageError("give one script");
        // A script never touches the player's own saved data unless it is told to.
        const platform::TemporaryFolder scratch;
        // Locals are destroyed in reverse order, so the lock goes before the scratch folder that
        // it may be holding.
        if (options.dataFolder.empty()) options.dataFolder = scratch.path();
        const platform::DataFolderLock lock(options.dataFolder);
        {
            // The inner scope destroys the game before the errors are counted, so those logged
            // while it shuts down affect the exit status.
            platform::Game game(options, app::behaviours());
            driver::countAdverts();
            driver::runScript(readScript(operands.front()), operands.front(), std::cout);
            // When the script throws, neither this call nor the writing of reached names happens.
            game.quit();
        }
        if (!reachedFile.empty()) addReached(reachedFile);
        return platform::loggedErrorCount() == 0 ? 0 : 1;
    });
}

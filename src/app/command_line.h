#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game.h"

namespace app {

/// The options of one of the game's programs, and the run of that program.
class CommandLine {
public:
    /// Something is wrong with the arguments: the usage is shown.
    struct UsageError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Starts with --help, --data-dir and --size, which fill `options`.
    CommandLine(std::string usage, platform::GameOptions& options);

    /// `value` names the option's value in the help, and is empty for an option that takes none.
    void add(std::string_view name, std::string_view value, std::string_view help,
             std::function<void(std::string_view)> apply);

    /// Makes the program end successfully once the options are read.
    void finish() { finished_ = true; }

    /// Reads the arguments and gives `program` those that are not options. Returns the exit status: the program's own,
    /// 1 after an error, or 2 after wrong usage.
    int run(int argc, char** argv, const std::function<int(const std::vector<std::string>&)>& program);

private:
    struct Option {
        std::string_view name;
        std::string_view value;
        std::string_view help;
        std::function<void(std::string_view)> apply;
    };

    std::vector<std::string> parse(int argc, char** argv) const;
    std::string help() const;

    std::string usage_;
    std::vector<Option> options_;
    bool finished_ = false;
};

}  // namespace app

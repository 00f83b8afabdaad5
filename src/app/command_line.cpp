/*
 * Reads a program's arguments against a table of options and then runs the program. The
 * constructor and add() fill the table, parse() applies each option as soon as it meets it and
 * gathers the rest as operands, and run() turns the outcome or an exception into the exit status.
 * An option therefore has to be added before run() is called.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/strings.h"

namespace app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

glm::ivec2 parseSize(std::string_view text) {
    const std::vector<std::string> sides = platform::split(text, 'x');
    const glm::ivec2 size(platform::parseInt(sides.front()).value_or(0), platform::parseInt(sides.back()).value_or(0));
    // The count matters because a lone number is both front and back: "720" would read as 720x720
    // and pass the range test. A part that is no number becomes 0 and falls below 64. A side out
    // of range differs from its clamped copy, so 9000x720 is refused, not trimmed to 8192.
    if (sides.size() != 2 || size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw CommandLine::UsageError(fmt::format("\"{}\" is not a size such as 1280x720", text));
    }
    return size;
}

}  // namespace

// The --help action holds `this` and the others refer to `options`, so both objects must stay in
// place until run() returns.
CommandLine::CommandLine(std::string usage, platform::GameOptions& options) : usage_(std::move(usage)) {
    add("--help", "", "show this help", [this](std::string_view) {
        fmt::print("{}", help());
        finish();
    });
    add("--data-dir", "DIR", "keep saved data in DIR", [&](std::string_view folder) { options.dataFolder = folder; });
    add("--size", "WxH", "the screen's size in pixels (1280x720)",
        [&](std::string_view size) { options.screenSize = parseSize(size); });
}

void CommandLine::add(std::string_view name, std::string_view value, std::string_view help,
                      std::function<void(std::string_view)> apply) {
    // The three texts are kept as views and must outlive this object, as string literals do.
    options_.push_back({name, value, help, std::move(apply)});
}

int CommandLine::run(int argc, char** argv, const std::function<int(const std::vector<std::string>&)>& program) {
    try {
        const std::vector<std::string> operands = parse(argc, argv);
        // finish() does not stop the reading: arguments after --help are still applied, and a
        // wrong one among them still gives status 2.
        return finished_ ? 0 : program(operands);
    } catch (const UsageError& error) {
        fmt::print(stderr, "{}\n\n{}", error.what(), help());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}

std::vector<std::string> CommandLine::parse(int argc, char** argv) const {
    std::vector<std::string> operands;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-" || !argument.starts_with('-')) {
            operands.emplace_back(argument);
            continue;
        }
        const auto option = std::ranges::find(options_, argument, &Option::name);
        if (option == options_.end()) throw UsageError(fmt::format("unknown option {}", argument));
        const bool takesValue = !option->value.empty();
        // The next argument is taken as the value even if it starts with a dash; an empty one
        // counts as absent.
        if (takesValue && (++i == argc || *argv[i] == '\0'))
            throw UsageError(fmt::format("{} needs a value", argument));
        option->apply(takesValue ? argv[i] : "");
    }
    return operands;
}

std::string CommandLine::help() const {
    std::string text = fmt::format("usage: {}\n\n", usage_);
    for (const Option& option : options_) {
        text += fmt::format("  {:<18}{}\n", fmt::format("{} {}", option.name, option.value), option.help);
    }
    return text;
}

}  // namespace app

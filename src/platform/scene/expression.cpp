/*
 * Works out arithmetic text in a single pass, without building a tree. Each level takes its part
 * off the front of the shared `rest_` and returns a number: `comparison` calls `sum`, which calls
 * `product`, which calls `operand`, so the deeper levels bind tighter, and brackets lead back to
 * `comparison`. Malformed text ends in `reject`, which throws, so no level has to pass an error
 * up.
 */
#include "platform/scene/expression.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "platform/core/error.h"
#include "platform/core/strings.h"

namespace platform {
namespace {

// Limits the recursion that nested brackets, function calls and repeated minus signs cause.
constexpr int kMaxDepth = 100;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// Recursive descent, with one function for each level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const std::function<double(std::string_view)>& lookUp)
        : text_(text), rest_(text), lookUp_(lookUp) {}

    double whole() {
        const double value = comparison();
        // Text left over, as in "2 3", is an error, and so is a result such as that of "1 / 0".
        if (!trim(rest_).empty() || !std::isfinite(value)) reject();
        return value;
    }

private:
    // Gives 1 or 0 when there is a ">". It takes just one: "3 > 2 > 1" leaves "> 1" over, while
    // "(3 > 2) > 0" works.
    double comparison() {
        const double left = sum();
        return accept('>') ? static_cast<double>(left > sum()) : left;
    }

    double sum() {
        // Folds from left to right, so "10 - 4 - 3" is 3.
        for (double value = product();;) {
            if (accept('+')) {
                value += product();
            } else if (accept('-')) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = operand();;) {
            if (accept('*')) {
                value *= operand();
            } else if (accept('/')) {
                value /= operand();
            } else if (accept('%')) {
                // The result has the sign of the left side: "-7 % 3" is -1.
                value = std::fmod(value, operand());
            } else {
                return value;
            }
        }
    }

    double operand() {
        if (++depth_ > kMaxDepth) reject();
        const double value = accept('-') ? -operand() : accept('(') ? bracketed() : word();
        --depth_;
        return value;
    }

    double bracketed() {
        const double value = comparison();
        if (!accept(')')) reject();
        return value;
    }

    // Relies on `operand` having tried `accept` first, which trims the space in front even when
    // the symbol does not match.
    double word() {
        size_t length = 0;
        while (length < rest_.size() && isWordCharacter(rest_[length])) ++length;
        const std::string_view name = rest_.substr(0, length);
        rest_.remove_prefix(length);
        if (name.empty()) reject();
        if (const std::optional<float> number = parseFloat(name)) return *number;
        // Without a bracket even "floor" is a name to look up.
        if (!accept('(')) return lookUp_(name);

        const double argument = bracketed();
        // Angles are in degrees: "sin(90)" is 1.
        if (name == "sin") return std::sin(argument * kRadiansPerDegree);
        if (name == "cos") return std::cos(argument * kRadiansPerDegree);
        if (name == "floor") return std::floor(argument);
        if (name == "abs") return std::abs(argument);
        reject();
    }

    static bool isWordCharacter(char character) {
        return std::isalnum(static_cast<unsigned char>(character)) || character == '_' || character == '.';
    }

    bool accept(char symbol) {
        rest_ = trim(rest_);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // The doubled braces print as single ones around the whole text.
    [[noreturn]] void reject() const { fail("cannot work out {{{}}}", text_); }

    std::string_view text_;
    std::string_view rest_;
    // Held by reference, which is enough because the evaluator lives only within
    // `evaluateExpression`.
    const std::function<double(std::string_view)>& lookUp_;
    int depth_ = 0;
};

}  // namespace

double evaluateExpression(std::string_view text, const std::function<double(std::string_view)>& lookUp) {
    return Evaluator(text, lookUp).whole();
}

}  // namespace platform

/*
 * Turns the text of scene fields into typed values, through parseValue overloads picked by the
 * type of the target. The overloads for vectors, colours, rectangles and curves rest on
 * parseNumbers, which checks how many numbers there are, so they index its result without checks
 * of their own. Bad text ends in fail, and the int and float overloads assign their target only
 * once the text has proved good. References go another way: resolveReference walks the object tree
 * from the owner or searches the whole world.
 */
#include "platform/scene/fields.h"

#include <algorithm>
#include <charconv>

#include "platform/core/error.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Brings short forms to eight digits before parsing: "#f80" becomes "ff8800", then "ff8800ff" with
// full alpha. Digits are doubled when the text has at most five characters, "#" included, so
// "#f80c" works too.
Color parseHexColor(std::string_view text) {
    std::string digits;
    for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    uint32_t bits = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16).ptr;
    // from_chars stops at the first character that is not a hex digit, so the end check rejects
    // "#12345g", whose length is right.
    if (digits.size() != 8 || end != digits.data() + 8) fail("\"{}\" is not a colour", text);
    const auto byte = [&](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
    return Color::fromBytes(byte(24), byte(16), byte(8), byte(0));
}

Vec3 parseVector(std::string_view text, float missingZ) {
    const std::vector<float> numbers = parseNumbers(text, 1, 3);
    if (numbers.size() == 1) return Vec3(numbers[0]);
    return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : missingZ};
}

}  // namespace

std::vector<float> parseNumbers(std::string_view text, size_t least, size_t most) {
    std::vector<float> numbers;
    for (const std::string_view word : splitWords(text)) numbers.push_back(parseAs<float>(word));
    // The words are converted first, so a word that is no number is reported before the count is
    // judged.
    if (numbers.size() < least || numbers.size() > most) {
        fail("\"{}\" should be {} numbers", text,
             least == most ? fmt::to_string(least) : fmt::format("{} to {}", least, most));
    }
    return numbers;
}

int parseChoice(std::string_view text, const std::vector<std::string_view>& names) {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) fail("\"{}\" is none of {}", text, join(names, ", "));
    return static_cast<int>(found - names.begin());
}

// With z at 0, as in a plain Vec3 field, "2 3" would flatten the object; here it gives (2, 3, 1).
Vec3 parseScale(std::string_view text) {
    return parseVector(text, 1);
}

Vec3 parseEuler(std::string_view text) {
    const std::vector<float> angles = parseNumbers(text, 1, 3);
    // One angle turns about z, so "90" gives (0, 0, 90); two would leave open which axes they
    // mean.
    if (angles.size() == 2) fail("\"{}\" should be one angle or three", text);
    return angles.size() == 1 ? Vec3(0, 0, angles[0]) : Vec3(angles[0], angles[1], angles[2]);
}

void parseValue(std::string_view text, bool& value) {
    // The true values stand at odd positions, "true" at 1 and "1" at 3, so the order of this list
    // matters.
    value = parseChoice(text, {"false", "true", "0", "1"}) % 2 == 1;
}

void parseValue(std::string_view text, int& value) {
    const std::optional<int> number = parseInt(text);
    if (!number) fail("\"{}\" is not a whole number", text);
    value = *number;
}

void parseValue(std::string_view text, float& value) {
    const std::optional<float> number = parseFloat(text);
    if (!number) fail("\"{}\" is not a number", text);
    value = *number;
}

void parseValue(std::string_view text, std::string& value) {
    value = replaceAll(text, "\\n", "\n");
}

void parseValue(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = parseNumbers(text, 1, 2);
    // With one number, front and back are the same element: "3" gives (3, 3).
    value = {numbers.front(), numbers.back()};
}

void parseValue(std::string_view text, Vec3& value) {
    value = parseVector(text, 0);
}

void parseValue(std::string_view text, Color& value) {
    if (text.starts_with('#')) {
        value = parseHexColor(text);
    } else {
        const std::vector<float> numbers = parseNumbers(text, 3, 4);
        value = {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
    }
}

void parseValue(std::string_view text, Rect& value) {
    const std::vector<float> numbers = parseNumbers(text, 4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void parseValue(std::string_view text, Layer& value) {
    // A name not used before takes the next free number here, and fails when all 32 are taken.
    value = Layer(text);
}

void parseValue(std::string_view text, LayerMask& value) {
    value = {};
    // Names apply from left to right: "all, -Interface" leaves one layer out, while "-Interface,
    // all" ends with every layer.
    for (const std::string_view name : splitList(text)) {
        if (name == "all") {
            value = LayerMask::all();
        } else {
            value = name.starts_with('-') ? value.without(Layer(name.substr(1))) : value.with(Layer(name));
        }
    }
}

void parseValue(std::string_view text, KeyedCurve& value) {
    std::vector<KeyedCurve::Key> keys;
    for (const std::string_view keyText : splitList(text)) {
        const std::vector<float> numbers = parseNumbers(keyText, 2, 4);
        if (numbers.size() == 3) fail("\"{}\" gives one slope of two", keyText);
        // The reference holds only until the next emplace_back, so the slopes are filled in at
        // once.
        KeyedCurve::Key& key = keys.emplace_back(numbers[0], numbers[1]);
        if (numbers.size() == 4) {
            key.inSlope = numbers[2];
            key.outSlope = numbers[3];
        }
    }
    value = KeyedCurve(std::move(keys));
}

Object& resolveReference(const Object& owner, std::string_view path) {
    if (!path.starts_with('/')) return owner.child(path);
    const std::vector<Object*> found = world().findPath(path.substr(1), false, 1);
    if (found.empty()) fail("the scene has no object \"{}\"", path.substr(1));
    return *found.front();
}

}  // namespace platform

#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

/// Splits at every separator and keeps empty fields: "a##" gives "a", "", "", and "" gives one empty field.
std::vector<std::string> split(std::string_view text, char separator);

/// Splits at every separator, trims each item, and gives nothing for a blank text.
std::vector<std::string_view> splitList(std::string_view text, char separator = ',');

/// The runs of characters between white space.
std::vector<std::string_view> splitWords(std::string_view text);

template <class Range>
std::string join(const Range& items, std::string_view separator) {
    return fmt::format("{}", fmt::join(items, separator));
}

std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The whole text, white space aside, as a decimal number; nothing when it is not one or does not fit.
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

/// With "." and at most 7 significant digits: "75", "94.5".
std::string formatNumber(float value);

/// A malformed byte decodes as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash map that can be searched with a `string_view`.
template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace platform

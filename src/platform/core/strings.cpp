/*
 * Splits, trims, replaces, parses and converts text, keeping no state between calls. `split` and
 * `splitList` share one field walker, and the list and number functions rely on `trim`. Results
 * made of `string_view` point into the caller's text, which must outlive them.
 */
#include "platform/core/strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char32_t kReplacementCharacter = 0xFFFD;

template <class Visit>
void forEachField(std::string_view text, char separator, Visit visit) {
    // Text with n separators gives n + 1 visits, the last one after the loop: "a,,b" visits "a",
    // "" and then "b".
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        visit(text.substr(0, end));
    }
    visit(text);
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    forEachField(text, separator, [&](std::string_view field) { fields.emplace_back(field); });
    return fields;
}

std::vector<std::string_view> splitList(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    // Without this, a blank text would give one empty item. Blank items between separators do
    // stay: "a, ,b" gives "a", "" and "b".
    if (trim(text).empty()) return items;
    forEachField(text, separator, [&](std::string_view item) { items.push_back(trim(item)); });
    return items;
}

std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(kWhiteSpace); start != std::string_view::npos;) {
        const size_t end = text.find_first_of(kWhiteSpace, start);
        // At the last word `end` is `npos`; `substr` cuts the length to what is left, and the next
        // search from `npos` finds nothing, which ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kWhiteSpace, end);
    }
    return words;
}

std::string_view trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Only the rest of the text is searched, never what was put in, so replacing "a" with "aa"
    // comes to an end. An empty `from` leaves the text as it is.
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> parseInt(std::string_view text) {
    text = trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character it cannot use, so "12x" parses as 12 and only the
    // check of `end` rejects it.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> parseFloat(std::string_view text) {
    // The game never leaves the "C" locale, so the decimal point is always ".".
    const std::string digits(trim(text));
    // Keeps out forms that `strtof` would also take, such as "inf", "nan" and "0x10".
    if (digits.empty() || digits.find_first_not_of("0123456789+-.eE") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(digits.c_str(), &end);
    // Catches leftovers, as in "1.5-", and numbers too large for a float, such as "1e99", which
    // come back infinite.
    if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string formatNumber(float value) {
    // Negative zero equals 0 as well, so it never prints as "-0".
    return value == 0 ? "0" : fmt::format("{:.7g}", value);
}

std::u32string decodeUtf8(std::string_view text) {
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::u32string codePoints;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading one bits give the sequence's length: 0 for ASCII, 2 to 4 for a lead byte. A
        // lone continuation byte has 1 and is malformed here.
        const size_t length = std::countl_one(lead);
        if (length >= 2 && length <= 4 && length <= text.size() &&
            std::ranges::all_of(text.substr(1, length - 1), isContinuation)) {
            // For the bytes C3 A9 the mask is 0x1F, which leaves 3; shifted by 6 and joined with
            // 0x29, that makes U+00E9.
            char32_t codePoint = lead & (0x7F >> length);
            for (const char byte : text.substr(1, length - 1)) codePoint = codePoint << 6 | (byte & 0x3F);
            codePoints.push_back(codePoint);
            text.remove_prefix(length);
        } else {
            codePoints.push_back(length == 0 ? lead : kReplacementCharacter);
            // Drops a single byte, so that a good character right after a broken one is still
            // decoded.
            text.remove_prefix(1);
        }
    }
    return codePoints;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t codePoint : codePoints) {
        // U+20AC needs 2 following bytes: the lead is 0xE0 | 2, and the rest are 0x82 and 0xAC.
        const int following = (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
        text.push_back(static_cast<char>(kLeadMarks[following] | codePoint >> (6 * following)));
        for (int i = following - 1; i >= 0; --i) {
            text.push_back(static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F)));
        }
    }
    return text;
}

}  // namespace platform

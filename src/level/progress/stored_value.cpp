/*
 * Reads preferences whose stored type is unknown. The readers test the variant behind the key and
 * call `setAside` before they overwrite or remove it, because `setAside` dereferences the entry
 * and so needs the key to be present still.
 */
#include "level/progress/stored_value.h"

namespace level {

void setAside(std::string_view key) {
    const std::string text = std::visit([](const auto& value) { return fmt::to_string(value); }, *prefs().find(key));
    std::string copy = fmt::format("{}Unreadable", key);
    // Stops at a free key or at one with the same text, so a repeated bad value makes no further
    // copy.
    for (int number = 2; prefs().has(copy) && prefs().getText(copy) != text; ++number) {
        copy = fmt::format("{}Unreadable{}", key, number);
    }
    prefs().setText(copy, text);
    logWarning("The stored \"{}\" is malformed; it is kept as \"{}\"", key, copy);
}

int storedInt(std::string_view key, int least, int most, int fallback) {
    if (!prefs().has(key)) return fallback;
    const int* value = std::get_if<int>(prefs().find(key));
    if (value && *value >= least && *value <= most) return *value;
    setAside(key);
    prefs().setInt(key, fallback);
    return fallback;
}

std::optional<std::string> storedText(std::string_view key) {
    if (!prefs().has(key)) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(prefs().find(key))) return *text;
    setAside(key);
    prefs().remove(key);
    return std::nullopt;
}

}  // namespace level

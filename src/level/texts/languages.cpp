/*
 * Loads a resource in the chosen language and falls back to English if that file cannot be used.
 * If English fails too, the caller gets nothing.
 */
#include "level/texts/languages.h"

#include "level/texts/language_manager.h"

namespace level {
namespace {

std::optional<XmlElement> tryLoad(std::string_view resource, std::string_view code, size_t leastChildren) {
    const std::string path = fmt::format("texts/{}{}.xml", resource, code);
    try {
        XmlElement root = loadXml(path);
        // Thrown inside the `try`, so a file that is too short is logged and given up like one
        // that does not load.
        if (root.children.size() < leastChildren) fail("{}: fewer than {} elements", path, leastChildren);
        return root;
    } catch (const Error& error) {
        logWarning("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace

int languageNumber(std::string_view code) {
    const auto found = std::ranges::find(kLanguageCodes, code);
    // Numbers start at 1, which leaves 0 to mean an unknown code.
    return found == kLanguageCodes.end() ? 0 : static_cast<int>(found - kLanguageCodes.begin()) + 1;
}

std::optional<XmlElement> loadTranslated(std::string_view resource, size_t leastChildren) {
    const std::string& code = LanguageManager::chosenLanguage;
    // English skips this step, so a failing English file is not tried twice.
    if (code != kEnglish && languageNumber(code) != 0) {
        if (auto root = tryLoad(resource, code, leastChildren)) return root;
    }
    return tryLoad(resource, kEnglish, leastChildren);
}

}  // namespace level

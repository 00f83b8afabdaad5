#pragma once

#include <array>

#include "level/common.h"

namespace level {

inline constexpr std::string_view kEnglish = "_en";

/// The suffixes of the translated resources, in the order of the main menu and of a mission record's descriptions.
inline constexpr std::array<std::string_view, 15> kLanguageCodes = {
    "_en", "_us", "_es", "_ru", "_pt", "_br", "_fr", "_th", "_ch", "_tch", "_de", "_it", "_srb", "_tr", "_ko"};

/// From 1, as in the flag images "Zastave/1" to "Zastave/15"; 0 for an unknown code.
int languageNumber(std::string_view code);

/// The chosen language's version of `resource`, which for "xmls/Shop/Shop" is assets/texts/xmls/Shop/Shop_de.xml.
/// English stands in for one that is missing, malformed or short of `leastChildren`; nothing when that fails too.
std::optional<XmlElement> loadTranslated(std::string_view resource, size_t leastChildren);

}  // namespace level

/*
 * Reads the outside services' settings from settings.xml once and shares them as one changeable
 * object.
 */
#include "platform/storage/settings.h"

#include "platform/core/xml.h"

namespace platform {
namespace {

Settings readSettings() {
    const XmlElement root = loadXml("settings.xml");
    const auto value = [&](std::string_view name) { return std::string(root.findAttribute(name).value_or("")); };
    return {.dateHost = value("dateHost"),
            .mailHost = value("mailHost"),
            .connectivityUrl = value("connectivityUrl"),
            .androidGameId = value("androidGameId"),
            .iosGameId = value("iosGameId")};
}

}  // namespace

Settings& settings() {
    // Initialised once even if several threads arrive together; if reading throws, the next call
    // tries again.
    static Settings current = readSettings();
    return current;
}

}  // namespace platform

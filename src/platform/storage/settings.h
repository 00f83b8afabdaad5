#pragma once

#include <string>

namespace platform {

/// The outside services that a release may use. Each is empty unless assets/settings.xml gives it, and an empty one
/// makes its service fail at once, so a default build contacts nobody.
struct Settings {
    std::string dateHost;         ///< Tells the date. Like the next two, an address such as "https://example.org".
    std::string mailHost;         ///< Takes sign-ups to the mailing list.
    std::string connectivityUrl;  ///< Any page whose answer shows that the device is online.
    std::string androidGameId;    ///< The game's identifier with the advert service.
    std::string iosGameId;
};

/// Read on first use. Tests may change it.
Settings& settings();

}  // namespace platform

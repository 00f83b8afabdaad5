/*
 * Picks the advert ids for the device, starts the advert service, and then runs a cycle of loading
 * and showing. A successful start loads the first advert, and a show that ends without an error
 * loads the next one. A start, load or show that fails is logged and not tried again here.
 */
#include "level/manager/adverts.h"

namespace level {

void Ads_control::describe(Type<Ads_control>& type) {
    type.field("_androidAdUnitId", &Ads_control::_androidAdUnitId);
    type.field("_iOsAdUnitId", &Ads_control::_iOsAdUnitId);
    type.field("_androidGameId", &Ads_control::_androidGameId);
    type.field("_iOSGameId", &Ads_control::_iOSGameId);
    type.field("_testMode", &Ads_control::_testMode);
}

void Ads_control::onCreate() {
    const bool iPhone = device().isIPhone;
    _adUnitId = iPhone ? _iOsAdUnitId : _androidAdUnitId;
    _gameId = iPhone ? _iOSGameId : _androidGameId;
    // Only the game id falls back to the settings; a unit id is used as it stands.
    if (_gameId.empty()) _gameId = iPhone ? settings().iosGameId : settings().androidGameId;

    adverts().initialise(_gameId, _testMode, [self = Ref(*this)](const std::optional<AdvertError>& error) {
        if (error) return logDebug("The advert service failed to initialise: {} - {}", error->code, error->message);
        logDebug("The advert service finished initialising");
        if (self) self->LoadAd();
    });
}

void Ads_control::LoadAd() {
    logDebug("Loading Ad: {}", _adUnitId);
    adverts().load(_adUnitId, [unit = _adUnitId](const std::optional<AdvertError>& error) {
        if (error) logDebug("Error loading Ad Unit: {} - {} - {}", unit, error->code, error->message);
    });
}

void Ads_control::ShowAd() {
    logDebug("Showing Ad: {}", _adUnitId);
    // The unit's name is captured by value, so the log names the advert that was asked for without
    // needing this object.
    adverts().show(_adUnitId, [self = Ref(*this), unit = _adUnitId](const std::optional<AdvertError>& error) {
        if (error) return logDebug("Error showing Ad Unit {}: {} - {}", unit, error->code, error->message);
        if (self) self->LoadAd();
    });
}

}  // namespace level

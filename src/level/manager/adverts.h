#pragma once

#include "level/common.h"

namespace level {

/// Keeps one interstitial advert loaded, and shows it when asked. Nothing waits for it, and failures are only logged.
class Ads_control : public Behaviour {
public:
    static void describe(Type<Ads_control>& type);

    void LoadAd();
    void ShowAd();

private:
    void onCreate() override;

    std::string _androidAdUnitId = "Android_Interstitial";
    std::string _iOsAdUnitId = "iOS_Interstitial";
    std::string _androidGameId;  ///< When empty, like the next, the game's settings give it.
    std::string _iOSGameId;
    bool _testMode = true;
    std::string _gameId;
    std::string _adUnitId;
};

}  // namespace level

#pragma once

#include "level/common.h"

namespace level {

/// The main menu's chest, "Kovceg", which fills with coins every three hours.
class TimeReward : public Behaviour {
public:
    static constexpr float kPeriod = 10800;  ///< Seconds.

    static void describe(Type<TimeReward>& type);

    static inline float VremeBrojaca = kPeriod;    ///< The counter's time: seconds left.
    static inline bool PokupiTimeNagradu = false;  ///< "Collect the time reward": the chest is ready.

    /// Stores and saves `VremeBrojaca`.
    static void storeCountdown();

    /// "Collect the reward". Nothing unless the chest is ready.
    void PokupiNagradu();

private:
    void onCreate() override;
    void onUpdate() override;
    void onPause() override { storeCountdown(); }
    void onResume() override { catchUp(); }
    void onQuit() override { storeCountdown(); }

    /// Takes the time away off the stored countdown.
    void catchUp();
    void setReady(bool ready);
    void DelayZaOdbrojavanje();  ///< "Delay for the count": counts the coins up.
    void SkloniCoinsReward();    ///< "Take the coin display away".

    Ref<Object> Kovceg;  ///< The chest.
};

}  // namespace level

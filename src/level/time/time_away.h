#pragma once

#include "level/common.h"

namespace level {

/// When the game was last left ("VremeQuit", the quit time); nothing when that is absent or unreadable.
std::optional<DateTime> storedQuitTime();

/// Stores the present moment as that time, and saves.
void storeQuitTime();

/// "hh:mm:ss".
std::string clockText(int seconds);

/// "Reckoning of time": works out, at the start and on resume, how long the player has been away.
class RacunanjeVremena : public Behaviour {
public:
    static void describe(Type<RacunanjeVremena>& type);

    static inline int UkupnoSekundi = 0;  ///< Total seconds away; 0 when the clock has been set back.
    static inline std::string Vreme;      ///< That time as "[days.]hh:mm:ss".

private:
    void onCreate() override;
    void onPause() override;
    void onResume() override;
    void onQuit() override { onPause(); }
    static void measure();
};

}  // namespace level

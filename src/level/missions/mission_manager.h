#pragma once

#include "level/missions/mission_template.h"
#include "level/texts/text_effects.h"

namespace level {

/// Holds the mission table, shows a level's missions, counts them, and wins the level when none is left open.
class MissionManager : public Behaviour {
public:
    static void describe(Type<MissionManager>& type);
    static Ref<MissionManager> Instance() { return cachedOrFound(instance); }

    static inline std::vector<MissionTemplate> missions;  ///< By level, from 0; the last is for bonus levels.
    static inline int totalMissions = 0;

    /// The record of the level that the progress store says is played.
    static const MissionTemplate& playedRecord();

    /// "Choose the mission": makes record `level` current and lays it out in the map's popup (`mapa`) or in the
    /// level's head-up display.
    static void OdrediMisiju(int level, bool mapa);

    /// `OdrediMisiju` for the level being played. Before the tutorial has begun there are no missions.
    static void setLevelMissions();

    static void OdrediJezik() {}  ///< "Choose the language"; descriptions follow it by themselves.

    // The current record.

    static inline int currentLevel = 0;
    static inline int NumberOfQuests = 0;  ///< Missions still open.
    static inline int points3Stars = 0;
    static inline bool missionsComplete = false;
    static inline bool postavioFinish = false;  ///< "The finish is placed": the win has been asked for.
    static inline float previousDistance = 0;   ///< The last distance that scored.

    static inline bool activeRobot_walkMission = false, activeRobot_flyMission = false, activeRobot_rollMission = false,
                       activeGorillaMission = false, activeFly_GorillaMission = false,
                       activeKoplje_GorillaMission = false, activeDiamondsMission = false, activeCoinsMission = false,
                       activeDistanceMission = false, activeBarrelsMission = false, activeRedDiamondsMission = false,
                       activeBlueDiamondsMission = false, activeGreenDiamondsMission = false;

    // The counts in the head-up display, and their outlines.
    static inline Ref<TextLabel> baboonsText, fly_baboonsText, boomerang_baboonsText, gorillaText, fly_gorillaText,
        koplje_gorillaText, diamondsText, coinsText, distanceText, barrelsText, redDiamondsText, blueDiamondsText,
        greenDiamondsText;
    static inline Ref<TextMeshEffects> baboonsTextEffects, fly_baboonsTextEffects, boomerang_baboonsTextEffects,
        gorillaTextEffects, fly_gorillaTextEffects, koplje_gorillaTextEffects, diamondsTextEffects, coinsTextEffects,
        distanceTextEffects, barrelsTextEffects, redDiamondsTextEffects, blueDiamondsTextEffects,
        greenDiamondsTextEffects;

    /// "Active mission icon": what each row of the map's popup showed last.
    static inline Ref<Renderer> aktivnaIkonicaMisija1, aktivnaIkonicaMisija2, aktivnaIkonicaMisija3;

    /// The active flag of that kind.
    static bool isActive(MissionKind kind);

    /// Whether the level has that mission, and it is not yet done.
    static bool isOpen(MissionKind kind);

    // Events take the running total, and do nothing in a level without that mission. `Manage::count` and
    // `Manage::addCoins` raise a total and report it in one.

    static void report(MissionKind kind, int total);
    static void Robot_walkEvent(int total) { report(MissionKind::RobotWalk, total); }
    static void Robot_flyEvent(int total) { report(MissionKind::RobotFly, total); }
    static void Robot_rollEvent(int total) { report(MissionKind::RobotRoll, total); }
    static void GorillaEvent(int total) { report(MissionKind::Gorilla, total); }
    static void Fly_GorillaEvent(int total) { report(MissionKind::FlyGorilla, total); }
    static void Koplje_GorillaEvent(int total) { report(MissionKind::SpearGorilla, total); }
    static void DiamondEvent(int total) { report(MissionKind::Diamonds, total); }
    static void CoinEvent(int total) { report(MissionKind::Coins, total); }
    static void BarrelEvent(int total) { report(MissionKind::Barrels, total); }
    static void RedDiamondEvent(int total) { report(MissionKind::RedDiamonds, total); }
    static void BlueDiamondEvent(int total) { report(MissionKind::BlueDiamonds, total); }
    static void GreenDiamondEvent(int total) { report(MissionKind::GreenDiamonds, total); }

    /// Also gives points for each new multiple of ten.
    static void DistanceEvent(float currentDistance);

    /// Wins the level, once.
    static void MissionComplete();
    static void NotifyFinish();

private:
    /// How the level assembly comes to place what a mission asks for.
    enum class Supply { ByChance, ByQuota, ByQuotaUntilDone };

    /// What belongs to one kind of mission; the table is in mission_layout.cpp.
    struct Kind {
        MissionKind kind;
        bool& active;
        Ref<TextLabel>& label;
        Ref<TextMeshEffects>& effects;
        std::string_view mapIcon;
        std::string_view hudIcon;
        Supply supply = Supply::ByChance;
        bool splitField = false;  ///< The count stands above the target instead of before it.
    };
    static const std::array<Kind, kMissionKindCount> kKinds;
    static constexpr int kSlots = 3;

    void onCreate() override;
    static void readTable(const std::string& text, std::string_view source);
    static void layOutMapPopup(std::span<const Kind* const> shown);
    static void layOutDisplay(std::span<const Kind* const> shown);
    static const Kind& about(MissionKind kind) { return kKinds[static_cast<int>(kind)]; }
    static bool counts(MissionKind kind);
    static void showProgress(MissionKind kind, std::string text, bool reached);

    static inline Ref<MissionManager> instance;

    std::string xmlName = "Missions.xml";
};

}  // namespace level

// Choosing a level's missions, and showing them on the map or in the level.

#include "level/missions/mission_manager.h"
#include "level/progress/progress_store.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"

namespace level {
namespace {

constexpr float kQuotaPieces = 7;  ///< What a mission asks for is placed within so many pieces of terrain.

/// Where the three slots lie for one, two and three missions. An unused one waits above the view.
constexpr Vec2 kSlotPositions[3][3] = {
    {{7, 0}, {0, 7}, {0, 7}},
    {{4.5f, 0}, {10.5f, 0}, {0, 7}},
    {{1, 0}, {7, 0}, {13, 0}},
};

void showInSlot(Object& part, Object& slot, float z) {
    part.setParent(slot);
    part.setLocalPosition({0, 0, z});
    part.setActive(true);
}

}  // namespace

// clang-format off
const std::array<MissionManager::Kind, kMissionKindCount> MissionManager::kKinds = {{
    // kind, flag, icon on the map, icon in the level, split field, quota, placement state
    {MissionKind::RobotWalk, &activeRobot_walkMission, "Babun", "Babun"},
    {MissionKind::RobotFly, &activeRobot_flyMission, "Babun Leteci", "Babun Leteci", false, true},
    {MissionKind::RobotRoll, &activeRobot_rollMission, "Babun Bumerang", "Babun Bumerang", false, true},
    {MissionKind::Gorilla, &activeGorillaMission, "Gorila", "Gorila"},
    {MissionKind::FlyGorilla, &activeFly_GorillaMission, "Gorila Leteca", "Gorila Leteca", false, true, true},
    {MissionKind::SpearGorilla, &activeKoplje_GorillaMission, "Gorila Sa Kopljem", "Gorila Sa Kopljem", false, true, true},
    {MissionKind::Diamonds, &activeDiamondsMission, "3 Dijamanta", "Svi Dijamanti"},
    {MissionKind::Coins, &activeCoinsMission, "Coin", "Coin", true},
    {MissionKind::Distance, &activeDistanceMission, "Distance", "Distance", true},
    {MissionKind::Barrels, &activeBarrelsMission, "Bure", "Bure"},
    {MissionKind::RedDiamonds, &activeRedDiamondsMission, "Crveni Dijamant", "Crveni Dijamant", false, true, true},
    {MissionKind::BlueDiamonds, &activeBlueDiamondsMission, "Plavi Dijamant", "Plavi Dijamant", false, true, true},
    {MissionKind::GreenDiamonds, &activeGreenDiamondsMission, "Zeleni Dijamant", "Zeleni Dijamant", false, true, true},
}};
// clang-format on

void MissionManager::OdrediMisiju(int level, bool mapa) {
    if (level < 0 || level >= totalMissions) fail("the mission table has no record {}", level + 1);
    const MissionTemplate& record = missions[level];
    currentLevel = level;
    postavioFinish = missionsComplete = false;
    previousDistance = 0;
    points3Stars = record.points;
    StagesParser::bossStage = contains(record.IspisiDescriptionNaIspravnomJeziku(), "BOSS STAGE");

    std::vector<const Kind*> shown;
    for (const Kind& kind : kKinds) {
        *kind.active = record.target(kind.kind) > 0;
        if (*kind.active) shown.push_back(&kind);
    }
    NumberOfQuests = static_cast<int>(shown.size());
    if (shown.size() > kSlots) shown.resize(kSlots);

    if (mapa) {
        layOutMapPopup(shown);
    } else {
        layOutDisplay(shown);
    }
}

void MissionManager::layOutMapPopup(std::span<const Kind* const> shown) {
    const Object& popup = findTagged("Mission");
    setText(popup.child("Text/Level No"), fmt::format("{} {}", LanguageManager::Level, currentLevel + 1), Fit::Fill);

    std::vector<std::string> lines = split(missions[currentLevel].IspisiDescriptionNaIspravnomJeziku(), '\n');
    lines.resize(kSlots);
    for (size_t slot = 0; slot < shown.size(); ++slot) {
        Ref<Renderer>& icon = aktivnaIkonicaMisija[slot];
        if (icon) icon->setEnabled(false);
        icon = popup.child(fmt::format("Mission Icons/Mission {}/{}", slot + 1, shown[slot]->mapIcon)).get<Renderer>();
        icon->setEnabled(true);
        setText(popup.child(fmt::format("Text/Mission {}", slot + 1)), lines[slot], Fit::Fill);
    }
}

void MissionManager::layOutDisplay(std::span<const Kind* const> shown) {
    const Object& display = find("_GameManager/Gameplay Scena Interface/_TopMissions");
    labels = {};
    if (shown.empty()) return;

    for (size_t i = 0; i < kSlots; ++i) {
        Object& slot = display.child(fmt::format("Mission{}", i + 1));
        slot.setLocalPosition({kSlotPositions[shown.size() - 1][i], 0});
        if (i >= shown.size()) continue;

        const Kind& kind = *shown[i];
        const int target = missions[currentLevel].target(kind.kind);
        Object& field = display.child(fmt::format("TextField{} Mission{}", kind.splitField ? "Split" : "", i + 1));
        showInSlot(display.child("MissionIcons").child(kind.hudIcon), slot, -0.2f);
        showInSlot(field, slot, -0.1f);

        const Object& numbers = field.child(0);
        TextLabel& label = (kind.splitField ? numbers.child("Current Number") : numbers.child(0)).get<TextLabel>();
        if (kind.splitField) setText(numbers.child("Target Number"), target);
        setText(label, kind.splitField ? "0" : fmt::format("0/{}", target));
        labels[static_cast<int>(kind.kind)] = label;

        if (kind.hasQuota && LevelAssembly::current) {
            LevelAssembly::current->setQuota(kind.kind, kQuotaPieces / static_cast<float>(target));
        }
    }
}

}  // namespace level

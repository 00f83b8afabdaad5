// Choosing a level's missions, and showing them on the map or in the level.

#include "level/missions/mission_manager.h"
#include "level/progress/progress_store.h"
#include "level/texts/language_manager.h"

namespace level {
namespace {

constexpr bool kSplitField = true;
constexpr float kQuotaPieces = 7;  ///< What a mission asks for is placed within so many pieces of terrain.

/// Where the three slots lie for one, two and three missions. An unused one waits above the view.
constexpr Vec2 kSlotPositions[3][3] = {
    {{7, 0}, {0, 7}, {0, 7}},
    {{4.5f, 0}, {10.5f, 0}, {0, 7}},
    {{1, 0}, {7, 0}, {13, 0}},
};

// The parent is set first because the position is relative to the slot. The icon and the text
// field share a slot and differ only in depth.
void showInSlot(Object& part, Object& slot, float z) {
    part.setParent(slot);
    part.setLocalPosition({0, 0, z});
    part.setActive(true);
}

}  // namespace

// clang-format off
const std::array<MissionManager::Kind, kMissionKindCount> MissionManager::kKinds = {{
    {MissionKind::RobotWalk, activeRobot_walkMission, baboonsText, baboonsTextEffects,
     "Babun", "Babun"},
    {MissionKind::RobotFly, activeRobot_flyMission, fly_baboonsText, fly_baboonsTextEffects,
     "Babun Leteci", "Babun Leteci", Supply::ByQuota},
    {MissionKind::RobotRoll, activeRobot_rollMission, boomerang_baboonsText, boomerang_baboonsTextEffects,
     "Babun Bumerang", "Babun Bumerang", Supply::ByQuota},
    {MissionKind::Gorilla, activeGorillaMission, gorillaText, gorillaTextEffects,
     "Gorila", "Gorila"},
    {MissionKind::FlyGorilla, activeFly_GorillaMission, fly_gorillaText, fly_gorillaTextEffects,
     "Gorila Leteca", "Gorila Leteca", Supply::ByQuotaUntilDone},
    {MissionKind::SpearGorilla, activeKoplje_GorillaMission, koplje_gorillaText, koplje_gorillaTextEffects,
     "Gorila Sa Kopljem", "Gorila Sa Kopljem", Supply::ByQuotaUntilDone},
    {MissionKind::Diamonds, activeDiamondsMission, diamondsText, diamondsTextEffects,
     "3 Dijamanta", "Svi Dijamanti"},
    {MissionKind::Coins, activeCoinsMission, coinsText, coinsTextEffects,
     "Coin", "Coin", Supply::ByChance, kSplitField},
    {MissionKind::Distance, activeDistanceMission, distanceText, distanceTextEffects,
     "Distance", "Distance", Supply::ByChance, kSplitField},
    {MissionKind::Barrels, activeBarrelsMission, barrelsText, barrelsTextEffects,
     "Bure", "Bure"},
    {MissionKind::RedDiamonds, activeRedDiamondsMission, redDiamondsText, redDiamondsTextEffects,
     "Crveni Dijamant", "Crveni Dijamant", Supply::ByQuotaUntilDone},
    {MissionKind::BlueDiamonds, activeBlueDiamondsMission, blueDiamondsText, blueDiamondsTextEffects,
     "Plavi Dijamant", "Plavi Dijamant", Supply::ByQuotaUntilDone},
    {MissionKind::GreenDiamonds, activeGreenDiamondsMission, greenDiamondsText, greenDiamondsTextEffects,
     "Zeleni Dijamant", "Zeleni Dijamant", Supply::ByQuotaUntilDone},
}};
// clang-format on

void MissionManager::OdrediMisiju(int level, bool mapa) {
    // `level` counts from 0, while the message counts from 1. An empty table has a total of 0, so
    // it fails here too.
    if (level < 0 || level >= totalMissions) fail("the mission table has no record {}", level + 1);
    const MissionTemplate& record = missions[level];
    currentLevel = level;
    // A win left over from the last level must be cleared, or MissionComplete would return early
    // and this level could not be won.
    postavioFinish = missionsComplete = false;
    previousDistance = 0;
    points3Stars = record.points;
    // The flag depends on the wording of the description in the chosen language, so a change to
    // that text can change it.
    StagesParser::bossStage = contains(record.IspisiDescriptionNaIspravnomJeziku(), "BOSS STAGE");

    std::vector<const Kind*> shown;
    for (const Kind& kind : kKinds) {
        // Written for each kind, active or not, so that no flag of the previous level survives.
        // The flag is a reference: this sets activeCoinsMission and its like.
        kind.active = record.target(kind.kind) > 0;
        if (kind.active) shown.push_back(&kind);
    }
    NumberOfQuests = static_cast<int>(shown.size());
    // There are three slots, and layOutDisplay uses the size to pick a row of kSlotPositions, so a
    // longer list would reach past the table.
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

    // The lines belong to the missions by order: the second line describes the second active kind.
    // Padding to three lines gives a mission without a line an empty text instead of an access
    // past the end.
    std::vector<std::string> lines = split(missions[currentLevel].IspisiDescriptionNaIspravnomJeziku(), '\n');
    lines.resize(kSlots);
    for (size_t slot = 0; slot < shown.size(); ++slot) {
        // A reference to the stored icon, so that the assignment below is remembered. The next
        // call can then switch this icon off before it shows another in the same row.
        Ref<Renderer>& icon = *std::array{&aktivnaIkonicaMisija1, &aktivnaIkonicaMisija2, &aktivnaIkonicaMisija3}[slot];
        if (icon) icon->setEnabled(false);
        icon = popup.child(fmt::format("Mission Icons/Mission {}/{}", slot + 1, shown[slot]->mapIcon)).get<Renderer>();
        icon->setEnabled(true);
        setText(popup.child(fmt::format("Text/Mission {}", slot + 1)), lines[slot], Fit::Fill);
    }
}

void MissionManager::layOutDisplay(std::span<const Kind* const> shown) {
    const Object& display = find("_GameManager/Gameplay Scena Interface/_TopMissions");
    // A kind without a label does not count, so clearing them all keeps reports away from the last
    // level's labels. It has to happen before the return for an empty list, which in turn keeps
    // the size - 1 below from wrapping round.
    for (const Kind& kind : kKinds) kind.label = nullptr;
    if (shown.empty()) return;

    for (size_t i = 0; i < kSlots; ++i) {
        Object& slot = display.child(fmt::format("Mission{}", i + 1));
        // Two missions stand at 4.5 and 10.5, and the third slot is moved up to 7. Unused slots
        // are placed as well, before the loop skips them.
        slot.setLocalPosition({kSlotPositions[shown.size() - 1][i], 0});
        if (i >= shown.size()) continue;

        const Kind& kind = *shown[i];
        const int target = missions[currentLevel].target(kind.kind);
        Object& field = display.child(fmt::format("TextField{} Mission{}", kind.splitField ? "Split" : "", i + 1));
        showInSlot(display.child("MissionIcons").child(kind.hudIcon), slot, -0.2f);
        showInSlot(field, slot, -0.1f);

        // A split field has separate labels for count and target, and the count starts as "0". In
        // a plain field one label holds both, as in "0/12".
        const Object& numbers = field.child(0);
        TextLabel& label = (kind.splitField ? numbers.child("Current Number") : numbers.child(0)).get<TextLabel>();
        if (kind.splitField) setText(numbers.child("Target Number"), target);
        setText(label, kind.splitField ? "0" : fmt::format("0/{}", target));
        // Kind holds references, so this fills the static label of that kind although the table is
        // const. From here on the mission counts.
        kind.label = label;
        kind.effects = label.object().get<TextMeshEffects>();

        // More targets mean fewer pieces for each placement: a target of 2 gives 3.5 pieces, and
        // 14 gives 0.5. The target cannot be 0, since a shown kind has one above 0. Kinds supplied
        // by chance set no quota.
        if (kind.supply != Supply::ByChance && LevelAssembly::current) {
            LevelAssembly::current->setQuota(kind.kind, kQuotaPieces / static_cast<float>(target));
        }
    }
}

}  // namespace level

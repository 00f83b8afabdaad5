#pragma once

namespace level {

/// In the order of a mission record's targets, which is also the order in which a level's missions are shown.
enum class MissionKind {
    RobotWalk,  ///< Walking enemies: baboons.
    RobotFly,   ///< Flying baboons.
    RobotRoll,  ///< Rolling enemies: baboons with a boomerang.
    Gorilla,    ///< Gorillas of all kinds.
    FlyGorilla,
    SpearGorilla,
    Diamonds,  ///< Of any colour.
    Coins,
    Distance,
    Barrels,
    RedDiamonds,
    BlueDiamonds,
    GreenDiamonds,
};

inline constexpr int kMissionKindCount = static_cast<int>(MissionKind::GreenDiamonds) + 1;

}  // namespace level

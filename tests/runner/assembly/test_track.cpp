/*
 * Builds a small scene from a plan and records which entity turned up in which piece. The
 * constructor sets the progress and the mission, loads the scene and waits until piece 1 is
 * filled. From then on the camera drives everything: fillUpTo moves it frame by frame, and the
 * placements are noted after each step. They are kept in a list because entities return to their
 * pools, and copies are destroyed, before a test asks for them.
 */
#include "test_track.h"

#include "level/missions/mission_manager.h"
#include "level/progress/progress_store.h"
#include "runner/view.h"

using namespace runner;

namespace {

constexpr float kFillTime = 3;  // Seconds from a border's passing to the last slot.

std::string repeated(std::string_view text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) all += text;
    return all;
}

std::string group(std::string_view name, std::string_view children, std::string_view attributes = "") {
    return fmt::format(R"(<object name="{}" {}>{}</object>)", name, attributes, children);
}

std::string templates(int firstType, int lastType) {
    std::string all;
    for (int type = firstType; type <= lastType; ++type) all += entity(type, 1, "", "Copy");
    return all;
}

std::string sceneOf(const TrackPlan& plan) {
    // Far to the left, so that whatever rests in a pool has a negative piece number and is not
    // taken for a placement.
    constexpr std::string_view kAway = R"(position="-1000 -300")";
    // Used for the start stretch and for every piece, so all have the same length and the first
    // piece begins at kPieceLength.
    const std::string border = fmt::format(
        R"(<object name="__GranicaDesno" prefab="runner/terrain/border" position="{} 0"/>)", TestTrack::kPieceLength);
    const std::string piece =
        group("Piece", fmt::format("<LevelPrefabProperties {}/>", plan.pieceFields) + border +
                           group("Enemies_Slots", plan.enemySlots) + group("Environment_Slots", plan.decorSlots) +
                           group("CoinsStart_Slots", plan.coinSlots) + group("Special_Slots", plan.specialSlots));
    const std::string factory = fmt::format(
        R"(<LevelFactory terrainPool="/Pieces" teren="/Pieces/*" terenaUPocetku="{}" {}
                         enemiesForInstantiate="/Enemies/*" specialsForInstantiate="/Diamonds/*"/>)",
        plan.startPieces, plan.factoryFields);

    // The templates for copies sit under inactive parents, one for each type in the given range,
    // apart from the pools that the factory draws from.
    return R"(<object name="Camera" tag="MainCamera" position="0 0 -10">
                <Camera/>
                <object name="Unistitelj"><UnistiteljEvents/><BoxCollider isTrigger="true"/></object>
              </object>
              <object name="Interface" prefab="level/interface"/>)" +
           plan.scenery + group("Factory", factory) + group("Level_Start_01", border) +
           group("Pieces", repeated(piece, plan.pieces), kAway) + group("__EnemiesPool", plan.enemies, kAway) +
           group("__EnvironmentPool", plan.decor, kAway) + group("__CoinsPool", plan.coins, kAway) +
           group("__SpecialPool", plan.specials, kAway) + group("Enemies", templates(1, 18), R"(active="false")") +
           group("Diamonds", templates(5, 7), R"(active="false")");
}

}  // namespace

std::string slot(std::string_view accepted, int chance) {
    // The position is relative to the piece. An empty list of accepted types leaves the slot open
    // to any entity.
    return fmt::format(R"(<object position="50 5"><SlotProperties availableEntities="{}" Verovatnoca="{}"/></object>)",
                       accepted, chance);
}

std::string entity(int type, int count, std::string_view fields, std::string_view name) {
    return repeated(group(name, fmt::format(R"(<EntityProperties Type="{}" {}/>)", type, fields)), count);
}

TestTrack::TestTrack(const TrackPlan& plan) {
    run("boot MainScene");
    // Progress, level and mission have to be in place before the scene is loaded, as the factory
    // lays and fills its first pieces from them.
    prefs().setInt("Tour", plan.tour);
    StagesParser::currentLevel = plan.level;
    StagesParser::odgledaoTutorial = 1;
    // Levels count from 1 and the list from 0.
    MissionManager::missions.at(plan.level - 1) = plan.mission;
    load(sceneOf(plan));
    wait(kFillTime);
    notePlacements();
}

void TestTrack::fillUpTo(int piece) {
    // Piece n is filled once the left edge of the view passes (n - 1) * kPieceLength; the rest is
    // the way the camera covers in kFillTime. For piece 2 that makes one length plus 3 * kSpeed.
    // If the view is already past the goal, nothing moves, so pieces must be asked for in rising
    // order.
    const float goal = kPieceLength * static_cast<float>(piece - 1) + kSpeed * kFillTime;
    while (leftOfView() < goal) {
        // One frame's share of the speed, so borders are passed at the pace of a steady run and
        // not in one leap.
        Camera::main().object().translate({kSpeed / kFramesPerSecond, 0, 0});
        frames();
        notePlacements();
    }
}

void TestTrack::notePlacements() {
    for (const auto& entity : findComponents<EntityProperties>()) {
        // Rounds down to the length the entity stands in: 2.4 lengths is piece 2. The start
        // stretch gives 0 and the pools give negative numbers, both of which are left out below.
        const int piece = static_cast<int>(std::floor(entity->object().position().x / kPieceLength));
        // An entity stays in a piece for many frames but is noted once. When it is used again in
        // another piece, that makes a new entry.
        const auto isThis = [&](const Placement& known) { return known.entity == entity && known.piece == piece; };
        if (piece > 0 && std::ranges::none_of(placements_, isThis))
            placements_.push_back({entity, entity->Type, piece});
    }
}

std::vector<int> TestTrack::placementsOf(int type) const {
    std::vector<int> pieces;
    // In the order they were noted. A piece is listed twice when two entities of the type stood in
    // it, so the length of the list is the number of placements.
    for (const Placement& placement : placements_) {
        if (placement.type == type) pieces.push_back(placement.piece);
    }
    return pieces;
}

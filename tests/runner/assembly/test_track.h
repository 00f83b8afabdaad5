#pragma once

#include <string>
#include <vector>

#include "level/missions/mission_template.h"
#include "runner/assembly/level_factory.h"
#include "support/whole_game.h"

/// What a `TestTrack` is made of. Slots and entities are scene XML, which `slot` and `entity` write.
struct TrackPlan {
    int level = 1;
    int tour = 1;
    level::MissionTemplate mission{};

    int pieces = 5;
    int startPieces = 2;
    std::string pieceFields{};  ///< More attributes for every `LevelPrefabProperties`.
    std::string factoryFields{};
    std::string scenery{};  ///< More objects for the scene.

    std::string enemySlots{}, decorSlots{}, coinSlots{}, specialSlots{};
    std::string enemies{}, decor{}, coins{}, specials{};
};

std::string slot(std::string_view accepted = "", int chance = 100);
std::string entity(int type, int count = 1, std::string_view fields = "", std::string_view name = "Entity");

/// The level assembly with bare pieces and entities, under a camera that travels without a hero.
class TestTrack : public WholeGame {
public:
    static constexpr float kPieceLength = 100;
    static constexpr float kSpeed = 20;  ///< Of the camera, in units a second.

    explicit TestTrack(const TrackPlan& plan);

    static runner::LevelFactory& factory() { return *runner::LevelFactory::instance; }

    /// Travels until the piece with that ordinal is filled.
    void fillUpTo(int piece);

    /// The ordinal of the piece of each placement so far of an entity of that type.
    std::vector<int> placementsOf(int type) const;

private:
    struct Placement {
        platform::Ref<runner::EntityProperties> entity;
        int type;
        int piece;
    };

    void notePlacements();

    std::vector<Placement> placements_;
};

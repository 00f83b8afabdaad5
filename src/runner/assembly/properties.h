#pragma once

#include <vector>

#include "runner/common.h"

/// What the level assembly knows of terrain pieces, their slots and the pooled entities that fill them.
namespace runner {

/// The child of a terrain piece that marks its right end.
inline constexpr std::string_view kRightBorder = "__GranicaDesno";

/// Whether a draw from 0 to 99 meets a chance given in percent.
constexpr bool meetsChance(int draw, int chance) {
    return chance >= 100 - draw;
}

/// A place on a terrain piece where an entity may be put.
class SlotProperties : public Behaviour {
public:
    static void describe(Type<SlotProperties>& type);

    bool accepts(int entityType) const;

    std::vector<int> availableEntities;  ///< The accepted entity types; empty accepts all.
    int Verovatnoca = 100;               ///< Chance, in percent.
};

/// A pooled enemy, decoration, coin pattern or special.
class EntityProperties : public Behaviour {
public:
    static void describe(platform::Type<EntityProperties>& type);

    int Type = 0;
    int minimumLevel = 1;
    int Verovatnoca = 100;              ///< Chance of appearing once picked, in percent.
    bool DozvoljenoSkaliranje = false;  ///< May be given a random size.
    int maxBrojPojavljivanja = 0;       ///< Most appearances in a level; 0 for no limit.

    int brojPojavljivanja = 0;       ///< Appearances so far.
    bool slobodanEntitet = true;     ///< Free to be placed.
    bool trenutnoJeAktivan = false;  ///< Has seen one release pass since it was placed.
    bool instanciran = false;        ///< A copy, destroyed instead of freed.
    Vec3 originalPosition{0};
    Vec3 originalScale{1};

private:
    void onCreate() override;
};

/// A terrain piece.
class LevelPrefabProperties : public Behaviour {
public:
    enum class Use { InUse, JustReleased, Free };

    /// The terrain type of a piece that comes only where a follower list names it.
    static constexpr int kOnlyByName = -10;

    static void describe(Type<LevelPrefabProperties>& type);

    /// Puts the moving parts back, and the slots back at their height and depth.
    void Newpos_object();

    int minimumLevel = 0;
    int maximumLevel = 0;
    int tipTerena = 0;                      ///< Terrain type.
    std::vector<int> moguDaSeNakace;        ///< The terrain types that may follow; empty for any.
    std::vector<Ref<Object>> MovingObject;  ///< Parts that move during play.

    Use slobodanTeren = Use::Free;  ///< Whether the piece is free.
    int brojUNizu = 0;              ///< A start piece's place in the opening sequence.
    Vec3 originalPosition{0};
    std::vector<Ref<SlotProperties>> enemiesSlots;
    std::vector<Ref<SlotProperties>> environmentsSlots;
    std::vector<Ref<SlotProperties>> coinsSlots;
    std::vector<Ref<SlotProperties>> specialSlots;

private:
    void onCreate() override;

    std::vector<Vec3> MovingObject_pos;
    std::vector<Vec3> enemiesSlots_pos;
    std::vector<Vec3> coinsSlots_pos;
    std::vector<Vec3> specialSlots_pos;
};

}  // namespace runner

#pragma once

#include <array>
#include <string>
#include <string_view>

/// The stored forms of progress: fields are joined by "#", records by "_".
namespace level {

inline constexpr int kWorldCount = 6;
inline constexpr int kStagesPerWorld = 66;
inline constexpr int kLevelCount = kWorldCount * kStagesPerWorld;
inline constexpr int kBonusesPerWorld = 4;
inline constexpr int kMaxStars = 3;

/// Where a level's record lies. World and stage count from 0; the level's number is one more than its slot.
constexpr int levelSlot(int world, int stage) {
    return world * kStagesPerWorld + stage;
}

/// "12#2#540": a level's number, the stars of its best run, and that run's points.
struct LevelRecord {
    static constexpr int kLocked = -1;
    static constexpr int kOpen = 0;

    int number = 1;
    int stars = kLocked;
    int points = 0;

    /// As on a new install, where only the first level is open.
    static LevelRecord fresh(int slot) { return {slot + 1, slot == 0 ? kOpen : kLocked, 0}; }

    /// A field that is missing or out of range takes its fresh value.
    static LevelRecord parse(std::string_view text, int slot);
    std::string toString() const;

    bool locked() const { return stars == kLocked; }
    bool won() const { return stars > kOpen; }
};

enum class BonusState { Closed = -1, Opened = 0, Completed = 1 };

/// "-1#-1#-1#-1_...": the four bonus levels of each world.
struct BonusRecords {
    std::array<std::array<BonusState, kBonusesPerWorld>, kWorldCount> worlds;
    std::string surplus;  ///< Records beyond the last world, kept as they came.

    /// A flag that is missing or unreadable is closed, so an empty text gives the fresh records.
    static BonusRecords parse(std::string_view text);
    std::string toString() const;

    /// `world` counts from 0 and `bonusID` from 1.
    BonusState& at(int world, int bonusID) { return worlds.at(world).at(bonusID - 1); }
};

/// The number in field `index` of a record, or `fallback` when there is none from `least` to `most`.
int recordField(std::string_view record, size_t index, int least, int most, int fallback);

}  // namespace level

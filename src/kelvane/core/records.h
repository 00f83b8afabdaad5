#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kelvane/core/common.h"

namespace kelvane {

// Stored as 32-bit values; a file may hold values beyond the named ones, which are kept as they are.
enum class GameState : std::int32_t { MainMenu, Loading, Playing, Paused };
enum class VoiceType : std::int32_t { Oriskel, Brevane };
enum class HudType : std::int32_t { Oriskel, Tamsk, Brevane };
enum class LanguageType : std::int32_t { English, Portuguese };

/// The player's choices, kept in a file of their own. The members are in file order.
struct Settings {
    static constexpr float kDefaultVolume = 80;  ///< Of 100.

    float effectsVolume = 0;  ///< 0 to 100, like the other two.
    float musicVolume = 0;
    float voiceVolume = 0;
    VoiceType voiceType = VoiceType::Oriskel;
    bool ambientOcclusion = false;
    bool motionBlur = false;
    bool bloom = false;
    bool colorGrading = false;
    HudType hudType = HudType::Oriskel;
    LanguageType languageType = LanguageType::English;  ///< Of the achievement banner.
    bool vibration = false;
    bool invertFlightControl = false;

    /// The choices of a first start.
    static Settings DefaultSettings();

    static const RecordLayout& layout();
    std::vector<RecordValue> values() const;
    /// Values read back in `layout`. A volume is held within 0 to 100, and one that is not a number is the default.
    static Settings fromValues(const std::vector<RecordValue>& values);

    bool operator==(const Settings&) const = default;
};

/// The player's progress through the fast hero's stages, kept in a file of its own. The members are in file order.
struct SaveData {
    std::int32_t score = 0;
    std::int32_t totalRings = 0;
    std::int32_t lives = 0;
    std::int32_t totalRedStars = 0;
    std::int32_t animalsFree = 0;
    std::int32_t checkpoints = 0;
    std::int32_t levelsCleared = 0;
    std::string achievements;  ///< The ids unlocked, each followed by ",".

    static const RecordLayout& layout();
    std::vector<RecordValue> values() const;
    static SaveData fromValues(const std::vector<RecordValue>& values);

    bool operator==(const SaveData&) const = default;
};

/// The code library that the stored classes name, as their first writer named it.
inline constexpr std::string_view kRecordLibrary =
    "KelvaneRecords, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace kelvane

/*
 * Converts the settings and the progress to and from flat lists of values that match a stored
 * layout. Each record has three parts that depend on one order: the layout names the members,
 * `values` writes them, and `fromValues` reads them back by position. A member added, removed or
 * moved in one must change in the other two, or values land in the wrong member or fail to read.
 */
#include "kelvane/core/records.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

float volumeOf(const RecordValue& value) {
    // The test for NaN must come first, because clamping compares, and every comparison with NaN
    // is false, so it would pass through unchanged. Otherwise 140 becomes 100 and -5 becomes 0.
    const float volume = std::get<float>(value);
    return std::isnan(volume) ? Settings::kDefaultVolume : std::clamp(volume, 0.0f, 100.0f);
}

template <class Enum>
Enum enumOf(const RecordValue& value) {
    // No range check, so a stored 7 stays 7 and is written back as 7. Code that uses these enums
    // must therefore expect values without a name.
    return static_cast<Enum>(std::get<std::int32_t>(value));
}

// A scoped enum does not convert to an integer by itself, and the record holds enums as 32-bit
// integers.
std::int32_t number(auto value) {
    return static_cast<std::int32_t>(value);
}

}  // namespace

Settings Settings::DefaultSettings() {
    // Members not set below keep their initial values: the picture effects are off, the voice and
    // HUD are Oriskel and the language is English.
    Settings settings;
    settings.effectsVolume = settings.musicVolume = settings.voiceVolume = kDefaultVolume;
    settings.vibration = true;
    settings.invertFlightControl = true;
    return settings;
}

const RecordLayout& Settings::layout() {
    using enum RecordMemberKind;
    // Built once, on the first call, so the returned reference stays valid for the rest of the
    // run.
    static const RecordLayout layout{std::string(kRecordLibrary),
                                     "Settings",
                                     {{"effectsVolume", Single},
                                      {"musicVolume", Single},
                                      {"voiceVolume", Single},
                                      {"voiceType", Enumeration, "VoiceType"},
                                      {"ambientOcclusion", Boolean},
                                      {"motionBlur", Boolean},
                                      {"bloom", Boolean},
                                      {"colorGrading", Boolean},
                                      {"hudType", Enumeration, "HudType"},
                                      {"languageType", Enumeration, "LanguageType"},
                                      {"vibration", Boolean},
                                      {"invertFlightControl", Boolean}}};
    return layout;
}

std::vector<RecordValue> Settings::values() const {
    return {effectsVolume, musicVolume,  voiceVolume,     number(voiceType),    ambientOcclusion, motionBlur,
            bloom,         colorGrading, number(hudType), number(languageType), vibration,        invertFlightControl};
}

Settings Settings::fromValues(const std::vector<RecordValue>& values) {
    Settings settings;
    // `at` throws when the list is too short, and `std::get` throws when a value has another type
    // than the layout gives it, so a mismatched record raises an exception instead of yielding
    // half-read settings.
    settings.effectsVolume = volumeOf(values.at(0));
    settings.musicVolume = volumeOf(values.at(1));
    settings.voiceVolume = volumeOf(values.at(2));
    settings.voiceType = enumOf<VoiceType>(values.at(3));
    settings.ambientOcclusion = std::get<bool>(values.at(4));
    settings.motionBlur = std::get<bool>(values.at(5));
    settings.bloom = std::get<bool>(values.at(6));
    settings.colorGrading = std::get<bool>(values.at(7));
    settings.hudType = enumOf<HudType>(values.at(8));
    settings.languageType = enumOf<LanguageType>(values.at(9));
    settings.vibration = std::get<bool>(values.at(10));
    settings.invertFlightControl = std::get<bool>(values.at(11));
    return settings;
}

const RecordLayout& SaveData::layout() {
    using enum RecordMemberKind;
    static const RecordLayout layout{std::string(kRecordLibrary),
                                     "SaveData",
                                     {{"score", Int32},
                                      {"totalRings", Int32},
                                      {"lives", Int32},
                                      {"totalRedStars", Int32},
                                      {"animalsFree", Int32},
                                      {"checkpoints", Int32},
                                      {"levelsCleared", Int32},
                                      {"achievements", Text}}};
    return layout;
}

std::vector<RecordValue> SaveData::values() const {
    return {score, totalRings, lives, totalRedStars, animalsFree, checkpoints, levelsCleared, achievements};
}

SaveData SaveData::fromValues(const std::vector<RecordValue>& values) {
    SaveData data;
    // The pointers stand in layout order, so position i in the list fills the i-th number:
    // position 2, for instance, goes to `lives`. The text follows the seven numbers, at position
    // 7.
    std::int32_t* numbers[] = {&data.score,       &data.totalRings,  &data.lives,        &data.totalRedStars,
                               &data.animalsFree, &data.checkpoints, &data.levelsCleared};
    for (size_t i = 0; i < std::size(numbers); ++i) *numbers[i] = std::get<std::int32_t>(values.at(i));
    data.achievements = std::get<std::string>(values.at(7));
    return data;
}

}  // namespace kelvane

#pragma once

#include "platform/storage/binary_records.h"

// The two files of the Kelvane hero, and a small class that holds one enumeration twice. The C# program beside this
// header declares the same classes.
namespace hero_records {

using platform::RecordLayout;
using platform::RecordMemberKind;

/// The name of the program that the C# compiler makes of the classes.
inline const std::string kLibrary = "KelvaneRecords, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline RecordLayout settings() {
    using enum RecordMemberKind;
    return {kLibrary,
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
}

inline RecordLayout saveData() {
    using enum RecordMemberKind;
    return {kLibrary,
            "SaveData",
            {{"score", Int32},
             {"totalRings", Int32},
             {"lives", Int32},
             {"totalRedStars", Int32},
             {"animalsFree", Int32},
             {"checkpoints", Int32},
             {"levelsCleared", Int32},
             {"achievements", Text}}};
}

/// Two values of one enumeration, with text between them.
inline RecordLayout choices() {
    using enum RecordMemberKind;
    return {kLibrary,
            "Choices",
            {{"first", Enumeration, "VoiceType"}, {"note", Text}, {"second", Enumeration, "VoiceType"}}};
}

}  // namespace hero_records

#pragma once

#include <cstdint>

#include "platform/storage/binary_records.h"

// The numbers that the .NET binary format uses for its records and types, as far as the game's records need them.
namespace platform::record_codes {

/// The first byte of each record.
enum Record : std::uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kClassWithMembersAndTypes = 5,
    kObjectString = 6,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kLibrary = 12,
};

/// How a class record says what a member is.
enum Binary : std::uint8_t {
    kPrimitive = 0,
    kString = 1,
    kClass = 4,
};

/// Which primitive a primitive member is.
enum Primitive : std::uint8_t {
    kBoolean = 1,
    kInt32 = 8,
    kSingle = 11,
};

/// How a class record describes a member of the kind.
constexpr Binary binaryType(RecordMemberKind kind) {
    switch (kind) {
        case RecordMemberKind::Text:
            return kString;
        case RecordMemberKind::Enumeration:
            return kClass;
        default:
            return kPrimitive;
    }
}

/// The primitive of a member that is neither text nor an enumeration.
constexpr Primitive primitiveType(RecordMemberKind kind) {
    switch (kind) {
        case RecordMemberKind::Boolean:
            return kBoolean;
        case RecordMemberKind::Single:
            return kSingle;
        default:
            return kInt32;
    }
}

inline constexpr std::int32_t kRootId = 1;
inline constexpr std::int32_t kLibraryId = 2;
inline constexpr std::int32_t kHeaderId = -1;  ///< A plain object, as opposed to a remote call's headers.
inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;
inline constexpr const char* kEnumerationValue = "value__";

}  // namespace platform::record_codes

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/error.h"

namespace platform {

/// What a member of a stored class holds. An enumeration is stored as a nested object of its own class, whose one
/// member "value__" is the 32-bit value.
enum class RecordMemberKind { Boolean, Int32, Single, Text, Enumeration };

/// A member of a stored class, as its declaring code names it.
struct RecordMember {
    std::string name;
    RecordMemberKind kind = RecordMemberKind::Int32;
    std::string enumeration;  ///< The enumeration's class name; only for `Enumeration`.
};

/// A class whose objects are stored in the .NET binary format, one object a file. Only the layouts that the game gives
/// are ever read: nothing that a file names is looked up or created.
struct RecordLayout {
    std::string library;    ///< The full name of the code library that defines the class and its enumerations.
    std::string className;  ///< With its namespace, if it has one.
    std::vector<RecordMember> members;  ///< In the order of the class's declaration, which is the order in the file.
};

/// A member's value: `bool`, `std::int32_t` for 32-bit integers and enumerations, `float`, or text.
using RecordValue = std::variant<bool, std::int32_t, float, std::string>;

/// Bytes that are not an object of the expected layout: damaged, cut short, or written for another class.
class RecordError : public Error {
public:
    using Error::Error;
};

/// The longest stored object that is read, in bytes. The game's records take a few hundred.
inline constexpr std::size_t kMaxRecordBytes = 64 * 1024;

/// The bytes that the .NET binary formatter writes for an object of the layout that holds these values, one value a
/// member in member order. Throws `Error` when the values do not match the members' kinds.
std::string writeBinaryRecord(const RecordLayout& layout, std::span<const RecordValue> values);

/// The member values of the object that the bytes hold, in member order. Text stored as null reads as empty text.
/// Throws `RecordError`, with the reason, unless the bytes are exactly one object of the layout.
std::vector<RecordValue> readBinaryRecord(const RecordLayout& layout, std::string_view bytes);

/// Reads the object stored at a path text of the data folder (see `dataPath`); nothing if no file is there. Throws
/// `RecordError` when the file is not an object of the layout or cannot be read, and `Error` when the path leaves the
/// data folder.
std::optional<std::vector<RecordValue>> loadBinaryRecord(std::string_view pathText, const RecordLayout& layout);

/// Stores an object at a path text of the data folder, replacing the file whole. A failure to write is logged and
/// gives false; a path that leaves the data folder, or values that do not match the layout, throw `Error`.
bool saveBinaryRecord(std::string_view pathText, const RecordLayout& layout, std::span<const RecordValue> values);

}  // namespace platform

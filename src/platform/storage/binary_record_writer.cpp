/*
 * Builds the bytes of one object from front to back, in the order in which the reader takes them:
 * header, library, class description, values, end mark. `RecordWriter` only appends, so ids and
 * lengths must be known when they are written. Values are matched to members by position, and each
 * is checked before it is appended. A mismatch throws, so no half-built record reaches the caller.
 */
#include <bit>
#include <map>

#include "platform/core/strings.h"
#include "platform/storage/binary_record_codes.h"
#include "platform/storage/binary_records.h"

namespace platform {
namespace {

using namespace record_codes;

/// Appends the little-endian numbers and length-prefixed texts of the format.
class RecordWriter {
public:
    void byte(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }

    void int32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        // The cast keeps the lowest eight bits of each shift, so -3 becomes FD FF FF FF.
        for (int shift = 0; shift < 32; shift += 8) byte(static_cast<std::uint8_t>(bits >> shift));
    }

    /// The length in 7-bit groups, low group first, each but the last with its top bit set; then the UTF-8 bytes.
    void text(std::string_view value) {
        auto length = static_cast<std::uint32_t>(value.size());
        // The cast drops all above the low eight bits: 300 gives AC, then 300 >> 7 = 2 is written
        // as 02. A length of 127 still takes one byte, and an empty text is a single 0.
        for (; length >= 0x80; length >>= 7) byte(static_cast<std::uint8_t>(length | 0x80));
        byte(static_cast<std::uint8_t>(length));
        bytes_ += value;
    }

    // Moves the bytes out, so it must be the last call.
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

/// The index of the variant alternative that a member of the kind holds.
std::size_t valueIndex(RecordMemberKind kind) {
    // The numbers follow the order of the alternatives in `RecordValue` and must change with it.
    switch (kind) {
        case RecordMemberKind::Boolean:
            return 0;
        case RecordMemberKind::Single:
            return 2;
        case RecordMemberKind::Text:
            return 3;
        // Both `Int32` and `Enumeration` values are held as `std::int32_t`.
        default:
            return 1;
    }
}

// The counterpart of `readClass`: names, type bytes and details go out in three separate passes,
// and must stay in step with the loops there.
void writeClassInfo(RecordWriter& out, const RecordLayout& layout) {
    out.byte(kClassWithMembersAndTypes);
    // The same id that the header gives as the root, which ties this object to it.
    out.int32(kRootId);
    out.text(layout.className);
    out.int32(static_cast<std::int32_t>(layout.members.size()));
    for (const RecordMember& member : layout.members) out.text(member.name);
    for (const RecordMember& member : layout.members) out.byte(binaryType(member.kind));
    for (const RecordMember& member : layout.members) {
        if (member.kind == RecordMemberKind::Text) continue;
        if (member.kind != RecordMemberKind::Enumeration) {
            out.byte(primitiveType(member.kind));
            continue;
        }
        out.text(member.enumeration);
        out.int32(kLibraryId);
    }
    out.int32(kLibraryId);
}

bool isUtf8(std::string_view text) {
    return encodeUtf8(decodeUtf8(text)) == text;
}

}  // namespace

std::string writeBinaryRecord(const RecordLayout& layout, std::span<const RecordValue> values) {
    // The loop below uses one index for both lists, so their sizes must agree first.
    if (values.size() != layout.members.size()) {
        fail("{} has {} members, but {} values were given", layout.className, layout.members.size(), values.size());
    }
    RecordWriter out;
    out.byte(kHeader);
    for (const std::int32_t field : {kRootId, kHeaderId, kMajorVersion, kMinorVersion}) out.int32(field);
    out.byte(kLibrary);
    out.int32(kLibraryId);
    out.text(layout.library);
    writeClassInfo(out, layout);

    // Ids go on from the library's, one for each object written in place; an enumeration value is a value type, whose
    // id is negative. The first value of an enumeration describes its class, later ones point at that one.
    std::int32_t nextId = kLibraryId + 1;
    // Maps an enumeration's class name to the id of its first value; the keys view the layout's
    // strings.
    std::map<std::string_view, std::int32_t> described;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const RecordMember& member = layout.members[i];
        const RecordValue& value = values[i];
        // With the alternative checked here, the `std::get` calls below cannot throw.
        if (value.index() != valueIndex(member.kind))
            fail("{}.{} is given a value of another kind", layout.className, member.name);
        switch (member.kind) {
            case RecordMemberKind::Boolean:
                out.byte(std::get<bool>(value) ? 1 : 0);
                break;
            case RecordMemberKind::Int32:
                out.int32(std::get<std::int32_t>(value));
                break;
            case RecordMemberKind::Single:
                out.int32(std::bit_cast<std::int32_t>(std::get<float>(value)));
                break;
            case RecordMemberKind::Text:
                // The reader refuses text that fails this test, so it must not be stored.
                if (!isUtf8(std::get<std::string>(value)))
                    fail("{}.{} is not UTF-8 text", layout.className, member.name);
                out.byte(kObjectString);
                out.int32(nextId++);
                out.text(std::get<std::string>(value));
                break;
            case RecordMemberKind::Enumeration: {
                // The old number is negated and the counter still goes up, so texts and
                // enumerations never share a number. A text followed by two values of one
                // enumeration gets 3, -4 and -5, and the last points at -4.
                const std::int32_t id = -nextId++;
                // An entry that exists is left alone, so `first->second` stays the id of the value
                // with the description.
                const auto [first, isNew] = described.try_emplace(member.enumeration, id);
                if (isNew) {
                    out.byte(kClassWithMembersAndTypes);
                    out.int32(id);
                    out.text(member.enumeration);
                    out.int32(1);
                    out.text(kEnumerationValue);
                    out.byte(kPrimitive);
                    out.byte(kInt32);
                    out.int32(kLibraryId);
                } else {
                    out.byte(kClassWithId);
                    out.int32(id);
                    out.int32(first->second);
                }
                out.int32(std::get<std::int32_t>(value));
                break;
            }
        }
    }
    out.byte(kMessageEnd);
    std::string bytes = out.take();
    // The size is known only now, with every text in place.
    if (bytes.size() > kMaxRecordBytes)
        fail("{} would take {} bytes, more than can be read back", layout.className, bytes.size());
    return bytes;
}

}  // namespace platform

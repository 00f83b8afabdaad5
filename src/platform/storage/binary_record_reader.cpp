/*
 * Checks the bytes of one stored object against a layout and gives back its member values.
 * `RecordReader` holds a cursor that only moves forward, and `ObjectReader` calls it in the order
 * of the format: header, library, class description, one value a member, end mark. The root and
 * library ids read early are kept and compared with those that come later. The first mismatch
 * throws, so a caller gets either all the values or none.
 */
#include <bit>
#include <map>
#include <set>

#include "platform/core/strings.h"
#include "platform/storage/binary_record_codes.h"
#include "platform/storage/binary_records.h"

namespace platform {
namespace {

using namespace record_codes;

/// Reads the bytes in order. Each failure throws a `RecordError` that says where the bytes went wrong.
class RecordReader {
public:
    // Only a view is kept, so the bytes must outlive the reader.
    explicit RecordReader(std::string_view bytes) : bytes_(bytes) {}

    // The position is that of the next unread byte. A wrong first byte is therefore reported at
    // byte 1, since `byte` has already moved past it.
    [[noreturn]] void reject(std::string_view reason) const {
        throw RecordError(fmt::format("{} at byte {}", reason, position_));
    }

    // The other reads go through here or check what is left themselves, so the cursor never passes
    // the end.
    std::uint8_t byte(std::string_view what) {
        if (position_ == bytes_.size()) reject(fmt::format("the bytes end before the {}", what));
        return static_cast<std::uint8_t>(bytes_[position_++]);
    }

    std::int32_t int32(std::string_view what) {
        std::uint32_t bits = 0;
        // The lowest byte comes first: 2C 01 00 00 gives 0x012C, which is 300. The bits are
        // gathered unsigned, so that a set top bit is no signed overflow.
        for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{byte(what)} << shift;
        return static_cast<std::int32_t>(bits);
    }

    /// A length in 7-bit groups, then that many bytes of UTF-8. The length is checked against what is left before
    /// anything is copied.
    std::string text(std::string_view what) {
        std::uint32_t length = 0;
        for (int group = 0;; ++group) {
            const std::uint8_t part = byte(what);
            // Four groups fill 28 bits, so the fifth may add three more and the length stays below
            // 2^31. The test also refuses a fifth byte with its top bit set, which ends the loop
            // after five bytes at most.
            if (group == 4 && part > 0x07) reject(fmt::format("the length of the {} is out of range", what));
            // For example, AC 02 gives 0x2C + (2 << 7) = 300.
            length |= std::uint32_t{part & 0x7Fu} << (7 * group);
            if (!(part & 0x80)) break;
        }
        // Comparing with the remainder cannot overflow, as adding the length to the position
        // might.
        if (length > bytes_.size() - position_) reject(fmt::format("the bytes end inside the {}", what));
        std::string value(bytes_.substr(position_, length));
        position_ += length;
        // Text passes if decoding and encoding it again gives the same bytes, the test that the
        // writer makes too.
        if (encodeUtf8(decodeUtf8(value)) != value) reject(fmt::format("the {} is not UTF-8 text", what));
        return value;
    }

    /// A text that must be the expected one.
    void expect(std::string_view expected, std::string_view what) {
        const std::string found = text(what);
        if (found != expected) reject(fmt::format("the {} is \"{}\", not \"{}\"", what, found, expected));
    }

    // Unlike the overload for text, this one reads nothing: the caller passes the number it has
    // read, after the expected one.
    void expect(std::int32_t expected, std::int32_t found, std::string_view what) const {
        if (found != expected) reject(fmt::format("the {} is {}, not {}", what, found, expected));
    }

    bool atEnd() const { return position_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

/// Reads one object of the layout and keeps the ids that the file gives, so that none is given twice.
class ObjectReader {
public:
    ObjectReader(const RecordLayout& layout, std::string_view bytes) : layout_(layout), in_(bytes) {}

    // Good for one call, since the cursor and the known ids are not reset.
    std::vector<RecordValue> read() {
        readHeader();
        readLibrary();
        readClass();
        std::vector<RecordValue> values;
        values.reserve(layout_.members.size());
        // The values carry no names or positions, so the layout's order alone says which member
        // each one belongs to.
        for (const RecordMember& member : layout_.members) values.push_back(readValue(member));
        if (in_.byte("end of the object") != kMessageEnd) in_.reject("the object goes on past its members");
        if (!in_.atEnd()) in_.reject("more bytes follow the end of the object");
        return values;
    }

private:
    void readHeader() {
        const std::uint8_t first = in_.byte("header");
        if (first != kHeader) in_.reject(fmt::format("this is not a stored object: it starts with byte {}", first));
        rootId_ = in_.int32("root id");
        // Read only to move past it; its value is not compared with anything.
        in_.int32("header id");
        const std::int32_t major = in_.int32("format version");
        const std::int32_t minor = in_.int32("format version");
        if (major != kMajorVersion || minor != kMinorVersion) {
            in_.reject(
                fmt::format("the format's version is {}.{}, not {}.{}", major, minor, kMajorVersion, kMinorVersion));
        }
        // The root id is only noted here. It joins `ids_` when `readClass` meets the object that
        // bears it.
        if (rootId_ <= 0) in_.reject(fmt::format("the root id {} names no object", rootId_));
    }

    void readLibrary() {
        if (in_.byte("library") != kLibrary) in_.reject(fmt::format("the library of {} is missing", layout_.className));
        libraryId_ = newId(in_.int32("library id"));
        // `newId` cannot notice this clash, because the root's id is not among the known ones yet.
        if (libraryId_ == rootId_) in_.reject(fmt::format("the library has the root's id {}", rootId_));
        in_.expect(layout_.library, "library name");
    }

    // The description lists all names, then all type bytes, then the details of those members that
    // need some, hence three loops. For a text, an integer and an enumeration the type bytes are
    // 1, 0, 4, and the details are 8 for the integer, then the enumeration's class name and
    // library id.
    void readClass() {
        if (in_.byte("class") != kClassWithMembersAndTypes) {
            in_.reject(fmt::format("the class {} is not described with its members", layout_.className));
        }
        const std::int32_t id = newId(in_.int32("object id"));
        // The class record must be the very object that the header called the root.
        in_.expect(rootId_, id, "object id");
        in_.expect(layout_.className, "class name");
        in_.expect(static_cast<std::int32_t>(layout_.members.size()), in_.int32("member count"), "member count");
        for (const RecordMember& member : layout_.members) in_.expect(member.name, "member name");
        for (const RecordMember& member : layout_.members) {
            const std::uint8_t type = in_.byte("member type");
            const Binary expected = binaryType(member.kind);
            // The plus turns the enumerator into an `int`, which is formatted as a number.
            if (type != expected) in_.reject(fmt::format("{} is of the kind {}, not {}", member.name, type, +expected));
        }
        for (const RecordMember& member : layout_.members) {
            // The type byte says all there is about a text, so no detail follows.
            if (member.kind == RecordMemberKind::Text) continue;
            if (member.kind == RecordMemberKind::Enumeration) {
                in_.expect(member.enumeration, "enumeration's class name");
                in_.expect(libraryId_, in_.int32("enumeration's library id"), "enumeration's library id");
                continue;
            }
            const Primitive expected = primitiveType(member.kind);
            const std::uint8_t type = in_.byte("primitive type");
            if (type != expected)
                in_.reject(fmt::format("{} is of the primitive {}, not {}", member.name, type, +expected));
        }
        in_.expect(libraryId_, in_.int32("class's library id"), "class's library id");
    }

    // Numbers and booleans stand here without a type mark. They can be read by the layout's kind
    // only because `readClass` has matched the file's types to it.
    RecordValue readValue(const RecordMember& member) {
        switch (member.kind) {
            case RecordMemberKind::Boolean: {
                const std::uint8_t value = in_.byte(member.name);
                if (value > 1) in_.reject(fmt::format("{} is {}, neither true nor false", member.name, value));
                return value == 1;
            }
            case RecordMemberKind::Int32:
                return in_.int32(member.name);
            case RecordMemberKind::Single:
                // The four bytes are the float's own bits, not a number to convert: 00 00 80 3F
                // gives 0x3F800000, which is 1.0.
                return std::bit_cast<float>(in_.int32(member.name));
            case RecordMemberKind::Text:
                return readText(member);
            case RecordMemberKind::Enumeration:
                return readEnumeration(member);
        }
        // Reached only with a kind outside the enumeration; `reject` does not return, so no value
        // is needed.
        in_.reject("unknown member kind");
    }

    std::string readText(const RecordMember& member) {
        const std::uint8_t record = in_.byte(member.name);
        // A null is this one byte, with no id or text behind it.
        if (record == kObjectNull) return {};
        // The text must be written in place; a `kMemberReference` to another one is refused.
        if (record != kObjectString) in_.reject(fmt::format("{} holds no text of its own", member.name));
        newId(in_.int32("text's id"));
        return in_.text(member.name);
    }

    /// An enumeration's value comes as a nested object: the first of each class with its description, later ones
    /// pointing at that first.
    std::int32_t readEnumeration(const RecordMember& member) {
        const std::uint8_t record = in_.byte(member.name);
        if (record != kClassWithMembersAndTypes && record != kClassWithId) {
            in_.reject(fmt::format("{} holds no enumeration value of its own", member.name));
        }
        // Both forms start with the value's own id and end with the 32-bit value; only the part
        // between them differs.
        const std::int32_t id = newId(in_.int32(member.name));
        if (record == kClassWithMembersAndTypes) {
            in_.expect(member.enumeration, "enumeration's class name");
            // The id is kept under the class name, so that later values of that enumeration can be
            // checked against it.
            if (!described_.try_emplace(member.enumeration, id).second) {
                in_.reject(fmt::format("the enumeration {} is described twice", member.enumeration));
            }
            in_.expect(1, in_.int32("enumeration's member count"), "enumeration's member count");
            in_.expect(kEnumerationValue, "enumeration's member name");
            // The left byte is read first, and if it is wrong the right one is not read at all.
            if (in_.byte("enumeration's member type") != kPrimitive || in_.byte("enumeration's type") != kInt32) {
                in_.reject(fmt::format("the enumeration {} is not a 32-bit integer", member.enumeration));
            }
            in_.expect(libraryId_, in_.int32("enumeration's library id"), "enumeration's library id");
        } else {
            const auto first = described_.find(member.enumeration);
            const std::int32_t metadata = in_.int32("enumeration's class id");
            // The id must belong to this same enumeration. If its first value had the id -3, a
            // later one must point at -3, and the id of another enumeration's value is refused.
            if (first == described_.end() || first->second != metadata) {
                in_.reject(fmt::format("{} points at {}, which is no {}", member.name, metadata, member.enumeration));
            }
        }
        return in_.int32(member.name);
    }

    /// Every object and library has an id of its own; 0 is none.
    std::int32_t newId(std::int32_t id) {
        // Negative ids pass, as the writer gives them to enumeration values.
        if (id == 0) in_.reject("an object has the id 0");
        if (!ids_.insert(id).second) in_.reject(fmt::format("the id {} is given twice", id));
        return id;
    }

    // Held by reference: the layout must outlive this object.
    const RecordLayout& layout_;
    RecordReader in_;
    std::int32_t rootId_ = 0;
    std::int32_t libraryId_ = 0;
    // The ids of the library, the root, the texts and the enumeration values share this one set.
    std::set<std::int32_t> ids_;
    // Maps an enumeration's class name to the id of the value that described it. The keys are
    // views into the layout's strings.
    std::map<std::string_view, std::int32_t> described_;
};

}  // namespace

std::vector<RecordValue> readBinaryRecord(const RecordLayout& layout, std::string_view bytes) {
    // Refused before any parsing; the writer keeps to the same limit.
    if (bytes.size() > kMaxRecordBytes)
        throw RecordError(fmt::format("{} bytes are too many for a stored object", bytes.size()));
    return ObjectReader(layout, bytes).read();
}

}  // namespace platform

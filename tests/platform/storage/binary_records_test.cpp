/*
 * Tests the reader and writer of binary records on their own, without the peer. A good record is
 * written, then cut, extended or altered, and reading it must give the full set of values or a
 * RecordError with a fitting reason. The layout states what a file has to contain, so some cases
 * keep the bytes and change the layout instead. The last tests cover files in the data folder and
 * values that the writer must refuse.
 */
#include "platform/storage/binary_records.h"

#include <gmock/gmock.h>

#include "platform/storage/data_folder.h"
#include "platform/storage/hero_record_layouts.h"
#include "support/test_game.h"

namespace platform {
namespace {

using namespace std::literals;
using enum RecordMemberKind;

// One value for each member, in the order of the layout, because values are matched to members by
// position.
const std::vector<RecordValue> kDefaultSettings = {80.0f, 80.0f, 80.0f, 0, false, false,
                                                   false, false, 0,     0, true,  true};
const std::vector<RecordValue> kSaveData = {10, 120, 3, 2, 1, 4, 5, "1,2,"s};
const std::vector<RecordValue> kChoices = {1, "a"s, 0};

/// The bytes with the first run of `from` replaced by `to`.
std::string replaced(std::string bytes, std::string_view from, std::string_view to) {
    // Only the first match is changed, so a pattern has to be long enough to hit the intended
    // place. When it is not found the bytes come back as they were and the test fails here.
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << "no such bytes to replace";
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

RecordLayout withMember(RecordLayout layout, std::size_t index, RecordMember member) {
    // The layout is a copy, so the caller's stays as it was. The index must be that of an existing
    // member.
    layout.members[index] = std::move(member);
    return layout;
}

TEST(BinaryRecords, RefusesEveryCutShortCopyAndAnythingAfterTheEnd) {
    const struct {
        RecordLayout layout;
        std::vector<RecordValue> values;
    } records[] = {{hero_records::settings(), kDefaultSettings},
                   {hero_records::saveData(), kSaveData},
                   {hero_records::choices(), kChoices}};
    for (const auto& record : records) {
        const std::string bytes = writeBinaryRecord(record.layout, record.values);
        EXPECT_EQ(readBinaryRecord(record.layout, bytes), record.values) << record.layout.className;
        // Tries each shorter length from 0 up to one byte less than the whole, so no cut is
        // mistaken for a complete record.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            EXPECT_THROW(readBinaryRecord(record.layout, bytes.substr(0, length)), RecordError)
                << record.layout.className << " cut to " << length << " bytes";
        }
        // A single extra zero is enough to be refused: the reader must end exactly at the end of
        // the data.
        EXPECT_THROW(readBinaryRecord(record.layout, bytes + '\0'), RecordError) << record.layout.className;
    }
}

TEST(BinaryRecords, SaysWhyADamagedOrForeignFileIsRefused) {
    const RecordLayout settings = hero_records::settings();
    const std::string good = writeBinaryRecord(settings, kDefaultSettings);
    const std::string choices = writeBinaryRecord(hero_records::choices(), kChoices);
    // The s suffix keeps the zero bytes inside these literals, where a plain C string would end at
    // the first. After the leading byte comes a little-endian id, here -3; the case that changes
    // it to 1 collides with the root's id.
    const std::string firstEnumeration = "\x05\xfd\xff\xff\xff"s;
    // The two length cases differ in the last byte. At seven bits a byte, 07 gives 28 + 3 = 31
    // bits, or 2147483647, which is a possible length that runs past the end; 7f needs 35 bits and
    // is out of range. The text that is not UTF-8 keeps its eight bytes, so its length still fits
    // and only the encoding is wrong. In the last enumeration case, changing the low byte of -3
    // from fd to 02 gives -254.
    const struct {
        const char* what;
        RecordLayout layout;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"another kind of file", settings, "PK\x03\x04"s + good, "not a stored object"},
        {"empty", settings, "", "end before the header"},
        {"a later version", settings, replaced(good, "\x01\0\0\0\0\0\0\0\x0c"s, "\x02\0\0\0\0\0\0\0\x0c"s),
         "version is 2.0"},
        {"another library", {"Other", settings.className, settings.members}, good, "library name"},
        {"another class", hero_records::saveData(), good, "class name is \"Settings\", not \"SaveData\""},
        {"a renamed member", withMember(settings, 6, {"glow", Boolean}), good, "\"bloom\", not \"glow\""},
        {"a member of another primitive", withMember(settings, 6, {"bloom", Int32}), good, "primitive"},
        {"a member of another kind", withMember(settings, 6, {"bloom", Text}), good, "bloom is of the kind 0"},
        {"another enumeration", withMember(settings, 3, {"voiceType", Enumeration, "Voice"}), good,
         "\"VoiceType\", not \"Voice\""},
        {"a flag that is neither", settings, replaced(good, "\0\0\0\0\x05\xfc"s, "\0\0\0\x02\x05\xfc"s),
         "colorGrading is 2"},
        {"a length past the end", settings, replaced(good, "\x02\0\0\0\x45"s, "\x02\0\0\0\xff\xff\xff\xff\x07"s),
         "end inside the library name"},
        {"a length out of range", settings, replaced(good, "\x02\0\0\0\x45"s, "\x02\0\0\0\xff\xff\xff\xff\x7f"s),
         "out of range"},
        {"a text that is not UTF-8", settings, replaced(good, "\x08Settings"s, "\x08Sett\xffngs"s), "not UTF-8"},
        {"an object with the root's id", settings, replaced(good, firstEnumeration, "\x05\x01\0\0\0"s),
         "id 1 is given twice"},
        {"an enumeration that is not one", settings, replaced(good, firstEnumeration, "\x06\xfd\xff\xff\xff"s),
         "voiceType holds no enumeration value"},
        {"a text that points elsewhere", hero_records::choices(),
         replaced(choices, "\x06\x04\0\0\0"s, "\x09\x01\0\0\0"s), "note holds no text of its own"},
        {"an enumeration that points at the wrong class", hero_records::choices(),
         replaced(choices, "\x01\xfb\xff\xff\xff\xfd"s, "\x01\xfb\xff\xff\xff\x02"s), "points at -254"},
        {"too long", settings, std::string(kMaxRecordBytes + 1, '\0'), "too many"},
    };
    // Catches the error by hand to compare its reason, so a file refused for some other cause
    // fails as well. An exception of another type leaves the loop and fails the test.
    for (const auto& test : cases) {
        try {
            readBinaryRecord(test.layout, test.bytes);
            ADD_FAILURE() << test.what << " was read";
        } catch (const RecordError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(test.reason)) << test.what;
        }
    }
}

TEST(BinaryRecords, AnyChangedByteIsReadOrRefusedNeverMore) {
    const RecordLayout layout = hero_records::settings();
    const std::string good = writeBinaryRecord(layout, kDefaultSettings);
    for (std::size_t at = 0; at < good.size(); ++at) {
        // These values clear or set all bits, or differ just in the top one, which reaches signs
        // and the continuation bit of lengths.
        for (const char change : {'\x00', '\x7f', '\x80', '\xff'}) {
            std::string bytes = good;
            // The byte already has this value, so the record would be unchanged.
            if (bytes[at] == change) continue;
            bytes[at] = change;
            try {
                // A changed byte may still give a valid record with another value, so only the
                // number of values is checked. Anything thrown other than a RecordError fails the
                // test.
                EXPECT_EQ(readBinaryRecord(layout, bytes).size(), layout.members.size());
            } catch (const RecordError&) {
            }
        }
    }
}

TEST(BinaryRecords, AFileIsMissingReadOrRefusedWithItsName) {
    const TestGame game;
    const RecordLayout layout = hero_records::saveData();
    const std::string path = dataFolder().string() + "\\SaveData.kelv";
    // A missing file is no error and gives no value, which keeps it apart from a damaged one.
    EXPECT_EQ(loadBinaryRecord(path, layout), std::nullopt);
    ASSERT_TRUE(saveBinaryRecord(path, layout, kSaveData));
    EXPECT_EQ(loadBinaryRecord(path, layout), kSaveData);

    // Writes the raw bytes itself, because saveBinaryRecord would produce only a whole record. The
    // error must name the file as well as the class.
    ASSERT_TRUE(writeDataPath(path, writeBinaryRecord(layout, kSaveData).substr(0, 100)));
    EXPECT_THAT([&] { loadBinaryRecord(path, layout); },
                testing::ThrowsMessage<RecordError>(testing::HasSubstr("SaveData.kelv holds no SaveData")));
    // One byte more than a record may have.
    ASSERT_TRUE(writeDataPath(path, std::string(kMaxRecordBytes + 1, '\0')));
    EXPECT_THROW(loadBinaryRecord(path, layout), Error);
}

TEST(BinaryRecords, WritesOnlyValuesThatFitTheLayout) {
    const RecordLayout layout = hero_records::saveData();
    // SaveData takes seven integers and a text. The cases have too few values, an integer in place
    // of the text, a float in place of the seventh integer, and a text that ends in the middle of
    // a UTF-8 character.
    const std::vector<RecordValue> cases[] = {
        {1, 2, 3},
        {1, 2, 3, 4, 5, 6, 7, 8},
        {1, 2, 3, 4, 5, 6, 7.0f, "text"s},
        {1, 2, 3, 4, 5, 6, 7, "\xc3"s},
    };
    for (const auto& values : cases) EXPECT_THROW(writeBinaryRecord(layout, values), Error) << values.size();
}

}  // namespace
}  // namespace platform

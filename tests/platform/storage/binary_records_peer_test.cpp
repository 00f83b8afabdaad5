/*
 * Exchanges record files with a separate peer program to show that both sides read and write the
 * same format. Our files are written first and the peer's work is gathered as a list of read and
 * write commands, which run in one go. Its output is then matched to the cases by position, so the
 * commands must stay in case order.
 */
#include <gmock/gmock.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/storage/binary_records.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/hero_record_layouts.h"
#include "platform/storage/record_peer.h"
#include "support/test_game.h"

namespace platform {
namespace {

using namespace std::literals;
using namespace record_peer;

TEST(BinaryRecordsPeer, EachSideReadsTheOthersFilesAndWritesTheSameBytes) {
    const TestGame game;
    const Peer peer;
    const std::string portuguese = "Coletou 100 Rings, ação ✓ ";
    // The texts of 127, 128 and 16384 bytes sit where a length stored seven bits to a byte grows:
    // one, two and three bytes. The floats include negative zero, a NaN with a payload and the
    // smallest positive value, which a careless conversion would change.
    const struct {
        RecordLayout layout;
        std::vector<RecordValue> values;
    } cases[] = {
        {hero_records::settings(), {80.0f, 80.0f, 80.0f, 0, false, false, false, false, 0, 0, true, true}},
        {hero_records::settings(), {0.0f, 0.0f, 0.0f, 0, false, false, false, false, 0, 0, false, false}},
        {hero_records::settings(), {100.0f, 0.5f, -0.0f, 1, true, false, true, false, 2, 1, false, true}},
        {hero_records::settings(),
         {fromBits(0x7fc00001), 1e30f, fromBits(1), 7, true, true, true, true, -1, 2, true, false}},
        {hero_records::saveData(), {0, 0, 0, 0, 0, 0, 0, ""s}},
        {hero_records::saveData(), {INT32_MIN, INT32_MAX, -1, 100, 3, 2, 9, "0,1,2,"s}},
        {hero_records::saveData(), {1, 2, 3, 4, 5, 6, 7, std::string(127, '1')}},
        {hero_records::saveData(), {1, 2, 3, 4, 5, 6, 7, std::string(128, '2')}},
        {hero_records::saveData(), {1, 2, 3, 4, 5, 6, 7, portuguese + std::string(16384 - portuguese.size(), ',')}},
        {hero_records::choices(), {1, "é"s, 0}},
        {hero_records::choices(), {0, ""s, 0}},
    };

    // The game's files go where the game names them: the data folder's path, a backslash, the file's name.
    std::vector<std::string> job;
    std::vector<std::string> ours;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = fmt::format("ours{}.kelv", i);
        ASSERT_TRUE(saveBinaryRecord(dataFolder().string() + "\\" + name, cases[i].layout, cases[i].values));
        // Reads the file back by its plain name, which also shows that the backslash path led into
        // the data folder.
        ours.push_back(fileText(dataFolder() / name));
        job.push_back(fmt::format("read {} {}", cases[i].layout.className, (dataFolder() / name).string()));
        std::string written = line(cases[i].layout, cases[i].values);
        // Puts the file's path after the class name: "Settings 80 ..." becomes "Settings <path> 80
        // ...".
        written.insert(written.find(' '), " " + peer.file(fmt::format("peer{}.kelv", i)).string());
        job.push_back("write " + written);
    }
    job.push_back(fmt::format("write SaveData {} 0 0 0 0 0 0 0 null", peer.file("null.kelv").string()));
    // File 0 holds Settings, so reading it as SaveData has to fail. It is the last command, and
    // its error the last line of output.
    job.push_back(fmt::format("read SaveData {}", (dataFolder() / "ours0.kelv").string()));
    const std::vector<std::string> output = peer.run(job);
    // Reads answer with one line each and writes with none: one for each case and one for the
    // refused file.
    ASSERT_EQ(output.size(), std::size(cases) + 1) << fmt::format("{}", fmt::join(output, "\n"));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const RecordLayout& layout = cases[i].layout;
        // Compared as text, since a NaN is not equal to itself and its case would fail by value.
        EXPECT_EQ(output[i], line(layout, cases[i].values)) << "the peer read our case " << i;
        const std::string theirs = fileText(peer.file(fmt::format("peer{}.kelv", i)));
        EXPECT_EQ(line(layout, readBinaryRecord(layout, theirs)), line(layout, cases[i].values)) << "case " << i;
        // Compares with == so that a failure gives the first differing offset instead of printing
        // both files whole.
        EXPECT_TRUE(theirs == ours[i])
            << "case " << i << " differs at byte "
            << std::mismatch(theirs.begin(), theirs.end(), ours[i].begin(), ours[i].end()).first - theirs.begin();
    }
    // Text that the peer stores as none reads as empty; each side refuses the other class's file.
    EXPECT_EQ(readBinaryRecord(hero_records::saveData(), fileText(peer.file("null.kelv"))).back(), RecordValue(""s));
    EXPECT_THAT(output.back(), testing::StartsWith("error"));
    EXPECT_THROW(readBinaryRecord(hero_records::saveData(), fileText(peer.file("peer0.kelv"))), RecordError);
}

}  // namespace
}  // namespace platform

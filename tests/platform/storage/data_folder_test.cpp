/*
 * Checks file access by plain name and by path text with backslashes, both of which must stay
 * inside the data folder and replace a file whole or leave it as it was. Each test starts a
 * TestGame first, and the paths come from dataFolder() while that object lives. Refused names show
 * as an Error, a write that fails on the disk shows as false with a line in the game's log. The
 * last test follows preferences to the disk when the game loses focus and when it restarts.
 */
#include "platform/storage/data_folder.h"

#include <gmock/gmock.h>

#include "platform/storage/temporary_folder.h"
#include "support/test_game.h"

namespace platform {
namespace {

using namespace std::literals;

TEST(DataFolder, FilesAreReplacedWholeAndAFailureKeepsTheOldOne) {
    const TestGame game;
    EXPECT_EQ(readDataFile("list.txt"), std::nullopt);
    EXPECT_TRUE(writeDataFile("list.txt", "a long first text"));
    // The second text is shorter than the first and holds a zero byte, so left-over old bytes or a
    // cut at the zero would both show on reading.
    EXPECT_TRUE(writeDataFile("list.txt", "a\0b"s));
    EXPECT_EQ(readDataFile("list.txt"), "a\0b"s);

    // A directory takes the name of the draft, so the write fails before list.txt itself is
    // touched.
    std::filesystem::create_directory(dataFolder() / "list.txt.new");
    EXPECT_FALSE(writeDataFile("list.txt", "lost"));
    EXPECT_THAT(game.log(), testing::Contains(testing::HasSubstr("cannot be written")));
    EXPECT_EQ(readDataFile("list.txt"), "a\0b"s);
}

TEST(DataFolder, ANameCannotLeaveIt) {
    const TestGame game;
    // The last name goes down one folder and up two, so it ends beside the data folder although it
    // starts inside.
    for (const char* name : {"", "..", "../list.txt", "/list.txt", "a/../../list.txt"}) {
        EXPECT_THROW(writeDataFile(name, "x"), Error) << name;
        EXPECT_THROW(readDataFile(name), Error) << name;
    }
}

TEST(DataFolder, APathTextSplitsAtBackslashesAndStaysInside) {
    const TestGame game;
    const std::string folder = dataFolder().string();
    const TemporaryFolder outside;
    std::filesystem::create_directories(dataFolder() / "inner");
    std::filesystem::create_directory_symlink(outside.path(), dataFolder() / "out");
    // Both links lie in the data folder, but only "in" leads to a place within it. Paths through
    // "out" must be refused.
    std::filesystem::create_directory_symlink(dataFolder() / "inner", dataFolder() / "in");

    const struct {
        std::string text;
        std::filesystem::path place;
    } inside[] = {{folder + "\\Settings.kelv", dataFolder() / "Settings.kelv"},
                  {"saves\\slot.kelv", dataFolder() / "saves/slot.kelv"},
                  {folder + "/saves\\slot.kelv", dataFolder() / "saves/slot.kelv"},
                  {"in\\Settings.kelv", dataFolder() / "in/Settings.kelv"}};
    for (const auto& path : inside) EXPECT_EQ(dataPath(path.text), path.place) << path.text;

    // Texts that name no file, climb out, start at another root, pass through the outward link or
    // hold a zero byte. The s suffix keeps what follows that zero in the string.
    for (const std::string& text :
         {""s, "\\"s, folder + "\\"s, folder, "..\\Settings.kelv"s, "a\\..\\..\\Settings.kelv"s,
          folder + "\\..\\Settings.kelv", "/tmp\\Settings.kelv"s, "\\etc\\passwd"s, "out\\Settings.kelv"s,
          "inner\\Settings.kelv\0.x"s, outside.path().string() + "\\x"}) {
        EXPECT_THROW(dataPath(text), Error) << text;
        EXPECT_THROW(writeDataPath(text, "x"), Error) << text;
    }
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
}

TEST(DataFolder, FilesFoundByPathTextAreReplacedWholeAndReadWithinABound) {
    const TestGame game;
    const std::string path = dataFolder().string() + "\\saves\\SaveData.kelv";
    EXPECT_EQ(readDataPath(path, 100), std::nullopt);
    EXPECT_TRUE(writeDataPath(path, "a long first text"));
    EXPECT_TRUE(writeDataPath(path, "a\0b"s));
    // The stored text has three bytes, so the bound is inclusive: 3 admits it and 2 throws.
    EXPECT_EQ(readDataPath(path, 3), "a\0b"s);
    EXPECT_THROW(readDataPath(path, 2), Error);
    EXPECT_EQ(std::filesystem::directory_entry(dataFolder() / "saves").is_directory(), true);

    // A link left where the draft goes is not followed out of the folder.
    const TemporaryFolder outside;
    std::filesystem::create_symlink(outside.path() / "stolen", dataFolder() / "saves/SaveData.kelv.new");
    EXPECT_FALSE(writeDataPath(path, "new"));
    EXPECT_THAT(game.log(), testing::Contains(testing::HasSubstr("cannot be written")));
    EXPECT_FALSE(std::filesystem::exists(outside.path() / "stolen"));
    EXPECT_EQ(readDataPath(path, 100), "a\0b"s);
}

TEST(DataFolder, PreferencesAreSavedWhenTheGameIsHiddenOrEnds) {
    TestGame test;
    prefs().setInt("coins", 1);
    game().setFocused(false);
    // A new Preferences object reads the folder itself, so the value must have reached the disk
    // and not just the memory behind prefs().
    EXPECT_EQ(Preferences(dataFolder()).getInt("coins"), 1);
    prefs().setInt("coins", 2);
    test.restart();
    EXPECT_EQ(prefs().getInt("coins"), 2);
}

}  // namespace
}  // namespace platform

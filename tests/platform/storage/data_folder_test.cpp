#include "platform/storage/data_folder.h"

#include <gmock/gmock.h>

#include "support/test_game.h"

namespace platform {
namespace {

using namespace std::literals;

TEST(DataFolder, FilesAreReplacedWholeAndAFailureKeepsTheOldOne) {
    const TestGame game;
    EXPECT_EQ(readDataFile("list.txt"), std::nullopt);
    EXPECT_TRUE(writeDataFile("list.txt", "a long first text"));
    EXPECT_TRUE(writeDataFile("list.txt", "a\0b"s));
    EXPECT_EQ(readDataFile("list.txt"), "a\0b"s);

    std::filesystem::create_directory(dataFolder() / "list.txt.new");
    EXPECT_FALSE(writeDataFile("list.txt", "lost"));
    EXPECT_THAT(game.log(), testing::Contains(testing::HasSubstr("cannot be written")));
    EXPECT_EQ(readDataFile("list.txt"), "a\0b"s);
}

TEST(DataFolder, ANameCannotLeaveIt) {
    const TestGame game;
    for (const char* name : {"", "..", "../list.txt", "/list.txt", "a/../../list.txt"}) {
        EXPECT_THROW(writeDataFile(name, "x"), Error) << name;
        EXPECT_THROW(readDataFile(name), Error) << name;
    }
}

TEST(DataFolder, PreferencesAreSavedWhenTheGameIsHiddenOrEnds) {
    TestGame test;
    prefs().setInt("coins", 1);
    game().setFocused(false);
    EXPECT_EQ(Preferences(dataFolder()).getInt("coins"), 1);
    prefs().setInt("coins", 2);
    test.restart();
    EXPECT_EQ(prefs().getInt("coins"), 2);
}

}  // namespace
}  // namespace platform

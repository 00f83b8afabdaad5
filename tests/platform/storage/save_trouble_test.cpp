// What the store does when the disk, the folder or another copy of the game stands in the way of a save.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/data_folder_lock.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr int kSkipped = 77;

void writeText(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

/// Fills the disk under `folder` until only `room` bytes are left.
void leaveRoom(const fs::path& folder, std::uintmax_t room) {
    const std::uintmax_t available = fs::space(folder).available;
    if (available > room) writeText(folder / "filler", std::string(available - room, 'f'));
}

/// Runs `work` in a process of its own, with `folder` on a new disk of `size` bytes. A user without rights gets one in
/// namespaces of their own; where the system allows neither, the test is skipped.
void onASmallDisk(const fs::path& folder, int kibibytes, const std::function<void()>& work) {
    fs::create_directories(folder);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const uid_t user = geteuid();
        const gid_t group = getegid();
        const bool alone = user == 0 ? unshare(CLONE_NEWNS) == 0 : unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
        if (alone && user != 0) {
            writeText("/proc/self/setgroups", "deny");
            writeText("/proc/self/uid_map", fmt::format("0 {} 1", user));
            writeText("/proc/self/gid_map", fmt::format("0 {} 1", group));
        }
        if (!alone || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}k", kibibytes).c_str()) != 0) {
            _exit(kSkipped);
        }
        work();
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kSkipped) GTEST_SKIP() << "No disk of our own can be mounted";
    EXPECT_EQ(status, 0) << "see above";
}

class SaveTrouble : public testing::Test {
protected:
    SaveTrouble() {
        setLogListener([this](LogLevel, std::string_view line) { log.append(line) += '\n'; });
    }
    ~SaveTrouble() override { setLogListener({}); }

    /// A save as the game makes it once a frame: gathered, and written aside.
    static void saveAsTheGameDoes(Preferences& preferences) {
        preferences.save();
        preferences.saveGathered();
        preferences.finishSaves();
    }

    /// A level's record, about as long as the game's table of levels.
    static std::string levels(int won) { return fmt::format("{}#", won) + std::string(3400, '0' + won % 10); }

    TemporaryFolder temporary;
    fs::path folder = temporary.path() / "data";
    fs::path store = folder / "preferences.db";
    std::string log;
};

TEST_F(SaveTrouble, ASessionOfSavesFitsOnANearlyFullDisk) {
    for (const int room : {48, 176}) {
        SCOPED_TRACE(room);
        onASmallDisk(folder, 200, [&] {
            {
                Preferences preferences(folder);
                preferences.setText("AllLevels", levels(0));
                EXPECT_TRUE(preferences.save());
            }
            leaveRoom(folder, room * 1024);
            {
                Preferences preferences(folder);
                preferences.gatherSaves();
                for (int deed = 1; deed <= 47; ++deed) {
                    preferences.setInt("deeds", deed);
                    preferences.setText("AllLevels", levels(deed));
                    saveAsTheGameDoes(preferences);
                    ASSERT_FALSE(preferences.failing()) << "deed " << deed << "\n" << log;
                }
                EXPECT_LE(fs::file_size(folder / "preferences.db-wal"), 16'384u);
            }
            const Preferences next(folder);
            EXPECT_EQ(next.getInt("deeds"), 47);
            EXPECT_EQ(next.getText("AllLevels"), levels(47));
        });
    }
}

TEST_F(SaveTrouble, AFailedSaveIsTriedAgainOnceThereIsRoom) {
    onASmallDisk(folder, 200, [&] {
        leaveRoom(folder, 0);
        Preferences preferences(folder);
        preferences.gatherSaves();
        preferences.setInt("coins", 8);
        saveAsTheGameDoes(preferences);
        EXPECT_TRUE(preferences.failing());
        EXPECT_THAT(log, HasSubstr("not saved"));
        EXPECT_FALSE(fs::exists(folder / "preferences.db.new"));

        fs::remove(folder / "filler");
        for (int frame = 0; frame < Preferences::kRetryFrames; ++frame) preferences.saveGathered();
        preferences.finishSaves();
        EXPECT_FALSE(preferences.failing());
        EXPECT_EQ(Preferences(folder).getInt("coins"), 8);
    });
}

TEST_F(SaveTrouble, QuittingWhileSavesFailNamesWhatIsLost) {
    onASmallDisk(folder, 200, [&] {
        leaveRoom(folder, 0);
        {
            Preferences preferences(folder);
            preferences.setInt("TotalMoney", 8);
            preferences.setInt("PowerUps", 2);
            EXPECT_FALSE(preferences.save());
        }
        EXPECT_THAT(log, HasSubstr("not saved: PowerUps, TotalMoney"));
    });
}

/// An old store that a wrong hand has given an extra column: it reads, but refuses every write.
void addAColumn(const fs::path& path) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, "ALTER TABLE preferences ADD COLUMN note", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

TEST_F(SaveTrouble, AStoreThatReadsButTakesNoWriteIsReplacedByANewOne) {
    {
        Preferences preferences(folder);
        preferences.setInt("coins", 7);
    }
    addAColumn(store);
    {
        Preferences preferences(folder);
        EXPECT_EQ(preferences.getInt("coins"), 7);
        preferences.setInt("stars", 3);
        EXPECT_TRUE(preferences.save());
        EXPECT_FALSE(preferences.failing());
    }
    EXPECT_THAT(log, HasSubstr("set aside as"));
    EXPECT_TRUE(fs::exists(folder / "preferences.db.damaged-1"));
    const Preferences next(folder);
    EXPECT_EQ(next.getInt("coins"), 7);
    EXPECT_EQ(next.getInt("stars"), 3);
}

TEST_F(SaveTrouble, AStoreThatStopsTakingWritesDuringPlayIsReplacedTooAndLosesNothing) {
    Preferences preferences(folder);
    preferences.gatherSaves();
    preferences.setInt("coins", 7);
    saveAsTheGameDoes(preferences);
    preferences.setInt("coins", 8);
    saveAsTheGameDoes(preferences);
    addAColumn(store);

    preferences.setInt("stars", 3);
    saveAsTheGameDoes(preferences);
    EXPECT_TRUE(preferences.failing());
    for (int frame = 0; frame < Preferences::kRetryFrames; ++frame) preferences.saveGathered();
    preferences.finishSaves();
    EXPECT_FALSE(preferences.failing());
    EXPECT_THAT(log, HasSubstr("set aside as"));
    const Preferences next(folder);
    EXPECT_EQ(next.getInt("coins"), 8);
    EXPECT_EQ(next.getInt("stars"), 3);
}

TEST_F(SaveTrouble, WhatStandsInTheStoresPlaceIsSetAsideAndTheBackupUsed) {
    const std::function<void()> standIns[] = {
        [&] { fs::create_directory(store); },
        [&] { ASSERT_EQ(mkfifo(store.c_str(), 0600), 0); },
        [&] { fs::create_symlink("/dev/null", store); },
        [&] { fs::create_symlink(store.filename(), store); },
    };
    for (int number = 1; const auto& standIn : standIns) {
        SCOPED_TRACE(number);
        {
            Preferences preferences(folder);
            preferences.setInt("coins", number);
        }
        fs::remove(store);
        standIn();
        log.clear();
        {
            Preferences preferences(folder);
            EXPECT_EQ(preferences.getInt("coins"), number);
            EXPECT_THAT(log, HasSubstr("restored from the backup"));
            preferences.setInt("stars", number);
            EXPECT_TRUE(preferences.save());
        }
        EXPECT_EQ(Preferences(folder).getInt("stars"), number);
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / fmt::format("preferences.db.damaged-{}", number++))));
    }
}

TEST_F(SaveTrouble, ADataFolderThatIsAFileIsSetAside) {
    writeText(folder, "notes");
    { const DataFolderLock lock(folder); }
    ASSERT_TRUE(fs::is_directory(folder));
    std::ifstream aside(fs::path(folder) += ".damaged-1");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "notes");
    Preferences preferences(folder);
    preferences.setInt("coins", 1);
    EXPECT_TRUE(preferences.save());
}

TEST_F(SaveTrouble, AReadOnlyDataFolderOfTheGamesOwnIsOpenedToIt) {
    {
        Preferences preferences(folder);
        preferences.setInt("coins", 7);
    }
    // Rights do not bind the superuser, who therefore plays as nobody, with a folder of nobody's.
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    if (user == 0) {
        for (const fs::path& path : {temporary.path(), folder}) ASSERT_EQ(chown(path.c_str(), kNobody, -1), 0);
        for (const auto& entry : fs::directory_iterator(folder)) ASSERT_EQ(chown(entry.path().c_str(), kNobody, -1), 0);
        ASSERT_EQ(seteuid(kNobody), 0);
    }
    fs::permissions(folder, static_cast<fs::perms>(0555));
    {
        const DataFolderLock lock(folder);
        Preferences preferences(folder);
        preferences.setInt("coins", 8);
        EXPECT_TRUE(preferences.save());
    }
    if (user == 0) {
        EXPECT_EQ(seteuid(user), 0);
    }
    EXPECT_EQ(Preferences(folder).getInt("coins"), 8);
}

TEST_F(SaveTrouble, ASecondCopyOfTheGameIsTurnedAwayAndTouchesNothing) {
    int ready[2];
    int done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    std::fflush(nullptr);
    const pid_t first = fork();
    ASSERT_NE(first, -1);
    if (first == 0) {
        const DataFolderLock lock(folder);
        Preferences preferences(folder);
        preferences.setInt("coins", 7);
        preferences.save();
        char byte = 0;
        if (write(ready[1], &byte, 1) != 1 || read(done[0], &byte, 1) != 1) _exit(1);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    const auto before = fs::last_write_time(store);

    try {
        const DataFolderLock lock(folder);
        ADD_FAILURE() << "the second copy took the folder";
    } catch (const FolderInUse& error) {
        EXPECT_EQ(error.what(), fmt::format("Corvella is already running with the data folder {}.", folder.string()));
    }
    EXPECT_EQ(fs::last_write_time(store), before);

    ASSERT_EQ(write(done[1], &byte, 1), 1);
    int status = 0;
    waitpid(first, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_NO_THROW(DataFolderLock{folder});
}

}  // namespace
}  // namespace platform

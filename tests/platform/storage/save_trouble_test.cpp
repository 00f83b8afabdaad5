// What the store does when a damaged file, the folder or another copy of the game stands in the way of a save.

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/data_folder_lock.h"
#include "save_trouble.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// An old store that a wrong hand has given an extra column: it reads, but refuses every write.
void addAColumn(const fs::path& path) {
    // The change goes through SQLite itself, so the file remains a well-formed database and is not
    // taken for a damaged one on reading.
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
        // Reading still works with the extra column; the trouble appears at the save, which must
        // carry the old coins into the new store along with the stars.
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
    // The column is added through a second connection while preferences still has the store open,
    // so the failure comes in the middle of play.
    addAColumn(store);

    preferences.setInt("stars", 3);
    saveAsTheGameDoes(preferences);
    EXPECT_TRUE(preferences.failing());
    // The first failure does not replace the store yet. That happens on a retry, for which this
    // loop lets the needed frames pass. The coins, saved earlier and not set again, must come
    // along.
    for (int frame = 0; frame < Preferences::kRetryFrames; ++frame) preferences.saveGathered();
    preferences.finishSaves();
    EXPECT_FALSE(preferences.failing());
    EXPECT_THAT(log, HasSubstr("set aside as"));
    const Preferences next(folder);
    EXPECT_EQ(next.getInt("coins"), 8);
    EXPECT_EQ(next.getInt("stars"), 3);
}

TEST_F(SaveTrouble, WhatStandsInTheStoresPlaceIsSetAsideAndTheBackupUsed) {
    // A folder, a named pipe, a link to a device and a link to itself. Simply opening the pipe to
    // read would wait for a writer that does not exist.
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
        // Removed after the block above has closed the store, leaving the backup as the one place
        // that holds the coins.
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
        // symlink_status looks at the entry itself, so a link that was set aside counts whatever
        // its target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / fmt::format("preferences.db.damaged-{}", number++))));
    }
}

TEST_F(SaveTrouble, ADataFolderThatIsAFileIsSetAside) {
    writeText(folder, "notes");
    { const DataFolderLock lock(folder); }
    ASSERT_TRUE(fs::is_directory(folder));
    // The += adds to the last name, giving "data.damaged-1" beside the folder; a / would have
    // looked inside it.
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
        // The owner is changed while the process is still the superuser, as nobody could not do
        // it. The group of -1 leaves the group as it is.
        for (const fs::path& path : {temporary.path(), folder}) ASSERT_EQ(chown(path.c_str(), kNobody, -1), 0);
        for (const auto& entry : fs::directory_iterator(folder)) ASSERT_EQ(chown(entry.path().c_str(), kNobody, -1), 0);
        ASSERT_EQ(seteuid(kNobody), 0);
    }
    fs::permissions(folder, static_cast<fs::perms>(0555));
    {
        // The lock is taken before the store is opened, in the order that the game's start needs
        // here: the folder must be writable by the time of the save.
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
    // Two pipes keep the processes in step: ready tells the parent that the first copy has saved,
    // done tells that copy that it may end.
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
        // The read holds the child, and so the lock, until the parent has made its attempt. _exit
        // runs no destructors, so the lock ends with the process.
        if (write(ready[1], &byte, 1) != 1 || read(done[0], &byte, 1) != 1) _exit(1);
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // Taken after the ready byte, when the first copy's save is complete and it writes no more, so
    // a later time could only come from the second attempt.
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
    // A copy that ended without unlocking must not bar the next one. The braces matter: with
    // parentheses the statement would declare a variable called folder.
    EXPECT_NO_THROW(DataFolderLock{folder});
}

}  // namespace
}  // namespace platform

// Saves on a disk of a few hundred KiB, nearly or wholly full.

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "save_trouble.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The child's exit status for "no disk to be had", distinct from the 0 and 1 with which it reports
// the test's own result.
constexpr int kSkipped = 77;

/// Fills the disk under `folder` until only `room` bytes are left.
void leaveRoom(const fs::path& folder, std::uintmax_t room) {
    const std::uintmax_t available = fs::space(folder).available;
    if (available > room) writeText(folder / "filler", std::string(available - room, 'f'));
}

/// Runs `work` in a process of its own, with `folder` on a new disk of `size` bytes. A user without rights gets one in
/// namespaces of their own; where the system allows neither, the test is skipped.
void onASmallDisk(const fs::path& folder, int kibibytes, const std::function<void()>& work) {
    fs::create_directories(folder);
    // Text still buffered at the fork would be copied into the child and printed by both
    // processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Read before unshare, because in a new user namespace without a map the process no longer
        // sees its own ids.
        const uid_t user = geteuid();
        const gid_t group = getegid();
        // The superuser may mount at once and needs just a mount namespace. Another user gains
        // that right inside a user namespace of their own.
        const bool alone = user == 0 ? unshare(CLONE_NEWNS) == 0 : unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0;
        if (alone && user != 0) {
            // The kernel takes a group map from an unprivileged process only after setgroups has
            // been denied, so this comes before gid_map. The maps make the user root inside: "0
            // 1000 1" maps the single id 0 to user 1000 outside.
            writeText("/proc/self/setgroups", "deny");
            writeText("/proc/self/uid_map", fmt::format("0 {} 1", user));
            writeText("/proc/self/gid_map", fmt::format("0 {} 1", group));
        }
        // The mounts are made private first, so that the small disk does not spread to the
        // system's other namespaces.
        if (!alone || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}k", kibibytes).c_str()) != 0) {
            _exit(kSkipped);
        }
        work();
        std::fflush(nullptr);
        // Failures recorded in the child do not reach the parent's test result, so they travel as
        // the exit status. _exit also skips the destructors of the copied fixture, which would
        // otherwise delete the parent's temporary folder.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kSkipped) GTEST_SKIP() << "No disk of our own can be mounted";
    // The raw status is compared, so a child killed by a signal fails the test as well.
    EXPECT_EQ(status, 0) << "see above";
}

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
                // The 47 records of some 3,400 bytes come to about 156 KiB, over three times the
                // smaller room, so the saves fit only if space is used again.
                for (int deed = 1; deed <= 47; ++deed) {
                    preferences.setInt("deeds", deed);
                    preferences.setText("AllLevels", levels(deed));
                    saveAsTheGameDoes(preferences);
                    // A failed assertion returns from this lambda alone; the child then exits with
                    // 1.
                    ASSERT_FALSE(preferences.failing()) << "deed " << deed << "\n" << log;
                }
                // Measured while the store is still open, since SQLite normally deletes this log
                // when the last connection closes.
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
        // Each call stands for one frame. The coins are not set again, so the value found on the
        // disk must come from the save that failed.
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
        // Read after the block, so the log also holds what the destructor wrote. The names are
        // expected in another order than they were set.
        EXPECT_THAT(log, HasSubstr("not saved: PowerUps, TotalMoney"));
    });
}

}  // namespace
}  // namespace platform

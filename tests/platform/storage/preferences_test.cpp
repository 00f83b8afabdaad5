/*
 * Runs the preference store against a real folder and checks what outlasts a kill, a damaged file,
 * a full disk and missing rights. Values are set on one Preferences object, and a second one
 * opened on the same folder shows what has reached the disk. Saves are either written within
 * save() or, after gatherSaves(), collected by save(), passed on by saveGathered() and awaited by
 * finishSaves(). The fixture collects the log lines, by which the tests tell a reported failure
 * from a silent one.
 */
#include "platform/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <thread>

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using testing::HasSubstr;

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string bytesOf(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class PreferenceStore : public testing::Test {
protected:
    PreferenceStore() {
        setLogListener([this](LogLevel, std::string_view line) { log.append(line) += '\n'; });
    }
    // The listener holds a pointer to this fixture, so it must be gone before the members are.
    ~PreferenceStore() override { setLogListener({}); }

    /// A whole run of the game that stores these two values.
    void play(int coins) {
        // No save() is called here; the values reach the disk when this object goes out of scope.
        Preferences preferences(folder);
        preferences.setInt("coins", coins);
        preferences.setText("hat", "Explorer");
    }

    /// Runs `work` as if the disk held only 100 kB more.
    static void onAFullDisk(const std::function<void()>& work) {
        // Writing past the size limit raises this signal, which would end the process. Once it is
        // ignored, the write fails with an error instead, much as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered. The hard one stays, so that the process may raise the
        // limit again afterwards. The limit holds for each file and for all threads, hence also
        // for a save written aside.
        const rlimit full{100'000, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        work();
        setrlimit(RLIMIT_FSIZE, &usual);
    }

    TemporaryFolder temporary;
    // The space and the question mark are meant to be awkward: in a URI the latter would end the
    // path. The members build on one another, so their order matters.
    fs::path folder = temporary.path() / "saved data?";
    fs::path store = folder / "preferences.db";
    std::string log;
};

TEST_F(PreferenceStore, KeepsValuesWithTheirTypesAcrossRuns) {
    // Used as a name and as a value, this breaks any statement put together from text, and the
    // zero byte cuts any string measured by its terminator.
    const std::string awkward = "'); DROP TABLE preferences; --\0ђ"s;
    play(7);
    {
        Preferences preferences(folder);
        preferences.remove("hat");
        preferences.setText(awkward, awkward);
        preferences.setText("empty", "");
        preferences.setText("digits", "12");
        preferences.setFloat("whole", 3);
        preferences.setFloat("tenth", 0.1f);
        preferences.setFloat("zero", -0.0f);
        // SQLite turns a NaN bound as a number into NULL, so the save must cope with a value that
        // does not arrive as a float.
        preferences.setFloat("undefined", -NAN);
        EXPECT_TRUE(preferences.save());
    }
    Preferences preferences(folder);
    EXPECT_EQ(preferences.getInt("coins"), 7);
    EXPECT_FALSE(preferences.has("hat"));
    EXPECT_EQ(preferences.getText(awkward), awkward);
    EXPECT_EQ(preferences.getText("empty", "fallback"), "");
    EXPECT_EQ(preferences.getFloat("whole"), 3);
    EXPECT_EQ(preferences.getFloat("tenth"), 0.1f);
    // Types are not converted: the float 3 and the text "12" both give the fallback when asked for
    // as an int.
    EXPECT_EQ(preferences.getInt("whole", -1), -1);
    EXPECT_EQ(preferences.getInt("digits", -1), -1);

    preferences.removeAll();
    EXPECT_TRUE(preferences.save());
    EXPECT_FALSE(Preferences(folder).has("coins"));
    EXPECT_EQ(log, "");
}

TEST_F(PreferenceStore, AKillLosesNoReportedSaveAndSplitsNone) {
    // Kept from round to round, since each child goes on from the count that the last one left in
    // the store.
    int reported = 0;
    for (int round = 0; round < 30; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences preferences(folder);
            for (int count = preferences.getInt("count") + 1;; ++count) {
                preferences.setInt("count", count);
                preferences.setText("echo", std::string(9000, 'x') + std::to_string(count));
                // The count is sent only after save() has succeeded, so whatever the parent reads
                // must be on the disk. The loop has no other end than the kill or an error.
                if (!preferences.save() || write(reports[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // While the parent held this end open, the read loop below would wait forever instead of
        // meeting the end of the pipe.
        close(reports[1]);
        // Even rounds strike while the store is being opened, odd ones among the saves.
        if (round % 2 == 1) {
            EXPECT_GT(read(reports[0], &reported, sizeof reported), 0);
        }
        // The delay grows from 0 to 5.8 ms over the rounds, so the kill falls at differing points
        // of the work.
        std::this_thread::sleep_for(round * 200us);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &reported, sizeof reported) > 0) continue;
        close(reports[0]);

        const Preferences preferences(folder);
        const int count = preferences.getInt("count");
        // The kill may fall between a save and its report: after a report of 41 the store may hold
        // 42, but neither 40 nor 43.
        EXPECT_THAT(count, testing::AnyOf(reported, reported + 1));
        // Both values come from one save and must agree. The x before the number keeps 112 from
        // passing for 12, and the fallback "x0" fits a store killed before its first save.
        EXPECT_TRUE(preferences.getText("echo", "x0").ends_with(fmt::format("x{}", count)));
        reported = count;
    }
    EXPECT_EQ(log, "");
}

TEST_F(PreferenceStore, ADamagedStoreIsSetAsideAndTheBackupUsed) {
    // The damage runs from an emptied file to a single changed letter. The last leaves the
    // database well formed, so only a check of the contents can notice it.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(1); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.resize(bytes.size() - 5); },
        [](std::string& bytes) { bytes.assign(bytes.size(), 'x'); },
        [](std::string& bytes) { bytes[bytes.find("Explorer")] = 'I'; }};
    for (int number = 1; const auto& damage : damages) {
        SCOPED_TRACE(number);
        play(number);
        std::string damaged = bytesOf(store);
        damage(damaged);
        replaceFile(store, damaged);
        log.clear();

        Preferences preferences(folder);
        EXPECT_EQ(preferences.getInt("coins"), number);
        EXPECT_THAT(log, HasSubstr("restored from the backup"));
        preferences.setInt("stars", number);
        EXPECT_TRUE(preferences.save());
        EXPECT_EQ(Preferences(folder).getText("hat"), "Explorer");
        // The damaged bytes must be kept unchanged under a number that rises with each round, as
        // the earlier copies stay in the folder. The increment here also moves the loop on.
        EXPECT_TRUE(bytesOf(folder / fmt::format("preferences.db.damaged-{}", number++)) == damaged);
    }
}

TEST_F(PreferenceStore, StartsAfreshWhenTheBackupIsDamagedToo) {
    play(7);
    replaceFile(store, "rubbish");
    replaceFile(folder / "preferences.backup.db", "more rubbish");
    EXPECT_FALSE(Preferences(folder).has("coins"));
    play(8);
    EXPECT_EQ(Preferences(folder).getInt("coins"), 8);
    EXPECT_EQ(bytesOf(folder / "preferences.backup.db.damaged-1"), "more rubbish");
}

TEST_F(PreferenceStore, AFullDiskKeepsTheOldStateUntilThereIsRoom) {
    play(7);
    Preferences preferences(folder);
    preferences.setInt("coins", 8);
    // Twice the size that onAFullDisk allows, so the save fails, and the small change to the coins
    // must fail with it.
    preferences.setText("diary", std::string(200'000, 'x'));

    bool saved = true;
    onAFullDisk([&] { saved = preferences.save(); });

    EXPECT_FALSE(saved);
    EXPECT_THAT(log, HasSubstr("not saved"));
    EXPECT_EQ(preferences.getInt("coins"), 8);
    EXPECT_EQ(Preferences(folder).getInt("coins"), 7);
    // Nothing is set again: the failed save must have left its changes pending.
    EXPECT_TRUE(preferences.save());
    EXPECT_EQ(Preferences(folder).getInt("coins"), 8);
}

TEST_F(PreferenceStore, GatheredSavesGoToTheDiskAsideAndAFailedOneGoesWithTheNext) {
    play(7);
    Preferences preferences(folder);
    preferences.gatherSaves();
    const auto saveAndWait = [&] {
        // True even on the full disk, because a gathered save has not been written yet. Its
        // failure shows in the log.
        EXPECT_TRUE(preferences.save());
        preferences.saveGathered();
        preferences.finishSaves();
    };
    for (int coins = 8; coins <= 12; ++coins) {
        preferences.setInt("coins", coins);
        preferences.remove("hat");
        EXPECT_TRUE(preferences.save());
        // The next save is passed on without waiting for this one, so the store must keep their
        // order and end with 12.
        preferences.saveGathered();
    }
    preferences.finishSaves();
    EXPECT_EQ(Preferences(folder).getInt("coins"), 12);
    EXPECT_FALSE(Preferences(folder).has("hat"));

    preferences.setInt("coins", 13);
    preferences.setText("diary", std::string(200'000, 'x'));
    // The wait belongs inside the limit; otherwise the writing could happen after the limit was
    // lifted and succeed.
    onAFullDisk(saveAndWait);
    EXPECT_THAT(log, HasSubstr("not saved"));
    EXPECT_EQ(Preferences(folder).getInt("coins"), 12);

    preferences.setInt("stars", 3);
    saveAndWait();
    const Preferences disk(folder);
    EXPECT_EQ(disk.getInt("coins"), 13);
    EXPECT_EQ(disk.getText("diary").size(), 200'000u);
    EXPECT_EQ(disk.getInt("stars"), 3);
}

TEST_F(PreferenceStore, AReadOnlyFolderIsReadAndItsFailedSavesReported) {
    play(7);
    constexpr uid_t kNobody = 65534;  // Rights do not bind the superuser.
    const uid_t user = geteuid();
    const auto readOnly = static_cast<fs::perms>(0555);
    for (const fs::path& path : {store, folder, temporary.path()}) fs::permissions(path, readOnly);
    // Only the effective user changes, so the superuser can return below.
    if (user == 0 && seteuid(kNobody) != 0) GTEST_SKIP() << "There is no other user to become";
    {
        Preferences preferences(folder);
        EXPECT_EQ(preferences.getInt("coins"), 7);
        preferences.setInt("coins", 8);
        EXPECT_FALSE(preferences.save());
        EXPECT_THAT(log, testing::AllOf(HasSubstr("not saved"), testing::Not(HasSubstr("damaged"))));
    }
    // The superuser must be back before the rights are widened, since nobody does not own these
    // folders.
    EXPECT_EQ(seteuid(user), 0);
    for (const fs::path& path : {folder, temporary.path()}) fs::permissions(path, fs::perms::owner_all);
}

}  // namespace
}  // namespace platform

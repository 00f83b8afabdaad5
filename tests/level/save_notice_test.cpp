#include "level/interface/save_notice.h"

#include <sys/resource.h>

#include <csignal>

#include "level/level_game.h"
#include "level/texts/language_manager.h"

namespace level {
namespace {

/// While it lives, no file can grow beyond 100 kB, as if the disk were full.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit full{100'000, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

/// Saves as the game does at the end of a frame, and waits for the disk.
void saveAndWait(WholeGame& game) {
    prefs().save();
    game.frames(1);
    prefs().finishSaves();
}

/// What the notice says, in one row; empty while its camera is off.
std::string notice() {
    if (!find("SaveNotice/Camera").get<Camera>().enabled()) return "";
    std::string text = find("SaveNotice/Banner/Text").get<TextLabel>().text;
    std::ranges::replace(text, '\n', ' ');
    return text;
}

TEST(SaveNotice, TellsThePlayerWhileSavesFailAndOnceTheyWorkAgain) {
    WholeGame game;
    game.run("set-text choosenLanguage _fr\nboot\nuntil-scene MainScene");
    const std::string failing = LanguageManager::SavesFailing;
    const std::string working = LanguageManager::SavesWorking;
    EXPECT_THAT(failing, testing::HasSubstr("progression"));

    // A failure that the next save mends is not worth a word.
    {
        const FullDisk disk;
        prefs().setText("diary", std::string(200'000, 'x'));
        saveAndWait(game);
        EXPECT_TRUE(prefs().failing());
    }
    saveAndWait(game);
    EXPECT_FALSE(prefs().failing());
    game.frames(SaveNotice::kMomentFrames + 10);
    EXPECT_EQ(notice(), "");

    {
        const FullDisk disk;
        prefs().setText("diary", std::string(200'001, 'x'));
        saveAndWait(game);
        game.frames(SaveNotice::kMomentFrames);
        EXPECT_EQ(notice(), failing);
        game.frames(SaveNotice::kShownFrames);
        EXPECT_EQ(notice(), "") << "it only tells once";
        EXPECT_TRUE(prefs().failing());
    }
    game.frames(Preferences::kRetryFrames);
    prefs().finishSaves();
    game.frames(1);
    EXPECT_EQ(notice(), working);
    EXPECT_FALSE(prefs().failing());
    game.frames(SaveNotice::kShownFrames);
    EXPECT_EQ(notice(), "");
    game.takeErrors();
}

}  // namespace
}  // namespace level

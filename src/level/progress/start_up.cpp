// How the progress store reads its keys at boot. Whatever is stored, the game starts.

#include <climits>

#include "level/progress/progress_store.h"
#include "level/progress/stored_value.h"

namespace level {
namespace {

/// The stars that open each world, by the key "Tour". A world gives at most 198.
constexpr std::array<int, kWorldCount> kStarRequirements[] = {
    {0, 133, 283, 450, 616, 783},
    {0, 133, 333, 500, 666, 866},
    {0, 133, 366, 550, 733, 933},
};

int loadTotal(std::string_view key) {
    const int total = storedInt(key, 0, INT_MAX, 0);
    prefs().setInt(key, total);
    return total;
}

/// Reads a record of counts up to `most`, and stores it back in good form. False when there is none.
bool loadCounts(std::string_view key, int most, std::initializer_list<int*> counts) {
    const std::optional<std::string> text = storedText(key);
    if (!text) return false;

    std::vector<int> values;
    for (int* count : counts) {
        *count = recordField(*text, values.size(), 0, most, 0);
        values.push_back(*count);
    }
    const std::string mended = join(values, "#");
    if (mended != *text) setAside(key);
    prefs().setText(key, mended);
    return true;
}

}  // namespace

void StagesParser::onCreate() {
    instance = this;
    persistAs(object(), "StagesParserManager");

    loadBelongings();
    loadLevels();
    loadBonusLevels();
    loadWorlds();
    for (int world = 1; world <= kWorldCount; ++world) prefs().remove(fmt::format("WatchVideoWorld{}", world));
    prefs().save();

    stagesLoaded = true;
    startRoutine(checkInternetConnection());
}

void StagesParser::loadBelongings() {
    currentMoney = loadTotal("TotalMoney");
    currentBananas = loadTotal("TotalBananas");
    currentPoints = loadTotal("TotalPoints");
    if (!loadCounts("PowerUps", INT_MAX, {&powerup_doublecoins, &powerup_magnets, &powerup_shields})) storePowerUps();
    loadCounts("OdgledaoTutorial", kLastTutorialStage, {&odgledaoTutorial, &otvaraoShopNekad});
    jezikPromenjen = storedInt("JezikPromenjen", 0, 1, 0);
    svekupovineGlava = storedText("UserSveKupovineHats").value_or("");
    svekupovineMajica = storedText("UserSveKupovineShirts").value_or("");
    svekupovineLedja = storedText("UserSveKupovineBackPacks").value_or("");
}

void StagesParser::loadLevels() {
    const std::optional<std::string> text = storedText("AllLevels");
    const std::vector<std::string> stored = text ? split(*text, '_') : std::vector<std::string>();
    const int count = std::min<int>(std::ssize(stored), kLevelCount);

    bool malformed = false;
    for (int slot = 0; slot < kLevelCount; ++slot) {
        LevelRecord level = slot < count ? LevelRecord::parse(stored[slot], slot) : LevelRecord::fresh(slot);
        // A damaged record must not bar the way on from a level that was won.
        const bool damaged = slot < count && level.toString() != stored[slot];
        const bool reached = slot % kStagesPerWorld != 0 && record(slot - 1).won();
        if (level.locked() && (slot == 0 || (damaged && reached))) level.stars = LevelRecord::kOpen;
        allLevels[slot] = level.toString();
        malformed |= damaged;
    }
    // A list from a release with fewer levels opens the first of the new ones.
    if (count < kLevelCount && (!malformed || record(count - 1).won())) openLevel(count);

    surplusLevels.assign(stored.begin() + count, stored.end());
    if (malformed) setAside("AllLevels");
    storeLevels();
}

void StagesParser::loadBonusLevels() {
    const std::string text = storedText("BonusLevel").value_or("");
    bonusLevels = BonusRecords::parse(text).toString();
    // A list from a release with fewer worlds is only padded.
    if (!bonusLevels.starts_with(text)) setAside("BonusLevel");
    prefs().setText("BonusLevel", bonusLevels);
}

void StagesParser::loadWorlds() {
    const int tour = prefs().getInt("Tour", 1);
    const bool knownTour = tour >= 1 && tour <= std::ssize(kStarRequirements);

    totalSets = kWorldCount;
    totalStars = kLevelCount * kMaxStars;
    SetsInGame.assign(kWorldCount, Set(kStagesPerWorld));
    for (int world = 0; world < kWorldCount; ++world) {
        Set& set = SetsInGame[world];
        set.setID = std::to_string(world + 1);
        set.totalStarsInStage = kStagesPerWorld * kMaxStars;
        set.starRequirement = knownTour ? kStarRequirements[tour - 1][world] : 0;
        trenutniNivoNaOstrvu[world] = storedInt(fmt::format("TrenutniNivoNaOstrvu{}", world), 1, kStagesPerWorld, 1);
    }
    RecountTotalStars();
    openEarnedWorlds();
}

}  // namespace level

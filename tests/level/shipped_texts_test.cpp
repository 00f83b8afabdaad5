// The translations and the mission table that the game ships.

#include <set>

#include "level/level_game.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_effects.h"
#include "platform/text/font.h"

namespace level {
namespace {

using Texts = std::vector<std::string>;

// Six islands of 66 levels. The table holds one more record, which has no missions.
constexpr int kLevels = 396;

/// Read directly, so that English cannot stand in for a missing file.
Texts textsOf(std::string_view resource, std::string_view code) {
    Texts texts;
    const XmlElement root = loadXml(fmt::format("texts/{}{}.xml", resource, code));
    for (const XmlElement& element : root.children) texts.push_back(element.text);
    return texts;
}

Texts interfaceTexts(std::string_view code) {
    Texts texts = textsOf("xmls/inGameText/Language", code);
    // Unused entries are dropped before the languages are compared, so a text that is empty in
    // just one language shows up as a different count.
    std::erase(texts, "");
    return texts;
}

Texts tips(std::string_view code) {
    return textsOf("LoadingBackground/Loading", code);
}

Texts linesOf(const MissionTemplate& record, std::string_view code) {
    // Sets the static language and leaves it set, so a caller that needs another language
    // afterwards has to choose it again.
    LanguageManager::chosenLanguage = code;
    return split(record.IspisiDescriptionNaIspravnomJeziku(), '\n');
}

std::span<const MissionTemplate> levels() {
    // Leaves out the closing record without missions. The table must hold at least kLevels
    // records, because first does not check its argument.
    return std::span(MissionManager::missions).first(kLevels);
}

/// Every different line of the mission table.
Texts missionLines(std::string_view code) {
    // Levels share many of their lines, and the set keeps one of each. Two English lines that a
    // translation renders alike would therefore make its list shorter than the English one.
    std::set<std::string> lines;
    for (const MissionTemplate& record : levels()) {
        for (const std::string& line : linesOf(record, code)) lines.insert(line);
    }
    return {lines.begin(), lines.end()};
}

std::vector<MissionKind> kindsOf(const MissionTemplate& record) {
    // The kinds come out in the order of their enumerators, and the lines of a description have to
    // follow that same order.
    std::vector<MissionKind> kinds;
    for (int i = 0; i < kMissionKindCount; ++i) {
        if (record.target(static_cast<MissionKind>(i)) > 0) kinds.push_back(static_cast<MissionKind>(i));
    }
    return kinds;
}

struct Shipped : testing::Test {
    // The member game is constructed before this body runs, so it is ready to boot, and each test
    // gets a freshly booted one.
    Shipped() { game.run("boot"); }
    WholeGame game;
};

TEST_F(Shipped, LanguagesAreCompleteTranslatedAndHaveInk) {
    // The three functions have the same signature, so they can stand in one list as plain function
    // pointers.
    for (const auto read : {interfaceTexts, tips, missionLines}) {
        const Texts english = read(kEnglish);
        for (const std::string_view code : kLanguageCodes) {
            SCOPED_TRACE(code);
            const Texts texts = read(code);
            // Ends the test at a missing or surplus text, before the share of untranslated ones is
            // worked out from the wrong number.
            ASSERT_EQ(texts.size(), english.size());
            // A text counts as untranslated if it occurs anywhere in the English list, so one that
            // was copied to another place is noticed too.
            const auto untranslated = std::ranges::count_if(
                texts, [&](const std::string& text) { return std::ranges::count(english, text) > 0; });
            if (code != kEnglish && code != "_us") {
                // Some texts may well be the same in both languages. With 25 texts the limit is 25
                // / 6 = 4, so three may match and four may not.
                EXPECT_LT(untranslated, std::ssize(texts) / 6);
            }

            // Decoded first, because a font covers whole characters and not the bytes of their
            // encoding.
            for (const char32_t character : decodeUtf8(join(texts, ""))) {
                if (character == U'\n') continue;
                // Each font must cover the characters of all languages, including those that are
                // normally shown in another font.
                for (const char* font : {"FontDisplay", "FontHeavy", "FontThai"}) {
                    EXPECT_TRUE(Font::named(font).covers(character))
                        << font << " lacks " << encodeUtf8({&character, 1});
                }
            }
        }
    }
}

TEST_F(Shipped, InterfaceTextsReachTheirFields) {
    LanguageManager::chosenLanguage = "_de";
    // The static fields hold copies, so after a change of language they have to be filled again.
    LanguageManager::RefreshTexts();
    EXPECT_EQ(LanguageManager::Collect, "Abholen");
    EXPECT_EQ(LanguageManager::Yes, "Ja");
    // The translation has to keep the line break, because this prompt is made of two rows.
    EXPECT_THAT(split(LanguageManager::TutorialTapJump, '\n'), testing::SizeIs(2));
    EXPECT_EQ(LanguageManager::FollowUs, "Folge uns");
    EXPECT_EQ(LanguageManager::FrozenIsland, "Eisinsel");
}

TEST_F(Shipped, TipsAndMissionsStayReadableInTheirBoxes) {
    // Static because the lambda below captures nothing, while EXPECT_GT binds this constant to a
    // reference.
    static constexpr float kSmallest = 0.25f;  // A label's unit is 100 pixels of a screen 720 high.
    const auto expectReadable = [](TextLabel& label, Texts (*read)(std::string_view)) {
        for (const std::string_view code : kLanguageCodes) {
            LanguageManager::chosenLanguage = code;
            for (const std::string& text : read(code)) {
                // Set again for each text, since setText writes the fitted size here and the next
                // text would start from it. A text passes if it shrinks from 0.5 to something
                // above 0.25, that is, by less than half.
                label.characterSize = 2 * kSmallest;
                setText(label, text, Fit::Shrink);
                EXPECT_GT(label.characterSize, kSmallest) << text;
            }
        }
    };
    placePrefab("maps/mission_popup", {});
    expectReadable(find("Popup za Mission/Text/Mission 1").get<TextLabel>(), missionLines);
    // The board with the tips belongs to this scene, so its label can be looked up only after the
    // load.
    game.run("load LoadingScene");
    expectReadable(find("Tips/Board/Tip").get<TextLabel>(), tips);
}

TEST_F(Shipped, MissionsKeepTheirRules) {
    ASSERT_EQ(MissionManager::totalMissions, kLevels + 1);
    EXPECT_THAT(kindsOf(MissionManager::missions.back()), testing::IsEmpty());

    for (const MissionTemplate& record : levels()) {
        SCOPED_TRACE(record.level);
        const std::vector<MissionKind> kinds = kindsOf(record);
        EXPECT_THAT(kinds.size(), testing::AllOf(testing::Ge(1), testing::Le(3)));
        EXPECT_THAT(record.hero, testing::AnyOf("runner", "kelvane", "roller"));
        // A 3D hero's course holds diamonds, rings and walking robots, and he runs it; it has no gorillas.
        if (record.hero != "runner") {
            EXPECT_THAT(kinds, testing::Each(testing::AnyOf(MissionKind::Diamonds, MissionKind::Distance,
                                                            MissionKind::Coins, MissionKind::RobotWalk)));
        }
        EXPECT_LE(std::max({record.robot_fly, record.robot_roll, record.fly_gorilla, record.koplje_gorilla,
                            record.red_diamonds, record.blue_diamonds, record.green_diamonds}),
                  7);

        // Doing the missions and nothing else must not earn three stars.
        const int unavoidable =
            10 * record.coins + record.distance + 20 * record.barrels + 40 * (record.robot_walk + record.gorilla) +
            60 * (record.robot_fly + record.fly_gorilla) + 70 * (record.robot_roll + record.koplje_gorilla) +
            50 * (record.diamonds + record.red_diamonds + record.blue_diamonds + record.green_diamonds);
        // For example, 50 coins, a distance of 200 and 4 gorillas earn 500 + 200 + 160 = 860
        // points, so the level must ask for at least 861.
        EXPECT_GT(record.points, unavoidable);

        // Each line stands beside the icon of the mission in its place.
        for (const std::string_view code : kLanguageCodes) {
            const Texts lines = linesOf(record, code);
            // Guards the loop below, which uses one index for both lists.
            ASSERT_EQ(lines.size(), kinds.size()) << code;
            for (size_t i = 0; i < lines.size(); ++i) {
                // The target has to appear in plain digits: 1500 is found as "1500" but not as
                // "1,500" or "1.500".
                EXPECT_THAT(lines[i], testing::HasSubstr(std::to_string(record.target(kinds[i]))));
            }
        }
    }
}

TEST_F(Shipped, EveryIslandHasEveryKindOfMissionAndAsksMoreThanTheLast) {
    constexpr int kIslandLevels = 66;
    double meanBefore = 0;
    for (int first = 0; first < kLevels; first += kIslandLevels) {
        std::set<MissionKind> seen;
        int points = 0, runnerLevels = 0;
        for (const MissionTemplate& record : levels().subspan(first, kIslandLevels)) {
            // Collected before the hero is looked at, so levels of the 3D heroes count towards the
            // kinds although their points are left out below.
            for (const MissionKind kind : kindsOf(record)) seen.insert(kind);
            // A 3D hero's level asks for what its course holds, much the same on every island; the runner's grow.
            if (record.hero != "runner") continue;
            points += record.points;
            ++runnerLevels;
        }
        EXPECT_EQ(seen.size(), kMissionKindCount) << "from level " << first + 1;
        // Protects the division that follows.
        ASSERT_GT(runnerLevels, 0) << "from level " << first + 1;
        // A mean and not a sum, because the number of runner levels can differ from island to
        // island.
        const double mean = static_cast<double>(points) / runnerLevels;
        EXPECT_GT(mean, meanBefore) << "from level " << first + 1;
        meanBefore = mean;
    }
}

}  // namespace
}  // namespace level

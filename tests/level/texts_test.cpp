/*
 * Checks the way of a text from its XML resource into the static fields of LanguageManager and
 * StagesParser, and from there into labels that wrap and scale it to their box. Small resources
 * made by numbered show by their wording which file and which position a text came from. The label
 * tests place a prefab of known size, run one of the fitting functions on it and measure the
 * result. The chosen language is static and decides both the texts and the font, so it is set
 * before the call that depends on it.
 */
#include "level/level_game.h"
#include "level/texts/language_manager.h"
#include "level/texts/text_extensions.h"

namespace level {
namespace {

using namespace std::literals;

/// A resource whose children hold `prefix` and their position.
std::string numbered(std::string_view prefix, int count) {
    std::string children;
    // Positions count from 0: a prefix of "de" and a count of 2 give the texts de0 and de1.
    for (int i = 0; i < count; ++i) children += fmt::format("<t redniBroj=\"{1}\">{0}{1}</t>", prefix, i);
    return fmt::format("<texts>{}</texts>", children);
}

/// An outlined label with a box of 4 by 2.
TextLabel& placeLabel(std::string text, float size) {
    const PrefabParameters parameters{{"width", "4"}, {"height", "2"}, {"size", formatNumber(size)}};
    TextLabel& label = placePrefab("ui/label", {}, parameters).get<TextLabel>();
    // Written straight to the field, without fitting, so the size passed in is still the label's
    // size when a test begins.
    label.text = std::move(text);
    return label;
}

void expectFillsItsBox(const TextLabel& label) {
    // The fuller direction decides. A text of 3.2 by 1 has shares of 0.8 and 0.5 and passes by its
    // width, while anything above 1 sticks out of the box.
    const Vec2 share = label.size() / Vec2(4, 2);
    EXPECT_THAT(std::max(share.x, share.y), testing::AllOf(testing::Gt(0.7f), testing::Le(1))) << label.text;
}

TEST(Texts, AreReadByPositionOrElseInEnglish) {
    // The German file is complete, one text short, or not well-formed. In the last two cases the
    // English file replaces it as a whole, so even position 0 is English.
    const struct {
        std::string german, prefix;
    } files[] = {{numbered("de", 86), "de"}, {numbered("de", 85), "en"}, {"<texts><t>", "en"}};
    for (const auto& file : files) {
        isolated([&] {
            LevelGame game;
            game.addAsset("texts/xmls/inGameText/Language_en.xml", numbered("en", 86));
            game.addAsset("texts/xmls/inGameText/Language_de.xml", file.german);
            // The resources and the stored language have to be in place before the boot, which
            // reads them.
            game.run("set-text choosenLanguage _de\nboot");
            EXPECT_EQ(LanguageManager::Collect, file.prefix + "0");
            EXPECT_EQ(LanguageManager::Pause, file.prefix + "46");
            EXPECT_EQ(LanguageManager::LoadingTip3, file.prefix + "80");
            EXPECT_EQ(LanguageManager::FrozenIsland, file.prefix + "83");
            EXPECT_EQ(LanguageManager::SavesWorking, file.prefix + "85");
        });
    }
}

TEST(Texts, OfAnUnknownLanguageAreNeverLookedFor) {
    LevelGame game;
    game.addAsset("texts/LoadingBackground/Loading_en.xml", numbered("en", 25));
    // This file exists and is complete, so finding its texts would show that an unknown code had
    // been used to build a file name.
    game.addAsset("texts/LoadingBackground/Loading_xx.xml", numbered("xx", 25));
    LanguageManager::chosenLanguage = "_xx";
    StagesParser::reloadTips();
    // Of 25 tips the first 22 are kept, en0 to en21, while the list of picture numbers keeps all
    // 25.
    EXPECT_EQ(StagesParser::LoadingPoruke.size(), 22);
    EXPECT_EQ(StagesParser::LoadingPoruke.back(), "en21");
    EXPECT_EQ(StagesParser::RedniBrojSlike.size(), 25);
}

TEST(Label, GivesItsOutlineTheTextTheFontAndTheSize) {
    WholeGame game;
    // Placed without a text, so whatever the outline copies show later has come through setText.
    TextLabel& label = placeLabel("", 0.2f);
    for (const auto& [code, font] : {std::pair("_th", "FontThai"), {"_us", "FontDisplay"}, {"_de", "FontHeavy"}}) {
        LanguageManager::chosenLanguage = code;
        setText(label, "Text"s + code, Fit::Fill);
        ASSERT_EQ(label.object().childCount(), 8);
        for (const Object* outline : label.object().children()) {
            const TextLabel& copy = outline->get<TextLabel>();
            EXPECT_EQ(copy.text, label.text);
            EXPECT_EQ(copy.font->name(), font);
            EXPECT_EQ(copy.characterSize, label.characterSize);
        }
    }
}

TEST(Label, FitsItsBoxAndKeepsItsWords) {
    WholeGame game;
    // Covers a word that cannot be wrapped, rows that are already split, a leading space, and
    // scripts beyond Latin.
    for (const char* text : {"Go", "Donaudampfschifffahrt", "Jump on the heads of your enemies to knock them out",
                             "Two\nrows and more", " Starts with a space", "Уровень пройден", "关卡 完成"}) {
        // One size starts far below the box and one far above it, so fitting has to work in both
        // directions.
        for (const float size : {0.05f, 5.0f}) {
            TextLabel& label = placeLabel(text, size);
            refreshText(label, Fit::Fill);
            expectFillsItsBox(label);
            // The words are compared and not the whole string, because fitting may move line
            // breaks and change the spaces.
            EXPECT_EQ(splitWords(label.text), splitWords(text));
        }
    }
}

TEST(Label, KeepsItsSizeWhenThereIsNothingToFit) {
    WholeGame game;
    TextLabel& label = placeLabel("", 0.3f);
    setText(label, "", Fit::Fill);
    setText(label, "It fits", Fit::Shrink);
    // The collider is the box. It goes last, because the two calls before need it to show that an
    // empty text and a text that already fits leave the size alone.
    label.object().get<BoxCollider>().remove();
    setText(label, "No box, so no bounds at all", Fit::Fill);
    EXPECT_EQ(label.characterSize, 0.3f);
}

TEST(Label, IsAlsoFittedInTheOlderWays) {
    WholeGame game;
    const std::string text = "one two three four five six";
    TextLabel& atOnce = placeLabel(text, 0.7f);
    TextLabel& slowly = placeLabel(text, 0.7f);
    TextLabel& rowsOnly = placeLabel(text, 0.7f);
    LanguageManager::AdjustFontSize(atOnce, true);
    slowly.object().get<TextMeshEffects>().startRoutine(LanguageManager::helpfunk(slowly));
    TextMeshExtensions::AdjustFontSplitRows(rowsOnly, true);

    // Checked before a frame has passed: the routine has placed its first row and needs further
    // frames for the rest.
    EXPECT_EQ(slowly.text, "one two");
    game.wait(5);
    expectFillsItsBox(atOnce);
    // Given time, the routine arrives at the same rows as the call that fits at once.
    EXPECT_EQ(slowly.text, atOnce.text);
    EXPECT_EQ(rowsOnly.text, "one two\nthree four\nfive six");
    EXPECT_EQ(rowsOnly.characterSize, 0.7f);
}

TEST(LevelInterface, FitsEveryLanguageLegibly) {
    constexpr float kSmallestEm = 0.3f;
    // In units of 100 pixels this is a screen of 960 by 720. With the pulse of 1.15, the prompt at
    // rest may be just under 8.35 wide.
    constexpr float kNarrowestView = 9.6f;
    constexpr float kPromptPulse = 1.15f;
    for (const bool bonus : {false, true}) {
        isolated([&] {
            LevelGame game({.level = kStagesPerWorld, .bonus = bonus});
            game.boot();
            for (const std::string_view code : kLanguageCodes) {
                LanguageManager::chosenLanguage = code;
                LanguageManager::RefreshTexts();
                game.start();
                EXPECT_LT(find("GO screen Text").get<TextLabel>().size().x * kPromptPulse, kNarrowestView) << code;
                for (const Object* object : allObjects()) {
                    const Ref<TextMeshEffects> effects = object->tryGet<TextMeshEffects>();
                    // Labels without the effects, or with this flag set, are not held to the
                    // smallest size.
                    if (!effects || effects->neMenjajFont) continue;
                    const TextLabel& label = object->get<TextLabel>();
                    EXPECT_GE(label.characterSize, kSmallestEm) << code << ": " << label.text;
                }
            }
        });
    }
}

TEST(Rows, AreSplitByCharacterCount) {
    // Each word takes a space with it, so "aa bb " fills the row of six exactly and "cc " begins
    // the next.
    EXPECT_EQ(LanguageManager::SplitTextIntoRows("aa bb cc", 6), "aa bb \ncc ");
    // The result has 5 characters but 9 bytes, so it stays in one row of 6 only if characters are
    // counted.
    EXPECT_EQ(LanguageManager::SplitTextIntoRows("да\nда", 6), "да да");
    LanguageManager::chosenLanguage = "_ch";
    EXPECT_EQ(LanguageManager::SplitTextIntoRows("一二三四五", 3), "一二\n三四\n五");
    // Occurrences count from 0: the breaks are at 0 and 3, so number 1 is at 3.
    EXPECT_EQ(TextMeshExtensions::IndexOfOccurence("\nab\nc", "\n", 1), 3);
    // The search starts at index 2, past the break at 1, and replaces the one at 3.
    EXPECT_EQ(TextMeshExtensions::ReplaceNextOccurence("a\nb\nc", "\n", " ", 2), "a\nb c");
}

}  // namespace
}  // namespace level

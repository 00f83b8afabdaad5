// The older form of progress: <worlds><world id="1" req="0"><stage>3</stage>...</world>...</worlds>.

#include "level/fetch_text.h"
#include "level/progress/progress_store.h"

namespace level {
namespace {

// A withStarFile source: both the data-file and the fetch route use this name, and warnings carry
// it too.
constexpr std::string_view kFileName = "StarsAndStages.xml";
constexpr std::string_view kDataFileFlag = "firstSave18819";
constexpr std::string_view kStoredXml = "starsandstages";

/// Hands the newest copy of the file to `use`. One that cannot be read or used is logged, and changes nothing.
Routine withStarFile(void (*use)(XmlElement root)) {
    // Both routes below end in this listener. A fetch error is thrown here so that it meets the
    // same handler as a parse error or a value refused by `use`.
    const FetchListener listener = [use](const std::string& text, const std::string& error) {
        try {
            if (!error.empty()) throw Error(error);
            use(parseXml(text, kFileName));
        } catch (const Error& failure) {
            logWarning("Error se desio: {}, {}", failure.what(), kFileName);
        }
    };

    // The data file comes first while its flag is set, then the text in the preferences. An absent
    // data file falls through to the preferences, and the fetch runs only when neither gave a
    // text.
    std::optional<std::string> saved;
    if (prefs().has(kDataFileFlag)) saved = readDataFile(kFileName);
    if (!saved && prefs().has(kStoredXml)) saved = prefs().getText(kStoredXml);
    if (saved) {
        listener(*saved, {});
    } else {
        Routine fetch = fetchText(std::string(kFileName), listener);
        co_await std::move(fetch);
    }
}

int requireInt(std::string_view text) {
    const std::optional<int> value = parseInt(text);
    if (!value) fail("\"{}\" is not a whole number", text);
    return *value;
}

// Builds one world from its element. With 66 stages the set can give 3 * 66 = 198 stars.
Set readWorld(const XmlElement& world) {
    if (std::ssize(world.children) > kStagesPerWorld) fail("a world has too many stages");
    Set set(static_cast<int>(world.children.size()));
    set.starRequirement = requireInt(world.attribute("req"));
    set.setID = world.attribute("id");
    set.totalStarsInStage = kMaxStars * set.stagesOnSet;
    for (int stage = 0; stage < set.stagesOnSet; ++stage) {
        // Only the top is capped: a 5 becomes 3, while a negative number passes as it stands.
        set.SetStarOnStage(stage, std::min(requireInt(world.children[stage].text), kMaxStars));
    }
    return set;
}

}  // namespace

Routine StagesParser::LoadStages() {
    stagesLoaded = false;
    return withStarFile([](XmlElement root) {
        if (std::ssize(root.children) > kWorldCount) fail("there are too many worlds");
        std::vector<Set> sets;
        for (const XmlElement& world : root.children) sets.push_back(readWorld(world));

        // The sets were built in a local list, so an error in a late world leaves the sets in use
        // whole.
        SetsInGame = std::move(sets);
        totalSets = static_cast<int>(SetsInGame.size());
        totalStars = 0;
        for (const Set& set : SetsInGame) totalStars += set.totalStarsInStage;
        stagesLoaded = true;
    });
}

// Reads the newest copy again and replaces only the stage texts, so ids and requirements go back
// as they came.
Routine StagesParser::SaveStages() {
    return withStarFile([](XmlElement root) {
        // The file and the memory may differ in their number of worlds; the surplus of either is
        // passed over.
        for (size_t world = 0; world < std::min(root.children.size(), SetsInGame.size()); ++world) {
            int stage = 0;
            for (XmlElement& element : root.children[world].children) {
                element.text = std::to_string(SetsInGame[world].GetStarOnStage(stage++));
            }
        }
        if (prefs().has(kDataFileFlag)) logDebug("brisem iz persistent data xml");
        // With the flag gone, the next read takes the text stored below instead of the data file.
        prefs().remove(kDataFileFlag);
        prefs().setText(kStoredXml, formatXml(root));
        prefs().save();
        saving = true;
    });
}

}  // namespace level

/*
 * Turns an XML record into a MissionTemplate and looks up its targets and descriptions. Two tables
 * of member pointers carry the order for both jobs: read walks through them along the record's
 * elements, and the lookups index them by mission kind or language number. The enum, the language
 * codes, the tables and the XML must therefore keep the same order.
 */
#include "level/missions/mission_template.h"

#include "level/texts/language_manager.h"

namespace level {
namespace {

using Record = MissionTemplate;

/// By `MissionKind`, and then the score.
constexpr std::array kNumbers{
    &Record::robot_walk,     &Record::robot_fly,     &Record::robot_roll,     &Record::gorilla,  &Record::fly_gorilla,
    &Record::koplje_gorilla, &Record::diamonds,      &Record::coins,          &Record::distance, &Record::barrels,
    &Record::red_diamonds,   &Record::blue_diamonds, &Record::green_diamonds, &Record::points};

/// In the order of `kLanguageCodes`.
constexpr std::array kDescriptions{&Record::description_en,  &Record::description_us,  &Record::description_es,
                                   &Record::description_ru,  &Record::description_pt,  &Record::description_pt_br,
                                   &Record::description_fr,  &Record::description_tha, &Record::description_zh,
                                   &Record::description_tzh, &Record::description_ger, &Record::description_it,
                                   &Record::description_srb, &Record::description_tur, &Record::description_kor};

// This checks the sizes but not the order: two swapped entries would compile and exchange their
// values.
static_assert(kNumbers.size() == kMissionKindCount + 1 && kDescriptions.size() == kLanguageCodes.size());

}  // namespace

MissionTemplate MissionTemplate::read(const XmlElement& record) {
    constexpr size_t kElements = kNumbers.size() + kDescriptions.size();
    // 14 numbers and 15 descriptions make 29 elements. Further ones are ignored. The check lets
    // the iterator below advance without testing for the end.
    if (record.children.size() < kElements) fail("line {}: a record needs {} elements", record.line, kElements);

    MissionTemplate mission;
    mission.level = record.findAttribute("level").value_or("");
    mission.hero = record.findAttribute("hero").value_or("runner");
    mission.course = record.findAttribute("course").value_or("");
    // Read after the course, which it falls back on.
    mission.island = record.findAttribute("island").value_or(mission.course);
    auto element = record.children.begin();
    for (const auto number : kNumbers) {
        const std::optional<int> value = parseInt(element->text);
        if (!value) fail("line {}: \"{}\" is not a whole number", element->line, element->text);
        mission.*number = *value;
        ++element;
    }
    // Goes on where the numbers stopped, so the fifteenth element is the English description.
    for (const auto description : kDescriptions) mission.*description = element++->text;
    return mission;
}

int MissionTemplate::target(MissionKind kind) const {
    return this->*kNumbers[static_cast<int>(kind)];
}

std::string MissionTemplate::IspisiDescriptionNaIspravnomJeziku() const {
    const int number = languageNumber(LanguageManager::chosenLanguage);
    // Language numbers start at 1, so 1 picks the first description, and 0 stands for a code
    // without one.
    return number == 0 ? std::string() : this->*kDescriptions[number - 1];
}

}  // namespace level

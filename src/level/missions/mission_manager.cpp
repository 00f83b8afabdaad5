// The mission table, and counting.

#include "level/missions/mission_manager.h"

#include "level/fetch_text.h"
#include "level/manager/level_manager.h"
#include "level/progress/progress_store.h"

namespace level {
namespace {

constexpr Color kDone{0, 1, 0, 1};  ///< A mission is done when its label has this colour.
constexpr float kScoringDistance = 10;
constexpr int kDistancePoints = 10;

}  // namespace

void MissionManager::describe(Type<MissionManager>& type) {
    type.field("xmlName", &MissionManager::xmlName);
}

void MissionManager::onCreate() {
    instance = this;
    persistAs(object(), "MissionManager");
    logDebug("path: {}", xmlName);
    // The callback keeps its own copy of the path, so it does not reach back into this object when
    // the text arrives.
    startRoutine(fetchText(xmlName, [path = xmlName](const std::string& text, const std::string& error) {
        if (!error.empty()) fail("Error reading file from path! {}: {}", path, error);
        readTable(text, path);
    }));
}

void MissionManager::readTable(const std::string& text, std::string_view source) {
    const XmlElement root = parseXml(text, source);
    if (root.children.empty()) fail("{}: the mission table is empty", source);
    // Records are gathered in a local table and moved over only when each has been read. A bad
    // record therefore fails with the source and line named, and leaves missions, totalMissions
    // and stagesLoaded as they were.
    std::vector<MissionTemplate> table;
    try {
        for (const XmlElement& record : root.children) table.push_back(MissionTemplate::read(record));
    } catch (const Error& error) {
        fail("{}: {}", source, error.what());
    }
    missions = std::move(table);
    totalMissions = static_cast<int>(missions.size());
    StagesParser::stagesLoaded = true;
}

const MissionTemplate& MissionManager::playedRecord() {
    // Played levels count from 1: level 20 is index 19. With 101 records, a bonus level takes
    // index 100.
    const int index = StagesParser::bonusLevel ? totalMissions - 1 : StagesParser::currentLevel - 1;
    if (index < 0 || index >= totalMissions) fail("the mission table has no record {}", index + 1);
    return missions[index];
}

void MissionManager::setLevelMissions() {
    if (!StagesParser::bonusLevel && StagesParser::odgledaoTutorial == 0) return;
    // The distance from the start of the table turns the record back into the index that
    // OdrediMisiju takes.
    OdrediMisiju(static_cast<int>(&playedRecord() - missions.data()), false);
}

bool MissionManager::isActive(MissionKind kind) {
    return about(kind).active;
}

bool MissionManager::counts(MissionKind kind) {
    return isActive(kind) && about(kind).label;
}

bool MissionManager::isOpen(MissionKind kind) {
    // The label's colour is the stored state of the mission, so recolouring it elsewhere would
    // reopen or close the mission.
    return counts(kind) && about(kind).label->color != kDone;
}

void MissionManager::report(MissionKind kind, int total) {
    if (!counts(kind)) return;
    const int target = missions.at(currentLevel).target(kind);
    const bool alone = about(kind).splitField;
    // A split field shows the total alone, as "7", because its target has its own label. Others
    // show "7/12".
    showProgress(kind, alone ? std::to_string(total) : fmt::format("{}/{}", total, target), total >= target);
}

void MissionManager::DistanceEvent(float currentDistance) {
    if (!counts(MissionKind::Distance)) return;
    // Scores for exact multiples of 10: 30 gives points, 30.5 does not. A second report of 30
    // gives none, and neither does a 0 at the start, as previousDistance begins at 0.
    if (std::fmod(currentDistance, kScoringDistance) == 0 && currentDistance != previousDistance) {
        Manage::addPoints(kDistancePoints);
        previousDistance = currentDistance;
    }
    const bool reached = currentDistance >= static_cast<float>(missions.at(currentLevel).distance);
    showProgress(MissionKind::Distance, formatNumber(currentDistance), reached);
}

void MissionManager::showProgress(MissionKind kind, std::string text, bool reached) {
    const Kind& mission = about(kind);
    TextLabel& label = *mission.label;
    label.text = std::move(text);
    mission.effects->RefreshTextOutline(false, true, true);
    // The colour test lets a mission lower the open count once; later reports only refresh its
    // text.
    if (reached && label.color != kDone) {
        --NumberOfQuests;
        label.color = kDone;
        if (mission.splitField) label.object().child("../Target Number").get<TextLabel>().color = kDone;
        if (mission.supply == Supply::ByQuotaUntilDone && LevelAssembly::current) {
            LevelAssembly::current->resetPlacement(kind);
        }
    }
    // Tested on each report, also after the last mission is done. MissionComplete then stops at
    // postavioFinish, so the win is asked for once.
    if (NumberOfQuests <= 0) MissionComplete();
}

void MissionManager::MissionComplete() {
    if (postavioFinish) return;
    missionsComplete = postavioFinish = true;
    NotifyFinish();
}

void MissionManager::NotifyFinish() {
    Manage::Instance()->ShowWinScreen();
}

}  // namespace level

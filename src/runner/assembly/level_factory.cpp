/*
 * Grows a chain of terrain pieces and decides when each is filled. `onStart` derives the
 * difficulty, gathers the pools and lays the first pieces. After that each `Reposition` chooses a
 * free piece, joins it to the border in `GranicaDesno` and starts the filling routines on the next
 * piece of the queue, which may have been laid well before the newest. `PostaviFinish` only sets
 * flags, and a run of `extendChain` already under way checks for the finish before it lays its
 * piece.
 */
#include "runner/assembly/level_factory.h"

#include <algorithm>

#include "level/manager/level_manager.h"
#include "level/missions/mission_manager.h"
#include "level/progress/progress_store.h"
#include "runner/assembly/reusable.h"
#include "runner/hero/monkey_controller.h"
#include "runner/view.h"

namespace runner {
namespace {

using Use = LevelPrefabProperties::Use;

// The work of a piece is spread over these pauses, in seconds.
constexpr float kPauseBeforeChoosing = 0.25f;
constexpr float kPauseAroundLaying = 0.1f;
constexpr float kPauseBetweenFills = 0.35f;

constexpr float kDawdlingTime = 15;  // Seconds on one piece after which the next is left empty.

constexpr int kLevelsPerWorld = 20;
constexpr int kLevelsPerBand = 4;
constexpr int kTours = 3;
constexpr int kDifficultyPerTour = 2;

/// The bounds of an enemy slot's chance, by difficulty from 1.
constexpr std::pair<int, int> kEnemyChances[] = {{10, 15}, {10, 25}, {15, 30},  {20, 30},  {20, 40}, {25, 40},
                                                 {30, 50}, {40, 60}, {50, 70},  {65, 80},  {70, 80}, {75, 80},
                                                 {75, 85}, {80, 90}, {90, 100}, {100, 100}};

}  // namespace

void LevelFactory::describe(Type<LevelFactory>& type) {
    type.field("NormalEnv", &LevelFactory::NormalEnv);
    type.field("terrainPool", &LevelFactory::terrainPool);
    type.field("terenaUPocetku", &LevelFactory::terenaUPocetku);
    type.field("teren", &LevelFactory::teren);
    type.field("enemiesForInstantiate", &LevelFactory::enemiesForInstantiate);
    type.field("specialsForInstantiate", &LevelFactory::specialsForInstantiate);
    type.field("vremeTriggeraPoslednjegPrefaba", &LevelFactory::vremeTriggeraPoslednjegPrefaba);
    type.operation("Reposition", &LevelFactory::Reposition);
    type.operation("RepositionCoroutine", &LevelFactory::RepositionCoroutine);
    type.operation("PostaviFinish", &LevelFactory::PostaviFinish);
}

void LevelFactory::onCreate() {
    instance = this;
    LevelAssembly::current = this;
    level = StagesParser::currentLevel;
}

void LevelFactory::onStart() {
    tour = prefs().getInt("Tour", 1);
    MissionManager::setLevelMissions();
    Tezina();
    KorigujVerovatnocuZbogMisije(MissionQuota::State::Excluded, 0);

    // Static, so a value left by an earlier level would stop `extendChain` from laying anything.
    trebaFinish = false;
    pools = EntityPools::ofScene();
    Camera::main().object().child("Unistitelj").setX(leftOfView());

    GranicaDesno = find("Level_Start_01").child(kRightBorder);
    layStartPieces();
    if (StagesParser::bonusLevel) layFinish();
}

void LevelFactory::Tezina() {
    // Level 47 in tour 2 gives world 3, band 1 and 2 more for the tour: difficulty 6, with chances
    // from 25 to 39. A tour outside 1 to 3 leaves the difficulty as it was.
    if (tour >= 1 && tour <= kTours) {
        const int world = (level - 1) / kLevelsPerWorld + 1;
        const int band = (level - 1) % kLevelsPerWorld / kLevelsPerBand;
        overallDifficulty = world + band + (tour - 1) * kDifficultyPerTour;
    }
    readChanceRange();
}

void LevelFactory::readChanceRange() {
    // Below 1 the previous bounds stay; above the table's 16 rows the last row is used.
    if (overallDifficulty < 1) return;
    std::tie(dg, gg) = kEnemyChances[std::min<int>(overallDifficulty, std::size(kEnemyChances)) - 1];
}

void LevelFactory::postaviInicijalnuTezinu(const LevelPrefabProperties& piece) {
    // Read again, since `setDifficulty` may have changed the difficulty after `Tezina` ran.
    readChanceRange();
    const int chance = randomInt(dg, gg);
    for (const auto& slot : piece.enemiesSlots) slot->Verovatnoca = chance;
}

void LevelFactory::layStartPieces() {
    // A copy, from which each drawn entry is removed, so none is drawn twice and `teren` stays
    // whole. Running out of candidates gives a shorter start.
    std::vector<Ref<LevelPrefabProperties>> candidates = teren;
    std::erase_if(candidates, [](const auto& piece) { return piece->minimumLevel > level; });

    for (int place = 0; place < terenaUPocetku && !candidates.empty(); ++place) {
        const Ref<LevelPrefabProperties> piece = takeAtRandom(candidates);
        lay(*piece);
        piece->brojUNizu = place;
        prefaboviUIgri.push_back(piece);
        // Only the first piece is filled here. The others wait in the queue, with
        // `aktivniPrefabUIgri` left at the second.
        if (place > 0) continue;

        ++brojacPrefaba;
        ++aktivniPrefabUIgri;
        startRoutine(DodavanjeNeprijatelja(piece));
        startRoutine(DodavanjeEnvironment(piece));
        startRoutine(DodavanjeNovcica(piece));
        startRoutine(DodavanjeSpecial(piece));
    }
}

void LevelFactory::layFinish() {
    Object& finish = terrainPool->child("TerenPrefab11_Finish");
    attach(finish);
    GranicaDesno->get<Collider3D>().setEnabled(false);
    // Once out of the pool, the finish cannot be drawn by `chooseNextPiece`.
    finish.setParent({});
}

void LevelFactory::attach(Object& piece) {
    // The position must be read before `GranicaDesno` moves on to this piece's own border.
    piece.setPosition(GranicaDesno->position());
    GranicaDesno = piece.child(kRightBorder);
    restoreAll(piece);
}

void LevelFactory::lay(LevelPrefabProperties& piece) {
    attach(piece.object());
    GranicaDesno->get<Collider3D>().setEnabled(true);
    piece.slobodanTeren = Use::InUse;
    TereniKojiMoguDaDodju = piece.moguDaSeNakace;
}

bool LevelFactory::mozeDaSeNakaci(int tipTerena) const {
    return std::ranges::count(TereniKojiMoguDaDodju, tipTerena) > 0;
}

Ref<LevelPrefabProperties> LevelFactory::chooseNextPiece() {
    const auto mayFollow = [&](const LevelPrefabProperties& piece) {
        // An empty follower list admits any type except `kOnlyByName`, and the level bounds are
        // then not tested.
        if (TereniKojiMoguDaDodju.empty()) return piece.tipTerena != LevelPrefabProperties::kOnlyByName;
        return mozeDaSeNakaci(piece.tipTerena) && piece.minimumLevel <= level && level <= piece.maximumLevel;
    };

    std::vector<Ref<LevelPrefabProperties>> candidates;
    for (const Object* pooled : terrainPool->children()) {
        auto& piece = pooled->get<LevelPrefabProperties>();
        // A piece just released sits out this choice and can be drawn from the next one on, so an
        // extra call to this method changes later results.
        if (piece.slobodanTeren == Use::JustReleased) {
            piece.slobodanTeren = Use::Free;
        } else if (piece.slobodanTeren == Use::Free && mayFollow(piece)) {
            candidates.emplace_back(piece);
        }
    }
    return candidates.empty() ? nullptr : takeAtRandom(candidates);
}

Ref<LevelPrefabProperties> LevelFactory::takeFromQueue() {
    const float vremeTriggeraNovogPrefaba = Manage::Instance()->aktivnoVreme;
    // With pieces 0 to 3 queued and 1 next, a normal call returns 1. After 15 seconds or more it
    // skips to 2, and 1 stays empty.
    if (vremeTriggeraNovogPrefaba - vremeTriggeraPoslednjegPrefaba >= kDawdlingTime) ++aktivniPrefabUIgri;
    vremeTriggeraPoslednjegPrefaba = vremeTriggeraNovogPrefaba;

    // Relies on `extendChain` having just queued a piece: for an empty queue the unsigned size
    // less one would wrap around. The limit also means that the newest piece is never skipped.
    aktivniPrefabUIgri = std::min(aktivniPrefabUIgri, prefaboviUIgri.size() - 1);
    return prefaboviUIgri[aktivniPrefabUIgri++];
}

void LevelFactory::Reposition() {
    startRoutine(RepositionAndFillStuffCoroutine());
}

Routine LevelFactory::RepositionAndFillStuffCoroutine() {
    return extendChain(/*throughQueue=*/true);
}

Routine LevelFactory::RepositionCoroutine() {
    return extendChain(/*throughQueue=*/false);
}

// Counted from the start of a run, the choice comes at about 0.25 s, the laying at 0.35, enemies
// at 0.45, decoration at 0.8, coins at 1.15 and specials at 1.5. The fills are started and not
// awaited, so they may overlap.
Routine LevelFactory::extendChain(bool throughQueue) {
    co_await seconds(kPauseBeforeChoosing);
    Ref<LevelPrefabProperties> piece = chooseNextPiece();
    if (!piece) co_return;
    co_await seconds(kPauseAroundLaying);
    // `PostaviFinish` may have been called during the pauses. The chosen piece stays free, as it
    // is `lay` that marks it as used.
    if (trebaFinish) co_return;

    ++brojacPrefaba;
    piece->Newpos_object();
    lay(*piece);
    co_await seconds(kPauseAroundLaying);

    if (throughQueue) {
        prefaboviUIgri.push_back(piece);
        piece = takeFromQueue();
    }
    startRoutine(DodavanjeNeprijatelja(piece));
    co_await seconds(kPauseBetweenFills);
    startRoutine(DodavanjeEnvironment(piece));
    co_await seconds(kPauseBetweenFills);
    startRoutine(DodavanjeNovcica(piece));
    co_await seconds(kPauseBetweenFills);
    startRoutine(DodavanjeSpecial(piece));
}

void LevelFactory::PostaviFinish() {
    trebaFinish = true;
    MonkeyController2D::canRespawnThings = false;
}

}  // namespace runner

// The figure's walk along the path.

#include "frontend/menus/map/level_map.h"

namespace menus {
namespace {

// The key under which the walk is started and stopped, so that a new walk can replace a running
// one.
constexpr std::string_view kWalk = "KretanjeMajmunceta";

// A walk's speed, in units a frame, grows with its length.
constexpr float kSlowestStep = 0.065f;
constexpr float kFastestStep = 1;
constexpr int kPointsOnTheSpot = 4;  ///< The length that counts for a walk that stays at one point of the path.

constexpr float kTurnBlend = 0.2f;  ///< Each frame.

/// Where each sector of directions begins, in degrees clockwise from the right as seen from above.
constexpr std::array<float, 8> kSectorStarts = {22, 67, 112, 157, 202, 247, 292, 337};

/// The figure's yaw in each sector.
constexpr std::array<float, 8> angles = {102, 180, 232, 270, 323, 0, 45, 90};

/// The sector in which `target` lies from `start`, or -1 when they coincide.
int findAngleDir(const Object& start, Vec3 target) {
    // A zero direction has no angle, so the caller keeps the present facing.
    if (nearlyEqual(start.position(), target)) return -1;
    const Vec3 direction = target - start.position();
    const Vec3 right = start.rotation() * kRight;
    const float turn = angleBetween(direction, right);
    // The angle between two vectors ends at 180, so z decides the half: a target straight up the
    // map turns 90 from the right and becomes 270.
    const float angle = direction.z > right.z ? 360 - turn : turn;
    // For 270 six starts are passed, which gives sector 5 and a yaw of 0.
    const auto passed = std::ranges::upper_bound(kSectorStarts, angle) - kSectorStarts.begin();
    // The last sector runs across zero, from 337 to 22, so an angle of 10, which has passed no
    // start, belongs to it.
    return static_cast<int>(passed > 0 ? passed : std::ssize(kSectorStarts)) - 1;
}

// Returns the index of the first matching child, which is the unit that the walk's indices count
// in. Callers must check for -1 before they start a walk.
template <class Test>
int findPoint(const Object& path, std::string_view what, int number, Test&& test) {
    for (int i = 0; i < path.childCount(); ++i) {
        if (test(path.child(i).name())) return i;
    }
    logWarning("The map's path has no point for {} {}", what, number);
    return -1;
}

}  // namespace

int KameraMovement::GetMapLevelIndex(int level) const {
    return findPoint(*izmedjneTacke, "level", level,
                     [level](const std::string& name) { return parseInt(name) == level; });
}

int KameraMovement::GetWatchVideoIndex(int television) const {
    const std::string mark = fmt::format("tvtv{}", television);
    return findPoint(*izmedjneTacke, "television", television,
                     [&](const std::string& name) { return contains(name, mark); });
}

void KameraMovement::startWalk(Errand errand, int destination) {
    monkeyDestinationLevelIndex = destination;
    kretanjeDoKovcega = errand == Errand::Chest;
    televizorNaMapi = televizorIzabrao = errand == Errand::Television;
    // A walk to a chosen television passes the others on its way. The flag is only ever raised
    // here; `declineVideo` lowers it.
    prejasiTelevizor |= televizorIzabrao;
    resumeWalk();
}

void KameraMovement::resumeWalk() {
    // Two walks at once would both move the figure.
    stopRoutine(kWalk);
    majmun->get<Animator>().play("Running");
    startRoutine(kWalk, KretanjeMajmunceta());
}

void KameraMovement::stopWalk() {
    stopRoutine(kWalk);
    standStill();
}

void KameraMovement::standStill() {
    Animator& animator = majmun->get<Animator>();
    // Playing "Idle" again would restart it.
    if (animator.currentState() != "Idle") animator.play("Idle");
    PlaySounds::Stop_Run();
}

Routine KameraMovement::KretanjeMajmunceta() {
    const int points = std::abs(monkeyCurrentLevelIndex - monkeyDestinationLevelIndex);
    // Set once from the first frame's time and kept for the whole walk. At 60 frames a second 30
    // points give 0.5 units a frame, while 2 points give 0.033, which is raised to 0.065.
    const float brzina =  // Speed.
        clamp(deltaTime() * static_cast<float>(points > 0 ? points : kPointsOnTheSpot), kSlowestStep, kFastestStep);
    if (standsAtChest()) {
        // From a chest he first takes its steps in reverse, back to the path.
        co_await walkChestSteps(kovcegNaPocetku, false, brzina);
        StagesParser::pozicijaMajmuncetaNaMapi = Vec3(0);
    }
    co_await followPath(brzina);
    // `followPath` raises `televizorNaMapi` when a television stops him; the chest is not reached
    // yet then, and its errand is kept for `resumeWalk`.
    if (kretanjeDoKovcega && !televizorNaMapi) co_await walkChestSteps(trenutniKovceg, true, brzina);
    standStill();

    const bool atTelevision = std::exchange(televizorNaMapi, false);
    if (!atTelevision && kretanjeDoKovcega) {
        co_await enterBonusLevel();
        co_return;
    }
    if (!atTelevision) co_await view.slideToColumn(holderMajmun->position());
    while (!mapIsFree()) co_await nextFrame();  // The shop can be opened during a walk.
    atTelevision ? offerVideo() : chooseLevel(levelName);
}

Routine KameraMovement::followPath(float brzina) {
    const int direction = monkeyCurrentLevelIndex < monkeyDestinationLevelIndex ? 1 : -1;
    // Both ends are visited: from 5 to 2 the loop takes 5, 4, 3 and 2. It begins with the current
    // point because an interrupted walk may have left him short of it, and a walk on the spot
    // still makes one pass.
    for (int i = monkeyCurrentLevelIndex; i != monkeyDestinationLevelIndex + direction; i += direction) {
        const Ref<Object> point = izmedjneTacke->child(i);
        const bool televisionCalls = contains(point->name(), "tvtv") && point->active() && !prejasiTelevizor;
        if (televisionCalls && !nearlyEqual(holderMajmun->position(), point->position())) {
            stepTowards(point->position(), brzina);
            co_await endOfFrame();
            televizorNaMapi = true;
            // The resumed walk starts beyond the television: stopped by point 5 on the way from 3
            // to 8, he goes on from 6.
            monkeyCurrentLevelIndex = i + direction;
            co_return;
        }
        // Stored before the walk to the point, so a walk that is stopped halfway continues towards
        // it.
        monkeyCurrentLevelIndex = i;
        co_await walkTo(point->position(), brzina);
    }
}

Routine KameraMovement::walkChestSteps(Ref<Object> chest, bool towardsChest, float brzina) {
    std::vector<Vec3> steps;
    for (const Object* step : chest->child("Koraci do kovcega").children()) steps.push_back(step->position());
    if (!towardsChest) std::ranges::reverse(steps);
    for (const Vec3& step : steps) co_await walkTo(step, brzina);
}

Routine KameraMovement::walkTo(Vec3 point, float brzina) {
    while (!nearlyEqual(holderMajmun->position(), point)) {
        stepTowards(point, brzina);
        co_await nextFrame();
    }
}

void KameraMovement::stepTowards(Vec3 point, float brzina) {
    // Called each frame of the walk, so the sound starts only when it has run out.
    if (!isPlaying(PlaySounds::Run)) playSound(PlaySounds::Play_Run);
    if (const int angleDir = findAngleDir(*holderMajmun, point); angleDir >= 0) {
        // Turns a fifth of the remaining way each frame, so corners are rounded off and not
        // snapped.
        majmun->setLocalRotation(lerp(majmun->localRotation(), fromEuler({0, angles[angleDir], 0}), kTurnBlend));
        // The run turns his face to his right, so he is mirrored when that would be away from the player.
        majmun->setLocalScale({angles[angleDir] > 180 ? -1 : 1, 1, 1});
    }
    holderMajmun->setPosition(moveTowards(holderMajmun->position(), point, brzina));
}

}  // namespace menus

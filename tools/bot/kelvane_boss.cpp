#include "bot/kelvane_boss.h"

#include "bot/kelvane_sight.h"
#include "driver/control_commands.h"
#include "driver/player.h"

namespace bot {
namespace {

using namespace platform;

constexpr int kFramesPerLook = 3;
constexpr float kSightRange = 150;
constexpr int kColumns = 17, kRows = 12;  ///< Of the places on the screen where it looks for a boss.
constexpr float kLookWidth = 0.8f;        ///< Of what it looks along, so that a far boss is not missed.
constexpr int kLooksThrough = 3;          ///< Unseen things that a look passes through.
constexpr float kPastUnseen = 2;          ///< Beyond the face of one, where the look goes on.
constexpr int kDrawnDepth = 3;            ///< Below an object, how deep its drawn parts lie.
constexpr float kLowestRow = 0.2f, kHighestRow = 0.95f;

constexpr float kEngageReach = 70;  ///< How near a boss is when the fight starts, or any that he sees once he stops.
constexpr float kStopped = 1;       ///< Speed, below which he has stopped.
constexpr float kStrikeReach = 12;  ///< From his chest, how near a target is when he jumps for it.
constexpr float kHomingReach = 10;  ///< From his chest, how near a target is when "Jump" in the air homes onto it.
constexpr float kChest = 0.6f;
constexpr float kJumpPause = 0.6f, kAirPause = 0.25f;  ///< Seconds between jumps, and between presses in the air.
constexpr int kJumpHold = 10;                          ///< Frames that "Jump" is held for a high jump.
constexpr float kLostAfter = 4;  ///< Seconds without a boss in sight, after which the fight is given up.
constexpr float kLongestFight = 120;

// The thumb across: towards the line of the boss's target, within the road.
constexpr float kLineGain = 0.25f, kDriftGain = 0.25f;
constexpr float kRoadHalfWidth = 3.5f;

// Bombs: what falls within so much of him, and he steps aside from, by so much across.
constexpr float kBombNear = 4, kSideStep = 3;

/// Whether anything is drawn of the object, its parent or what it holds: what is not, such as the high walls that
/// close a yard, the eye looks through.
bool drawn(const Object& object, int depth = 0) {
    if (object.tryGet<Renderer>()) return true;
    if (depth == 0 && object.parent() && object.parent()->tryGet<Renderer>()) return true;
    if (depth == kDrawnDepth) return false;
    return std::ranges::any_of(object.children(), [&](const Object* child) { return drawn(*child, depth + 1); });
}

/// The boss whose body shows at that place on the screen, if any.
Ref<Object> bossAt(float across, float up) {
    Ray ray = rayAt(across, up);
    for (int look = 0; look < kLooksThrough; ++look) {
        const std::optional<Hit3D> hit = sphereCast(ray, kLookWidth, kSightRange, scenery(), Triggers::Ignore);
        if (!hit) return nullptr;
        for (Ref<Object> seen = hit->object(); seen; seen = seen->parent()) {
            if (seen->tag() == "Boss") return seen;
        }
        if (drawn(hit->object())) return nullptr;
        ray.origin += ray.direction * (hit->distance + kPastUnseen);
    }
    return nullptr;
}

/// The nearest boss that the screen shows.
Ref<Object> bossInSight(Vec3 feet) {
    Ref<Object> nearest;
    for (int row = 0; row < kRows; ++row) {
        const float up = kLowestRow + (kHighestRow - kLowestRow) * (static_cast<float>(row) + 0.5f) / kRows;
        for (int column = 0; column < kColumns; ++column) {
            const Ref<Object> boss = bossAt((static_cast<float>(column) + 0.5f) / kColumns, up);
            if (boss && (!nearest || glm::distance(boss->position(), feet) < glm::distance(nearest->position(), feet)))
                nearest = boss;
        }
    }
    return nearest;
}

/// Where the boss shows the mark to strike: its target, while it is shown. The boss was in sight a moment ago; as
/// a player does, it keeps in mind where the mark is while the hero flies past it.
std::optional<Vec3> targetOf(const Object& boss) {
    for (const Object* child : boss.children()) {
        if (child->tag() == "Target" && child->active()) return child->position();
    }
    return std::nullopt;
}

/// Whether the boss shows that it is beaten: it bursts and lists as it drops, or rises away with its blades stopped.
bool beaten(const Object& boss) {
    const Ref<Animator> animator = boss.tryGet<Animator>();
    return animator && animator->getBool("Died");
}

/// A bomb that falls near him, seen where the screen shows the road round his feet.
std::optional<Vec3> bombNear(Vec3 feet) {
    for (const float across : {-kBombNear / 2, 0.f, kBombNear / 2}) {
        for (const float along : {0.f, kBombNear / 2, kBombNear}) {
            const Vec3 place = feet + Vec3(along, 0.5f, across);
            const std::optional<Hit3D> hit = linecast(place + Vec3(0, 6, 0), place, scenery(), Triggers::Ignore);
            if (hit && contains(hit->object().name(), "Bomb")) return hit->point;
        }
    }
    return std::nullopt;
}

bool onFoot(std::string_view pose) {
    return pose.starts_with("Run") || pose == "Skate" || pose == "Land" || contains(pose, "Idle") ||
           contains(pose, "Walk") || contains(pose, "Brake") || contains(pose, "Drift") || contains(pose, "Slid");
}

bool inTheAir(std::string_view pose) {
    return pose == "Fall" || pose == "Hurdle" || pose.starts_with("Jump") || pose == "Ball" ||
           pose.starts_with("Homing Trick");
}

class Fight {
public:
    explicit Fight(Object& hero) : hero_(hero), lastZ_(hero.position().z) {}

    /// Plays until the boss is beaten, the hero is gone, or the boss stays out of sight.
    void play(Ref<Object> boss) {
        const float start = gameTime();
        float lastSeen = start;
        logDebug("the fast hero meets {} at x = {:.1f}, {:.1f} s into the game", boss->name(), hero_->position().x,
                 start);
        driver::holdButton("StrikeButton", false);
        while (hero_ && !game().quitRequested() && gameTime() < start + kLongestFight) {
            if (const Ref<Object> seen = bossInSight(hero_->position())) {
                boss = seen;
                lastSeen = gameTime();
            }
            if (!boss || beaten(*boss)) {
                logDebug("the fast hero beats the boss in {:.1f} s, {:.1f} s into the game", gameTime() - start,
                         gameTime());
                break;
            }
            if (gameTime() > lastSeen + kLostAfter) {
                logDebug("the fast hero loses sight of the boss at x = {:.1f}", hero_->position().x);
                break;
            }
            look(*boss);
            driver::runFrames(kFramesPerLook);
        }
        if (hero_) driver::pushStick(0, 1);
    }

private:
    void look(const Object& boss) {
        const std::string_view pose = hero_->get<Animator>().currentState();
        const Vec3 feet = hero_->position();
        const Vec3 chest = feet + Vec3(0, kChest, 0);
        const std::optional<Vec3> target = targetOf(boss);

        // Across the road, to the line of the mark, or of the boss while it shows none; aside from a bomb.
        float line = std::clamp((target ? *target : boss.position()).z, -kRoadHalfWidth, kRoadHalfWidth);
        if (const std::optional<Vec3> bomb = bombNear(feet)) {
            line =
                std::clamp(bomb->z > feet.z ? feet.z - kSideStep : feet.z + kSideStep, -kRoadHalfWidth, kRoadHalfWidth);
        }
        const float drift = (feet.z - lastZ_) / (kFramesPerLook * kFrameTime);
        lastZ_ = feet.z;
        driver::pushStick(std::clamp(kLineGain * (feet.z - line) + kDriftGain * drift, -1.f, 1.f), 1);

        if (!target) return;
        const float reach = glm::distance(*target, chest);
        if (onFoot(pose) && reach < kStrikeReach && gameTime() > lastJump_ + kJumpPause) {
            logDebug("the fast hero jumps at the boss, {:.1f} away", reach);
            lastJump_ = gameTime();
            press(kJumpHold);
        } else if (inTheAir(pose) && reach < kHomingReach && gameTime() > lastTap_ + kAirPause) {
            lastTap_ = gameTime();
            press(2);
        }
    }

    void press(int frames) {
        driver::holdButton("Jump", true);
        driver::runFrames(frames);
        driver::holdButton("Jump", false);
    }

    Ref<Object> hero_;
    float lastZ_;
    float lastJump_ = -kJumpPause;
    float lastTap_ = -kAirPause;
};

}  // namespace

bool fightBoss(Object& hero) {
    // A shortcut that changes nothing: with no boss within sight's range, the screen cannot show one.
    const std::vector<Object*> bosses = findAllTagged("Boss");
    if (std::ranges::none_of(bosses, [&](const Object* boss) {
            return glm::distance(boss->position(), hero.position()) < kSightRange;
        })) {
        return false;
    }
    const Ref<Object> boss = bossInSight(hero.position());
    if (!boss || beaten(*boss) || !onFoot(hero.get<Animator>().currentState())) return false;
    const bool stopped = glm::length(hero.get<Body3D>().velocity) < kStopped;
    if (!stopped && glm::distance(boss->position(), hero.position()) > kEngageReach) return false;
    Fight(hero).play(boss);
    return true;
}

}  // namespace bot

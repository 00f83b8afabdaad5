/*
 * Takes a snapshot of the track around the hero: ground heights in a row of samples, the bounds of
 * platforms and walls, and a list of things to gain or avoid, each with a shape, a worth and a
 * predicted path. The constructor fills in the ground first, then sorts the colliders in view, and
 * adds enemies last, because their paths are simulated over the ground and ledges found before.
 * Afterwards `groundAt`, `floorUnder`, `Thing::at` and `Shape::gapTo` answer queries from the
 * snapshot without searching the scene again.
 */
#include "bot/course.h"

#include <algorithm>

#include "bot/skill.h"
#include "level/missions/mission_manager.h"
#include "runner/enemies/enemy.h"
#include "runner/hero/surfaces.h"
#include "runner/props/barrel.h"
#include "runner/props/track_helpers.h"
#include "runner/view.h"

namespace bot {
namespace {

using enum MissionKind;

// With the radius below, the samples run from 20 behind the hero to 60 ahead: 80 units, or 320
// samples.
constexpr Vec2 kSightOffset{20, 6};  // From the hero to the middle of what it looks at.
constexpr float kSightRadius = 40;
constexpr float kSamplesPerUnit = 4;  // Of the ground.
constexpr float kNoGround = -1000;

constexpr float kAttentionSpan = 24;  // Units of track that are attended to, or not, as one.

/// What a touch is worth, where a unit of progress is worth 1.
struct Worth {
    float asTarget;  ///< While an open mission counts it.
    float asTreasure;
};
constexpr Worth kPrizeWorth{150, 25};
constexpr Worth kCoinWorth{12, 5};
constexpr float kBananaWorth = 100;
constexpr float kShieldWorth = 60;
// Negative, so fog is a cost; not being 0, it still gets past the filter in `addItem`.
constexpr float kFogWorth = -8;

// The space that a weapon sweeps, from its holder's feet.
constexpr Shape kSpearReach{{-3.6f, 2.5f}, {3.2f, 0.6f}, 0.5f};
// The half size leaves out the radius, so this reaches from 9.55 in front of the holder, on the
// left, to 0.55 behind.
constexpr Shape kBoomerangReach{{-4.5f, 2.1f}, {4.5f, 0.9f}, 0.55f};

/// What the thing is worth to the bot's skill, if it counts for these missions.
float worthOf(const Object& thing, std::initializer_list<MissionKind> kinds, Worth worth = kPrizeWorth) {
    // Seeding by level and stretch gives the same draw at every look, so a thing does not flicker
    // between wanted and ignored. At x = 100 the stretch is 4, which spans about 84 to 108; a
    // lapse of 0.7 there ignores targets if `skill.targets` is 0.6.
    const auto stretch = static_cast<uint32_t>(roundToInt(thing.position().x / kAttentionSpan));
    const float lapse = Random(static_cast<uint64_t>(MissionManager::currentLevel) << 32 | stretch).nextFloat(0, 1);
    if (std::ranges::any_of(kinds, MissionManager::isOpen)) return lapse <= skill.targets ? worth.asTarget : 0;
    return lapse <= skill.treasure ? worth.asTreasure : 0;
}

float worthOfKill(const BabunDogadjaji_new& enemy) {
    const Object& whole = *enemy.object().parent()->parent();
    if (contains(whole.name(), "Gorilla")) {
        // A plain gorilla just lists its kind twice, which changes nothing in a test for any open
        // mission.
        return worthOf(whole, {Gorilla, enemy.fly ? FlyGorilla : enemy.koplje ? SpearGorilla : Gorilla});
    }
    return worthOf(whole, {enemy.fly ? RobotFly : enemy.boomerang ? RobotRoll : RobotWalk});
}

/// 0 for what is no prize.
float worthOfItem(const Object& item) {
    const std::string& name = item.name();
    if (item.tag() == "Novcic") return worthOf(item, {Coins}, kCoinWorth);
    if (item.tryGet<BarrelExplode>()) return contains(name, "TNT") ? 0 : worthOf(item, {Barrels});
    if (contains(name, "Diamond_collect")) {
        return worthOf(item, {Diamonds, contains(name, "Red")    ? RedDiamonds
                                        : contains(name, "Blue") ? BlueDiamonds
                                                                 : GreenDiamonds});
    }
    // The exact names must be tested before the "_collect" suffix below, which would otherwise
    // price them as coin prizes.
    if (name == "Banana_collect") return kBananaWorth;
    if (name == "Shield_collect") return kShieldWorth;
    if (name == "BananaFog") return kFogWorth;
    return name.ends_with("_collect") || contains(name, "CoinsBag") ? worthOf(item, {Coins}) : 0;
}

// Boxes keep square corners; other colliders are rounded by their shorter half. Bounds of 4 by 2
// become a line of half length 1, thickened by 1.
Shape shapeOf(const Collider2D& collider) {
    const Bounds bounds = collider.bounds();
    const Vec2 half = bounds.extents();
    const float radius = dynamic_cast<const BoxCollider2D*>(&collider) ? 0 : std::min(half.x, half.y);
    return {bounds.center(), half - radius, radius};
}

/// The height of an enemy that hops on the spot, so many seconds after a take-off.
float hopHeight(float time) {
    constexpr float kPeriod = 1.67f, kPeak = 0.65f, kHalfFlight = 0.55f, kHeight = 8;
    // A parabola that is above 0 from 0.1 to 1.2 seconds of each period: 6 at 0.375, the full 8 at
    // 0.65.
    const float fromPeak = (std::fmod(time, kPeriod) - kPeak) / kHalfFlight;
    return kHeight * std::max(0.0f, 1 - fromPeak * fromPeak);
}

std::vector<Vec2> hopPath(const Animator& animator) {
    constexpr float kHopTime = 1.2f, kRestClipTime = 2.4f;
    const std::string_view state = animator.currentState();
    // Turns the animation into seconds since take-off: halfway through "Jump2" is 0.6. In any
    // other state the enemy is taken to be just taking off.
    const float now = state == "Jump2"    ? animator.normalizedTime() * kHopTime
                      : state == "Landed" ? kHopTime + animator.normalizedTime() * kRestClipTime
                                          : 0;
    std::vector<Vec2> path;
    for (int step = 0; step <= kStepsAhead; ++step) {
        path.emplace_back(0, hopHeight(now + static_cast<float>(step) * kFixedStep) - hopHeight(now));
    }
    return path;
}

/// Where an enemy goes if it keeps on as it does, while the view moves on at `viewSpeed`.
std::vector<Vec2> pathOf(const BabunDogadjaji_new& enemy, const Course& course, float viewSpeed) {
    constexpr float kLeapInsideView = 30;
    constexpr Vec2 kLeapVelocity{-7.65f, 43};

    const Object& body = *enemy.object().parent();
    if (enemy.jump) return hopPath(body.get<Animator>());
    const Vec2 start = body.position();
    Vec2 velocity = body.get<Body2D>().velocity;
    // An empty path means that the thing stays where it is, as `Thing::at` reads it.
    if (velocity == Vec2(0)) return {};

    float leapLine = rightOfView() - kLeapInsideView;
    // The leap line travels with the view. An enemy already left of it gets no leap, and the
    // exchange below lets the others leap once only.
    bool willLeap = enemy.runAndJump && start.x >= leapLine;
    std::vector<Vec2> path;
    for (Vec2 place = start; path.size() <= kStepsAhead;) {
        path.push_back(place - start);
        leapLine += viewSpeed * kFixedStep;
        if (place.x < leapLine && std::exchange(willLeap, false)) velocity = kLeapVelocity;
        if (!enemy.fly) velocity.y -= kGravity * kFixedStep;
        const Vec2 next = place + velocity * kFixedStep;
        // Probing from half a unit above lets a low step count as floor, which a falling enemy
        // then lands on.
        const float floor = enemy.fly ? kNoGround : course.floorUnder({next.x, place.y + 0.5f});
        // The place was stored above, so the path still grows and the loop ends.
        if (floor > place.y + 1) continue;  // Against a cliff.
        place = {next.x, std::max(next.y, floor)};
        if (next.y < floor) velocity.y = 0;
    }
    return path;
}

/// Whether any of it is on screen: the bot knows no more of the track than a player sees.
bool isInView(const Bounds& bounds) {
    const Camera& camera = Camera::main();
    const Vec2 eye = camera.object().position();
    const Vec2 half = camera.halfExtents();
    return bounds.max.x >= eye.x - half.x && bounds.min.x <= eye.x + half.x && bounds.max.y >= eye.y - half.y &&
           bounds.min.y <= eye.y + half.y;
}

}  // namespace

float Shape::gapTo(Vec2 feet) const {
    // The capsule is a line from 1 to 3 above the feet, thickened by 1.
    const Vec2 apart = glm::abs(feet + Vec2(0, 2) - center) - half - Vec2(0, 1);
    // Zero or less is a touch. For feet at (0, 0) and a shape at (5, 2) with half size (1, 0) and
    // radius 0.5, the gap is 4 - 0.5 - 1 = 2.5.
    return glm::length(glm::max(apart, 0.0f)) - radius - 1;
}

Shape Thing::at(int step) const {
    Shape moved = shape;
    // Past the last predicted step the thing rests at the end of its path.
    if (!path.empty()) moved.center += path[std::min(step, kStepsAhead)];
    return moved;
}

Course::Course(const MonkeyController2D& hero)
    : left_(hero.position().x + kSightOffset.x - kSightRadius),
      heights_(static_cast<size_t>(2 * kSightRadius * kSamplesPerUnit), kNoGround) {
    const Vec2 middle = hero.position() + kSightOffset;
    // Twice the radius, so that ground far above or below is still found near both ends of the
    // samples.
    for (const Ref<Collider2D>& collider : overlapCircle(middle, 2 * kSightRadius, groundLayer())) {
        if (const auto* ground = dynamic_cast<GroundCollider2D*>(collider.get())) addGround(ground->worldPoints());
    }
    assumeGroundGoesOn();

    std::vector<const Object*> enemies;
    for (const Ref<Collider2D>& collider : overlapCircle(middle, kSightRadius)) {
        const Object& object = collider->object();
        if (!isInView(collider->bounds())) continue;
        if (object.tag() == kBounceWallTag) {
            walls.push_back(collider->bounds());
        } else if (platformLayer().contains(object.layer())) {
            if (!collider->isTrigger()) platforms.push_back(collider->bounds());
        } else if (object.tryGet<BabunDogadjaji_new>()) {
            // An enemy can have several colliders in view, but `addEnemy` gathers them all at
            // once.
            if (std::ranges::count(enemies, &object) == 0) enemies.push_back(&object);
        } else {
            addItem(*collider);
        }
    }
    // Only now are all ledges known, which `pathOf` needs through `floorUnder`.
    for (const Object* enemy : enemies) addEnemy(*enemy, hero);
    std::ranges::stable_sort(things, {}, &Thing::kind);
}

void Course::addGround(const std::vector<Vec2>& points) {
    const auto sampleAt = [&](float x) {
        // The first sample at or right of x. Neighbouring segments thus never write the same
        // sample, and a vertical or backward one writes none, which also avoids dividing by zero.
        return std::clamp(static_cast<int>(std::ceil((x - left_) * kSamplesPerUnit)), 0,
                          static_cast<int>(heights_.size()));
    };
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1];
        const Vec2 to = points[i];
        for (int sample = sampleAt(from.x); sample < sampleAt(to.x); ++sample) {
            const float x = left_ + static_cast<float>(sample) / kSamplesPerUnit;
            heights_[sample] = lerp(from.y, to.y, (x - from.x) / (to.x - from.x));
        }
    }
}

void Course::assumeGroundGoesOn() {
    // Beyond the right edge of the view the ground is taken to go on as it was last seen, since nothing kills a
    // falling hero and the next look comes long before the hero gets there.
    const float edge = rightOfView();
    const auto firstUnseen =
        static_cast<size_t>(std::clamp((edge - left_) * kSamplesPerUnit, 0.0f, static_cast<float>(heights_.size())));
    // With nothing in view there is no last height to carry on.
    if (firstUnseen == 0) return;
    std::fill(heights_.begin() + static_cast<std::ptrdiff_t>(firstUnseen), heights_.end(), heights_[firstUnseen - 1]);
}

void Course::addItem(const Collider2D& collider) {
    const Object& item = collider.object();
    Thing thing{.shape = shapeOf(collider), .worth = worthOfItem(item)};
    if (item.tag() == "Enemy") {
        if (item.tryGet<FreezeRotation>()) return;  // A weapon, which comes with its holder.
        thing.kind = Thing::Kind::Danger;
    } else if (item.tag() == kVineTag) {
        thing.kind = Thing::Kind::Vine;
        thing.anchor = item.position();
    } else if (thing.worth == 0) {
        return;
    }
    thing.group = groups_++ % kMostGroups;
    things.push_back(std::move(thing));
}

void Course::addEnemy(const Object& logic, const MonkeyController2D& hero) {
    const auto& enemy = logic.get<BabunDogadjaji_new>();
    const Object& body = *logic.parent();
    // One path serves all parts, so head, body and weapon move together and share a group.
    const std::vector<Vec2> path = pathOf(enemy, *this, std::abs(hero.maxSpeedX));
    const int group = groups_++ % kMostGroups;
    const auto add = [&](Thing::Kind kind, Shape shape, float worth) {
        things.push_back({.kind = kind, .shape = shape, .worth = worth, .group = group, .path = path});
    };

    // Only the head carries the worth of the kill; the other parts are pure danger.
    add(Thing::Kind::Head, shapeOf(body.child("_BabunNadrlja").get<Collider2D>()), worthOfKill(enemy));
    for (const Ref<Collider2D>& part : logic.getAll<Collider2D>()) add(Thing::Kind::Danger, shapeOf(*part), 0);
    if (enemy.koplje || enemy.boomerang) {
        Shape reach = enemy.koplje ? kSpearReach : kBoomerangReach;
        reach.center += Vec2(body.position());
        add(Thing::Kind::Danger, reach, 0);
    }
}

float Course::groundAt(float x) const {
    const int sample = static_cast<int>((x - left_) * kSamplesPerUnit + 0.5f);
    // Takes the nearest sample; an x outside the row gets the height at its nearer end.
    return heights_[std::clamp(sample, 0, static_cast<int>(heights_.size()) - 1)];
}

float Course::floorUnder(Vec2 feet) const {
    constexpr float kOverhang = 0.4f;
    float floor = groundAt(feet.x);
    for (const std::vector<Bounds>* ledges : {&platforms, &walls}) {
        for (const Bounds& ledge : *ledges) {
            const bool over = feet.x > ledge.min.x - kOverhang && feet.x < ledge.max.x + kOverhang;
            // A ledge above the feet is passed beneath: a top at 5 holds feet at 5 but not at 4.9.
            // The ground counts even when higher than the feet, which is how `pathOf` notices a
            // cliff.
            if (over && ledge.max.y <= feet.y) floor = std::max(floor, ledge.max.y);
        }
    }
    return floor;
}

}  // namespace bot

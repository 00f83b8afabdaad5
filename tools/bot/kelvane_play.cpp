#include "bot/kelvane_play.h"

#include "driver/control_commands.h"
#include "driver/player.h"
#include "level/manager/level_manager.h"

namespace bot {
namespace {

using namespace platform;
using level::Manage;

constexpr int kFramesPerLook = 3;
constexpr float kStuckTime = 10;  ///< Seconds without progress along the run.

// Where it looks, in shares of the screen from its bottom left: a row a little below the middle shows the road some
// way ahead of the hero, and a lower one, either side of him, its edges.
constexpr float kAheadRow = 0.44f, kEdgeRow = 0.25f;
constexpr float kMiddle = 0.5f, kLeft = 0.2f, kRight = 0.8f;
constexpr float kSightRange = 120;

constexpr float kDrop = 2.5f;       ///< Below the hero's feet, where the road seen ahead is a pit's floor.
constexpr float kJumpPause = 1.2f;  ///< Seconds between jumps.
constexpr float kSteer = 0.6f;      ///< Of the stick, away from an edge.
constexpr float kBoostFrom = 30;    ///< On the gauge, which runs to 100.

/// What the main camera shows at that place on the screen, leaving out the hero and the interface.
std::optional<Hit3D> seenAt(float across, float up) {
    const Vec2 pixel = Vec2(across, up) * Vec2(screenSize());
    const LayerMask scenery = pickableLayers().without(Layer("Hero")).without(Layer("UI")).without(Layer("Interface"));
    return raycast(Camera::main().screenRay(pixel), kSightRange, scenery, Triggers::Ignore);
}

bool isRail(const Hit3D& hit) {
    return contains(hit.collider->object().name(), "@GR");
}

class Runner {
public:
    explicit Runner(Object& hero) : hero_(hero) {}

    /// One look at the screen, and what the thumbs do about it.
    void look() {
        const float feet = hero_->position().y;
        const std::optional<Hit3D> ahead = seenAt(kMiddle, kAheadRow);
        const std::optional<Hit3D> left = seenAt(kLeft, kEdgeRow);
        const std::optional<Hit3D> right = seenAt(kRight, kEdgeRow);

        const bool gap = !ahead || ahead->point.y < feet - kDrop;
        const bool rail = ahead && isRail(*ahead);
        if ((gap || rail) && gameTime() > lastJump_ + kJumpPause) {
            logDebug("the fast hero jumps at x = {:.1f} for {}", hero_->position().x, rail ? "a rail" : "a gap");
            jump();
        }

        float steer = 0;
        if (!left && right) steer = kSteer;
        if (left && !right) steer = -kSteer;
        driver::pushStick(steer, 1);

        const Ref<Object> gauge = tryFind("Touch Controls/Controls/Boost");
        const bool charged = gauge && gauge->get<FillBar>().value() > kBoostFrom;
        boost(charged && !gap && left && right);
    }

    float x() const { return hero_ ? hero_->position().x : 0; }
    bool alive() const { return static_cast<bool>(hero_); }

    void letGo() {
        boost(false);
        driver::releaseStick();
    }

private:
    void jump() {
        lastJump_ = gameTime();
        boost(false);
        driver::holdButton("Jump", true);
        driver::runFrames(kFramesPerLook);
        driver::holdButton("Jump", false);
    }

    void boost(bool on) {
        if (on == boosting_) return;
        boosting_ = on;
        driver::holdButton("StrikeButton", on);
    }

    Ref<Object> hero_;
    float lastJump_ = -kJumpPause;
    bool boosting_ = false;
};

}  // namespace

Report playKelvane(float seconds) {
    Report report;
    std::optional<Runner> runner;
    std::optional<Vec2> lastExit;
    float furthest = 0;
    float sinceProgress = 0;
    const long lastFrame = frameCount() + roundToInt(seconds * kFramesPerSecond);
    while (frameCount() < lastFrame && !game().quitRequested()) {
        const Ref<Manage> manager = Manage::Instance();
        if (manager && manager->won()) {
            if (runner) runner->letGo();
            runner.reset();
            const std::optional<Vec2> exit = driver::findTapPoint("Button Next_Win");
            const std::optional<Vec2> before = std::exchange(lastExit, exit);
            report.won = exit && before && glm::distance(*exit, *before) < 1;
            if (report.won) break;
            driver::runFrames(kFramesPerLook);
            continue;
        }
        const Ref<Object> hero = tryFindTagged("Player");
        if (!runner || !runner->alive()) {
            // The level has started again, or is about to.
            if (runner) ++report.deaths;
            runner.reset();
            if (hero && timeScale() > 0) {
                runner.emplace(*hero);
                furthest = runner->x();
                sinceProgress = 0;
            }
            driver::runFrames(kFramesPerLook);
            continue;
        }
        runner->look();
        driver::runFrames(kFramesPerLook);
        report.playSeconds += kFramesPerLook * kFrameTime;
        sinceProgress = runner->x() > furthest ? 0 : sinceProgress + kFramesPerLook * kFrameTime;
        furthest = std::max(furthest, runner->x());
        if (sinceProgress > kStuckTime) fail("the fast hero is stuck at x = {:.1f}", runner->x());
    }
    return report;
}

}  // namespace bot

#include "driver/random_player.h"

#include "driver/player.h"
#include "level/progress/progress_store.h"

namespace driver {
namespace {

using level::StagesParser;

/// The longest pause between two gestures, in frames. Haste finds races; patience lets popups arrive.
constexpr int kPaces[] = {2, 12, 40, 120};
constexpr int kGesturesPerPace = 12;
constexpr int kGesturesPerPicture = 15;
constexpr int kLongestGesture = 90;  ///< Frames.

constexpr std::string_view kTypedTexts[] = {"monkey", "@example.org", "\xff\xfe", "ภาษา 한국어", " \n\t#_"};

void checkBalances() {
    const std::pair<std::string_view, int> held[] = {
        {"coins", StagesParser::currentMoney},      {"bananas", StagesParser::currentBananas},
        {"points", StagesParser::currentPoints},    {"double coins", StagesParser::powerup_doublecoins},
        {"magnets", StagesParser::powerup_magnets}, {"shields", StagesParser::powerup_shields}};
    for (const auto& [name, amount] : held) {
        if (amount < 0) fail("the player holds {} {}", amount, name);
    }
    for (const char* key : {"TotalMoney", "TotalBananas", "TotalPoints"}) {
        if (prefs().getInt(key) < 0) fail("{} is stored as {}", key, prefs().getInt(key));
    }
    if (const std::string stocks = prefs().getText("PowerUps"); contains(stocks, "-")) {
        fail("PowerUps is stored as {}", stocks);
    }
}

class RandomPlayer {
public:
    RandomPlayer(int seed, bool wantsOut) : random_(seed), wantsOut_(wantsOut) {}

    /// Plays until `done`, for at most `seconds`.
    void play(float seconds, const std::function<bool()>& done) {
        const float end = realTime() + seconds;
        while (realTime() < end && !game().quitRequested() && !done()) {
            const float start = realTime();
            float& spent = secondsByScene_[scenes().currentName()];
            if (oneIn(kGesturesPerPace)) pace_ = anyOf(kPaces);
            (this->*chooseGesture())();
            if (oneIn(kGesturesPerPicture)) game().draw();
            runFrames(upTo(pace_));
            checkBalances();
            spent += realTime() - start;
        }
    }

    void writeReport(std::ostream& report) const {
        for (const auto& [scene, spent] : secondsByScene_) report << fmt::format("{:.1f} s in {}\n", spent, scene);
        for (const std::string& name : tapped_) report << fmt::format("tapped {}\n", name);
    }

private:
    using Gesture = void (RandomPlayer::*)();

    Gesture chooseGesture() {
        // The back key is rare, for it ends the game on the main menu.
        const std::pair<Gesture, int> weights[] = {{&RandomPlayer::tapSomething, 44},
                                                   {&RandomPlayer::tapAnywhere, 10},
                                                   {&RandomPlayer::tapTwice, 10},
                                                   {&RandomPlayer::useTwoFingers, 8},
                                                   {&RandomPlayer::dragAnywhere, 12},
                                                   {&RandomPlayer::hold, 8},
                                                   {&RandomPlayer::lookAway, 3},
                                                   {&RandomPlayer::type, 3},
                                                   {&RandomPlayer::goBack, wantsOut_ ? 25 : 2}};
        std::vector<Gesture> lots;
        for (const auto& [gesture, weight] : weights) lots.insert(lots.end(), weight, gesture);
        return anyOf(lots);
    }

    void tapSomething() { tapAt(target()); }
    void tapAnywhere() { tapAt(anyPixel()); }
    void goBack() { tapKey(Key::Escape); }
    void dragAnywhere() { drag(oneIn(2) ? target() : anyPixel(), anyPixel(), upTo(kLongestGesture) * kFrameTime); }

    void tapTwice() {
        const Vec2 pixel = target();
        tapAt(pixel);
        runFrames(upTo(pace_ / 4));
        tapAt(pixel);
    }

    /// Anything may happen while the finger is down.
    void hold() {
        press(target());
        runFrames(upTo(kLongestGesture));
        if (oneIn(6)) oneIn(4) ? goBack() : lookAway();
        release();
    }

    /// Two taps at once, or a pinch.
    void useTwoFingers() {
        Vec2 fingers[] = {target(), target()};
        const auto feedBoth = [&](Touch::Phase phase) {
            const int first = upTo(1);
            for (const int finger : {first, 1 - first}) {
                input().feedTouch(finger, phase, fingers[finger]);
                runFrames(upTo(2));
            }
        };
        feedBoth(Touch::Phase::Began);
        for (int moves = oneIn(2) ? 0 : upTo(10); moves > 0; --moves) {
            for (Vec2& finger : fingers) finger = lerp(finger, anyPixel(), 0.2f);
            feedBoth(Touch::Phase::Moved);
        }
        feedBoth(Touch::Phase::Ended);
        runFrames(1);
    }

    void lookAway() {
        game().setFocused(false);
        runFrames(upTo(pace_));
        game().setFocused(true);
    }

    void type() {
        constexpr Key kKeys[] = {Key::Space, Key::Q, Key::Enter, Key::Backspace};
        input().feedText(anyOf(kTypedTexts));
        tapKey(anyOf(kKeys));
    }

    /// A pixel on something that takes taps, when there is such a thing.
    Vec2 target() {
        std::vector<Ref<Collider3D>> colliders = findComponents<Collider3D>();
        for (; !colliders.empty(); colliders.pop_back()) {
            std::swap(colliders.back(), colliders[upTo(static_cast<int>(colliders.size()) - 1)]);
            const Object& object = colliders.back()->object();
            const std::optional<Vec2> pixel = findTapPoint(object);
            if (!pixel || objectAt(*pixel).get() != &object) continue;
            tapped_.insert(object.name());
            return *pixel;
        }
        return anyPixel();
    }

    /// A dragged mouse can leave the window.
    Vec2 anyPixel() {
        const float x = random_.nextFloat(-0.05f, 1.05f);
        return Vec2(x, random_.nextFloat(-0.05f, 1.05f)) * Vec2(screenSize());
    }

    int upTo(int most) { return random_.nextInt(0, most + 1); }
    bool oneIn(int count) { return random_.nextInt(0, count) == 0; }

    template <class Range>
    std::ranges::range_value_t<Range> anyOf(const Range& choices) {
        return choices[upTo(static_cast<int>(std::size(choices)) - 1)];
    }

    Random random_;
    bool wantsOut_;
    int pace_ = anyOf(kPaces);
    std::map<std::string, float> secondsByScene_;
    std::set<std::string> tapped_;
};

}  // namespace

void fumble(float seconds, int seed, std::ostream& report) {
    RandomPlayer player(seed, false);
    player.play(seconds, [] { return false; });
    player.writeReport(report);
}

void fumbleOut(float seconds, int seed, std::ostream& report) {
    const std::string scene = scenes().currentName();
    const auto left = [&] { return game().quitRequested() || scenes().currentName() != scene; };
    RandomPlayer player(seed, true);
    player.play(seconds, left);
    player.writeReport(report);
    if (!left()) fail("found no way out of \"{}\"", scene);
}

}  // namespace driver
